#pragma once

#include <windows.h>

namespace win32 {

// Frame, caption with its text and menu bar of a window, drawn through its window DC.
void paint_non_client(HWND window);

}  // namespace win32
