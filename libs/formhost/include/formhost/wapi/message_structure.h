#pragma once

#include <windows.h>

// The fields of a message as the queue hands it out.
class MessageStructure {
public:
    HWND window(const MSG& message) const { return message.hwnd; }
    UINT message(const MSG& message) const { return message.message; }
    WPARAM wparam(const MSG& message) const { return message.wParam; }
    LPARAM lparam(const MSG& message) const { return message.lParam; }
    DWORD time(const MSG& message) const { return message.time; }
    POINT point(const MSG& message) const { return message.pt; }
};
