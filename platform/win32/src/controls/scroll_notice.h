#pragma once

#include <windows.h>

namespace win32 {

// Sends WM_HSCROLL or WM_VSCROLL to the control's parent with the scroll code in the low word,
// the position in the high word and the control as lParam.
void send_scroll(HWND control, UINT message, WORD code, WORD position);

}  // namespace win32
