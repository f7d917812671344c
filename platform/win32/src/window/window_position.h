#pragma once

#include <windows.h>

namespace win32 {

// Moves the window among its siblings: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or
// behind a sibling. Top-most top-level windows stay above the others.
void place_in_z_order(HWND window, HWND insert_after);

bool set_window_position(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
// DefWindowProc's answer to WM_WINDOWPOSCHANGED: WM_SIZE and WM_MOVE.
LRESULT position_changed(HWND window, LPARAM lparam);

}  // namespace win32
