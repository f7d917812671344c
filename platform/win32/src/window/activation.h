#pragma once

#include <windows.h>

namespace win32 {

HWND active_window();
HWND focus_window();

// Activates a top-level window (null deactivates the active one) with WM_NCACTIVATE and
// WM_ACTIVATE to the old window, then to the new. False when the window cannot be active.
bool set_active(HWND window, WORD how);
// Moves the focus, activating the window's top-level window first. Answers the focus window
// before the call; null when the window cannot take the focus.
HWND set_focus(HWND window);
// The window hides or dies: a focus inside it goes to its parent, activation to another window.
void leave(HWND window);
// The window is gone: nothing refers to it any more.
void forget(HWND window);

// The application loses and regains the foreground, as when the person switches to another;
// switching away takes the mouse capture too.
void switch_away();
void switch_back();

HWND capture_window();
HWND set_capture(HWND window);
void release_capture();

}  // namespace win32
