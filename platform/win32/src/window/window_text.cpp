/*
 * Reads and sets window text by sending the window a message, so its procedure decides what the
 * text is and what the result means. The dialog variants first turn a control id into a handle
 * with GetDlgItem and then take the same path.
 */
#include "../exported_call.h"
#include "message_queue.h"
#include "window.h"

using win32::exported_call;

extern "C" BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    return exported_call("SetWindowTextW", FALSE, [&] {
        if (!win32::find_window(window)) return FALSE;
        return win32::send_message(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
    });
}

extern "C" BOOL SetWindowTextA(HWND window, LPCSTR text) {
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

extern "C" int GetWindowTextW(HWND window, LPWSTR text, int capacity) {
    return exported_call("GetWindowTextW", 0, [&] {
        // Checked before the cast below, which would turn a negative capacity into a huge one.
        if (!text || capacity <= 0) return 0;
        // Leaves the caller an empty string if the procedure answers without writing to the
        // buffer.
        text[0] = u'\0';
        return static_cast<int>(
            win32::send_message(window, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(text)));
    });
}

extern "C" int GetWindowTextLengthW(HWND window) {
    return exported_call("GetWindowTextLengthW", 0,
                         [&] { return static_cast<int>(win32::send_message(window, WM_GETTEXTLENGTH, 0, 0)); });
}

extern "C" BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

extern "C" UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity) {
    return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), text, capacity));
}

extern "C" LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    return SendMessageW(GetDlgItem(dialog, id), message, wparam, lparam);
}
