#pragma once

#include "../graphics/pixel_buffer.h"
#include "../window/user_record.h"

namespace win32 {

// What the screen shows while the message box waits: the window it opened over with the box on
// top, centred on that window; the box alone when it opened over none.
PixelBuffer picture_with_box(const BoxOnScreen& box);

}  // namespace win32
