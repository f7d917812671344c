#pragma once

#include <windows.h>

namespace win32 {

// The dialog manager's own state of a window goes with the window.
void forget_dialog(HWND dialog);

}  // namespace win32
