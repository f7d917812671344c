#pragma once

#include <windows.h>

#include <functional>

namespace win32 {

// Marks the window, and every shown window below it, wholly invalid.
void invalidate_tree(HWND window);
// The first shown window, parents before children, that waits for WM_PAINT and is accepted.
HWND window_needing_paint(const std::function<bool(HWND)>& accepted);

}  // namespace win32
