#pragma once

#include <windows.h>

namespace win32 {

// Sends WM_COMMAND with the control's id and the code to the control's parent.
void notify_parent(HWND control, WORD code);

}  // namespace win32
