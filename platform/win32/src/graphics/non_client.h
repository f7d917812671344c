#pragma once

#include <windows.h>

namespace win32 {

// Frame, caption with its text and menu bar of a window, drawn through its window DC.
void paint_non_client(HWND window);
// The window's shown scroll bars, the thumb placed by position and page within the range.
void paint_scroll_bars(HWND window);

}  // namespace win32
