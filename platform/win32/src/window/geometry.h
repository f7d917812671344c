#pragma once

#include <windows.h>

#include "window.h"

namespace win32 {

constexpr LONG screen_width = 1280;
constexpr LONG screen_height = 1024;
constexpr int caption_height = 19;
constexpr int menu_height = 19;
constexpr int border_width = 1;
constexpr int fixed_frame_width = 3;
constexpr int sizing_frame_width = 4;
constexpr int edge_width = 2;
constexpr int scroll_bar_width = 17;

// The widths of the frame, caption and menu bar on each side. One rule serves both directions,
// so AdjustWindowRectEx is the exact inverse of GetClientRect for a window without scroll bars.
RECT frame_insets(DWORD style, DWORD ex_style, bool menu);
bool has_menu_bar(const Window& window);
// The client area in client coordinates: (0, 0) to its size, inside the frame and the bars.
RECT client_rect(const Window& window);
// The client area's top left corner on the screen.
POINT client_origin(HWND window);
RECT window_rect_on_screen(HWND window);
bool contains(const RECT& rect, POINT point);

// WM_SIZE and WM_MOVE with the window's current client size and position.
void send_size_and_move(HWND window);

}  // namespace win32
