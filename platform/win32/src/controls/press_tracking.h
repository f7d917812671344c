#pragma once

#include <windows.h>

namespace win32 {

enum class PressOutcome { click, drag, cancelled };

// Follows a mouse button pressed on the control at `start` (client coordinates): the button's
// release makes a click, a move beyond the drag distance a drag; Escape or a lost capture
// cancels. The loop takes the release from the queue itself, so no procedure sees it, and
// dispatches whatever else comes meanwhile.
PressOutcome track_press(HWND control, UINT button_down, POINT start);

}  // namespace win32
