#pragma once

#include <windows.h>

namespace win32 {

// Calls a window procedure. A procedure registered through an A function gets UTF-8 text and
// a W one UTF-16; the messages that carry text are converted when the caller used the other.
LRESULT call_procedure(WNDPROC procedure, bool procedure_unicode, bool message_unicode, HWND window, UINT message,
                       WPARAM wparam, LPARAM lparam);

}  // namespace win32
