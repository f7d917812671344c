#pragma once

#include <windows.h>

namespace win32 {

// ShowWindow's work; answers whether the window was visible before.
bool show_window(HWND window, int command);

}  // namespace win32
