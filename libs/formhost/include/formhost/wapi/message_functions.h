/*
 * Forwards to the wide message calls of USER. A message loop takes a message with get_message or
 * peek_message, passes it to translate_message, which posts character messages for key presses,
 * and then to dispatch_message, which calls the window procedure.
 */
#pragma once

#include <windows.h>

// Sending and posting messages and taking them from the queue.
class MessageFunctions {
public:
    static constexpr UINT pm_noremove = PM_NOREMOVE;
    static constexpr UINT pm_remove = PM_REMOVE;

    // Returns only when the window procedure has handled the message, whereas post_message queues
    // it and returns at once.
    LRESULT send_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) const {
        return SendMessageW(window, message, wparam, lparam);
    }
    BOOL post_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) const {
        return PostMessageW(window, message, wparam, lparam);
    }
    BOOL peek_message(LPMSG message, HWND window, UINT first, UINT last, UINT remove) const {
        return PeekMessageW(message, window, first, last, remove);
    }
    // Returns zero for WM_QUIT and -1 on error despite the BOOL type, so a plain test for nonzero
    // takes an error for a message.
    BOOL get_message(LPMSG message, HWND window, UINT first, UINT last) const {
        return GetMessageW(message, window, first, last);
    }
    BOOL translate_message(const MSG* message) const { return TranslateMessage(message); }
    LRESULT dispatch_message(const MSG* message) const { return DispatchMessageW(message); }
    void post_quit_message(int exit_code) const { PostQuitMessage(exit_code); }
    LONG get_message_time() const { return GetMessageTime(); }
    DWORD get_message_pos() const { return GetMessagePos(); }
    // The same name gives the same number to every program in the session.
    UINT register_window_message(LPCWSTR name) const { return RegisterWindowMessageW(name); }
};
