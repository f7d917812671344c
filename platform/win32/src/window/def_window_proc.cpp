/*
 * Gives the default answer to messages that a window procedure passes on. default_window_procedure
 * answers from the window's record, changes that record, or sends a follow-up message, as WM_CLOSE
 * follows SC_CLOSE, so a program can step in at each stage. The helpers look the window up by
 * handle and return zero when it is gone, and do so again after a message that may have destroyed
 * it.
 */
#include "../exported_call.h"
#include "activation.h"
#include "geometry.h"
#include "hit_test.h"
#include "keyboard.h"
#include "message_queue.h"
#include "scroll_bar_tracking.h"
#include "text_buffer.h"
#include "visibility.h"
#include "window.h"
#include "window_defaults.h"
#include "window_lifetime.h"
#include "window_position.h"
#include "window_procedure.h"

namespace win32 {
namespace {

LRESULT set_text(HWND window, LPCWSTR text) {
    Window* found = find_window(window);
    if (!found) return FALSE;
    // A null text empties the title.
    found->text = text ? text : u"";
    return TRUE;
}

LRESULT get_text(HWND window, WPARAM capacity, LPARAM buffer) {
    const Window* found = find_window(window);
    if (!found) return 0;
    return copy_text(found->text, reinterpret_cast<LPWSTR>(buffer), static_cast<int>(capacity));
}

LRESULT system_command(HWND window, WPARAM command) {
    // The system uses the low four bits of the command itself, so they are masked off: 0xF063
    // still counts as SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
        case SC_CLOSE: send_message(window, WM_CLOSE, 0, 0); return 0;
        case SC_MINIMIZE: show_window(window, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: show_window(window, SW_MAXIMIZE); return 0;
        case SC_RESTORE: show_window(window, SW_RESTORE); return 0;
        default: return 0;
    }
}

// Children ask their parent first, as a parent may want one cursor over all of them.
LRESULT set_cursor(HWND window, LPARAM lparam) {
    const Window* found = find_window(window);
    if (!found) return FALSE;
    if ((found->style & WS_CHILD) && send_message(found->parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), lparam)) {
        return TRUE;
    }
    // Looked up again, because the parent's procedure may have destroyed the window while it
    // handled WM_SETCURSOR.
    found = find_window(window);
    if (found && LOWORD(lparam) == HTCLIENT && found->window_class->cursor) {
        SetCursor(found->window_class->cursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT set_icon(HWND window, WPARAM which, LPARAM icon) {
    Window* found = find_window(window);
    if (!found) return 0;
    // Anything other than ICON_BIG sets the small icon. Only the handle is kept, and the previous
    // one goes back to the caller.
    HICON& kept = which == ICON_BIG ? found->big_icon : found->small_icon;
    const HICON previous = kept;
    kept = reinterpret_cast<HICON>(icon);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT get_icon(HWND window, WPARAM which) {
    const Window* found = find_window(window);
    if (!found) return 0;
    HICON icon = which == ICON_BIG ? found->big_icon : found->small_icon;
    // Only ICON_SMALL2 falls back to the big icon; a plain ICON_SMALL answers null when no small
    // icon is set.
    if (!icon && which == ICON_SMALL2) icon = found->big_icon;
    return reinterpret_cast<LRESULT>(icon);
}

}  // namespace

LRESULT default_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto& create = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
            // The name may be a resource number in place of a pointer, and reading that as text
            // would access a bad address.
            if (create.lpszName && !IS_INTRESOURCE(create.lpszName)) set_text(window, create.lpszName);
            // Window creation goes on only after a nonzero answer.
            return TRUE;
        }
        case WM_SETTEXT: return set_text(window, reinterpret_cast<LPCWSTR>(lparam));
        case WM_GETTEXT: return get_text(window, wparam, lparam);
        case WM_GETTEXTLENGTH: {
            const Window* found = find_window(window);
            return found ? static_cast<LRESULT>(found->text.size()) : 0;
        }
        case WM_CLOSE: destroy_window(window); return 0;
        case WM_SYSCOMMAND: return system_command(window, wparam);
        case WM_ACTIVATE:
            // A window that becomes active takes the focus itself unless it is minimized.
            // set_active looks afterwards whether the focus is inside the window, so a program
            // that handles this message may put it on a child.
            if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) set_focus(window);
            return 0;
        case WM_NCACTIVATE: return TRUE;
        case WM_NCLBUTTONDOWN:
            if (wparam == HTVSCROLL || wparam == HTHSCROLL) {
                track_scroll_bar(window, wparam, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            }
            return 0;
        case WM_NCHITTEST: return default_hit_test(window, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        case WM_SETCURSOR: return set_cursor(window, lparam);
        case WM_SETICON: return set_icon(window, wparam, lparam);
        case WM_GETICON: return get_icon(window, wparam);
        // Without this the window would stay invalid and WM_PAINT would come again and again.
        case WM_PAINT: ValidateRect(window, nullptr); return 0;
        case WM_WINDOWPOSCHANGED: return position_changed(window, lparam);
        case WM_RBUTTONUP: {
            POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            // WM_RBUTTONUP carries client coordinates, WM_CONTEXTMENU screen coordinates.
            ClientToScreen(window, &point);
            send_message(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(point.x, point.y));
            return 0;
        }
        case WM_CONTEXTMENU: {
            const Window* found = find_window(window);
            // Climbs from child to parent until a procedure handles it or a window that is no
            // child is reached; wparam keeps naming the window that was clicked.
            if (found && (found->style & WS_CHILD)) send_message(found->parent, WM_CONTEXTMENU, wparam, lparam);
            return 0;
        }
        case WM_SYSKEYDOWN:
            if (wparam == VK_F4 && key_down(VK_MENU)) {
                // Sent to the top-level window, so Alt+F4 closes the whole window even when a
                // child has the focus.
                send_message(root_of(window), WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        default: return 0;
    }
}

}  // namespace win32

using win32::exported_call;

extern "C" LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("DefWindowProcW", LRESULT{},
                         [&] { return win32::default_window_procedure(window, message, wparam, lparam); });
}

extern "C" LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return exported_call("DefWindowProcA", LRESULT{}, [&] {
        // Text in the parameters is narrow here, so the call goes through call_procedure and not
        // straight to DefWindowProcW.
        return win32::call_procedure(DefWindowProcW, true, false, window, message, wparam, lparam);
    });
}
