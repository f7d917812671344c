#pragma once

#include <windows.h>

#include "pixel_buffer.h"

namespace win32 {

// The window and its shown descendants as they look: non-client parts in system colours, then
// WM_ERASEBKGND and WM_PAINT for each window, parents before children, siblings from the
// bottom of the Z order up; a shown drag image on top.
PixelBuffer render_window(HWND window);

}  // namespace win32
