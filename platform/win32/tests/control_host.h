#pragma once

#include <windows.h>

#include <string>

// The top-level window a control test puts its control in; the test's procedure records what
// the control tells its parent. The class is registered on first use.
inline HWND create_control_host(const char16_t* class_name, WNDPROC procedure) {
    WNDCLASSW host_class{};
    host_class.lpfnWndProc = procedure;
    host_class.lpszClassName = class_name;
    RegisterClassW(&host_class);
    return CreateWindowExW(0, class_name, u"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
}

// The height of a line of text in the window's DC, in the font controls draw with unless given one.
inline int line_height_in(HWND window) {
    const HDC dc = GetDC(window);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

// A WM_COMMAND notification as the tests trace it: "command <id> <code>".
inline std::string command_trace(WPARAM wparam) {
    return "command " + std::to_string(LOWORD(wparam)) + " " + std::to_string(HIWORD(wparam));
}
