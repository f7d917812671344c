#pragma once

#include <windows.h>

#include <functional>

#include "window.h"

namespace win32 {

struct WindowRequest {
    DWORD ex_style = 0;
    LPCWSTR class_name = nullptr;
    LPCWSTR window_name = nullptr;
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    LPVOID param = nullptr;
};

// prepare runs on the new window before its first message, as the dialog manager needs.
HWND create_window(const WindowRequest& request, const std::function<void(Window&)>& prepare = {});
bool destroy_window(HWND window);

// Calls the listener for every window as it is freed, after WM_NCDESTROY, even when the window's
// procedure never passed that message on: what other parts keep per window goes with it.
void when_window_freed(std::function<void(HWND)> listener);

}  // namespace win32
