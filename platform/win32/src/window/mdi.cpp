/*
 * Provides the default handling for MDI frames and children, and the MDI keyboard shortcuts. It
 * keeps no record of the children: the client window is asked for the active one with
 * WM_MDIGETACTIVE and told what to do with other MDI messages. A shortcut is posted to the active
 * child as WM_SYSCOMMAND, and when that reaches DefMDIChildProcW, next and previous become
 * WM_MDINEXT to the client.
 */
#include "../exported_call.h"
#include "activation.h"
#include "keyboard.h"
#include "message_queue.h"
#include "window.h"
#include "window_defaults.h"

using win32::exported_call;
using win32::send_message;

extern "C" LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("DefFrameProcW", LRESULT{}, [&]() -> LRESULT {
        switch (message) {
            case WM_SETFOCUS:
                if (IsWindow(client)) win32::set_focus(client);
                return 0;
            case WM_SIZE:
                // WM_SIZE holds the new width in the low word and the height in the high word, so
                // the client fills the frame's client area.
                if (IsWindow(client)) MoveWindow(client, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
                return 0;
            case WM_COMMAND: {
                // An entry of the window menu names a child by its id.
                const HWND named = GetDlgItem(client, LOWORD(wparam));
                // lparam is 0 for menu and accelerator commands and a control's handle otherwise.
                // The style check keeps a command from activating some other window that happens
                // to have its id.
                if (!lparam && named && (GetWindowLongW(named, GWL_EXSTYLE) & WS_EX_MDICHILD)) {
                    send_message(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(named), 0);
                    return 0;
                }
                // Commands the frame leaves alone go to the active child, which may own them.
                const auto child = reinterpret_cast<HWND>(send_message(client, WM_MDIGETACTIVE, 0, 0));
                // There may be no active child. Notifications from controls aren't passed on, as
                // they belong to the frame's own controls.
                if (IsWindow(child) && !lparam) return send_message(child, WM_COMMAND, wparam, lparam);
                return 0;
            }
            default: return win32::default_window_procedure(frame, message, wparam, lparam);
        }
    });
}

extern "C" LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("DefMDIChildProcW", LRESULT{}, [&]() -> LRESULT {
        const HWND client = GetParent(child);
        switch (message) {
            // The child doesn't destroy itself; the client does it on request and so knows that
            // the child goes.
            case WM_CLOSE: send_message(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0); return 0;
            case WM_SETFOCUS:
            case WM_CHILDACTIVATE:
                // Asking first keeps a child that is already active from being activated again by
                // the focus or activation messages that activation itself may cause.
                if (reinterpret_cast<HWND>(send_message(client, WM_MDIGETACTIVE, 0, 0)) != child) {
                    send_message(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
                }
                return 0;
            case WM_SYSCOMMAND:
                // The system uses the low four bits of a WM_SYSCOMMAND value itself, so they are
                // masked off: 0xF042 still matches SC_NEXTWINDOW, 0xF040.
                switch (wparam & 0xFFF0) {
                    case SC_NEXTWINDOW: send_message(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 0); return 0;
                    // The last argument of WM_MDINEXT gives the direction: 0 for the next child, 1
                    // for the previous.
                    case SC_PREVWINDOW: send_message(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 1); return 0;
                    case SC_MAXIMIZE: send_message(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0); return 0;
                    case SC_RESTORE: send_message(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0); return 0;
                    default: return win32::default_window_procedure(child, message, wparam, lparam);
                }
            default: return win32::default_window_procedure(child, message, wparam, lparam);
        }
    });
}

// Ctrl+F4 closes the active child, Ctrl+F6 and Ctrl+Tab go to the next, with Shift to the previous.
extern "C" BOOL TranslateMDISysAccel(HWND client, LPMSG message) {
    return exported_call("TranslateMDISysAccel", FALSE, [&] {
        // System key downs count too, because keys arrive as such when no window has the focus.
        // Those made with Alt are turned away by the next check.
        if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
        if (!win32::key_down(VK_CONTROL) || win32::key_down(VK_MENU)) return FALSE;
        const auto child = reinterpret_cast<HWND>(send_message(client, WM_MDIGETACTIVE, 0, 0));
        // FALSE leaves the message to the caller's loop, which goes on to translate and dispatch
        // it.
        if (!IsWindow(child)) return FALSE;
        WPARAM command = 0;
        if (message->wParam == VK_F4) {
            command = SC_CLOSE;
        } else if (message->wParam == VK_F6 || message->wParam == VK_TAB) {
            command = win32::key_down(VK_SHIFT) ? SC_PREVWINDOW : SC_NEXTWINDOW;
        } else {
            return FALSE;
        }
        // Posted, not sent, so the child handles the command once the message loop takes it, after
        // this call has returned.
        win32::post_message(child, WM_SYSCOMMAND, command, 0);
        return TRUE;
    });
}
