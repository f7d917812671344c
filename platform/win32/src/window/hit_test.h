#pragma once

#include <windows.h>

#include <optional>

namespace win32 {

struct Hit {
    HWND window;
    LRESULT code;  // the window's answer to WM_NCHITTEST
};

// The window under a screen point: children before their parent, a window answering
// HTTRANSPARENT passes the point to the window below, a disabled child to its parent.
std::optional<Hit> hit_test(POINT screen_point);
// DefWindowProc's answer to WM_NCHITTEST.
LRESULT default_hit_test(HWND window, POINT screen_point);

}  // namespace win32
