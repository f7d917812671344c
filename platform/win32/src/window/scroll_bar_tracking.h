#pragma once

#include <windows.h>

namespace win32 {

// The scroll bar (HTVSCROLL or HTHSCROLL) under a screen point of the window.
LRESULT scroll_bar_hit(HWND window, POINT screen_point);
// Follows a press on the window's bar until the button comes up, sending the window the
// WM_VSCROLL or WM_HSCROLL codes of the press: the arrow's or page's code, or the thumb's track
// and final positions, then SB_ENDSCROLL.
void track_scroll_bar(HWND window, WPARAM hit, POINT screen_point);

}  // namespace win32
