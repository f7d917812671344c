/*
 * Changes and reports whether windows are visible, enabled, minimised or maximised, all of it kept
 * as bits in the window's style. ShowWindow first settles the size state, then sets the visible
 * bit and activates. Messages sent on the way run the program's procedures, which may destroy the
 * window, so the code looks the handle up again before it goes on.
 */
#include "visibility.h"

#include "../exported_call.h"
#include "activation.h"
#include "geometry.h"
#include "message_queue.h"
#include "painting.h"
#include "window.h"

namespace win32 {
namespace {

bool hide(HWND window) {
    send_message(window, WM_SHOWWINDOW, FALSE, 0);
    Window* found = find_window(window);
    if (!found) return true;
    found->style &= ~WS_VISIBLE;
    leave(window);
    return true;
}

// The window must exist on entry. One that is already visible gets no WM_SHOWWINDOW and no repaint
// but can still be activated.
void show(HWND window, bool activate) {
    Window* found = find_window(window);
    if (!(found->style & WS_VISIBLE)) {
        send_message(window, WM_SHOWWINDOW, TRUE, 0);
        found = find_window(window);
        if (!found) return;
        found->style |= WS_VISIBLE;
        invalidate_tree(window);
    }
    if (activate && is_top_level(*found)) set_active(window, WA_ACTIVE);
}

RECT maximized_rect(const Window& window) {
    if (is_top_level(window)) return {0, 0, screen_width, screen_height};
    return client_rect(*find_window(window.parent));
}

// Minimised and maximised windows keep the rectangle they return to.
void change_size_state(HWND window, DWORD state) {
    Window& found = *find_window(window);
    // A window already in the wanted state keeps its rectangle and gets no messages.
    if ((found.style & (WS_MINIMIZE | WS_MAXIMIZE)) == state) return;
    // Saved only when leaving the normal state. A window minimised and then maximised would
    // otherwise lose the rectangle to restore.
    if (!(found.style & (WS_MINIMIZE | WS_MAXIMIZE))) found.restored = found.rect;
    found.style = (found.style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    // A minimised window takes its normal rectangle, not a small one; only the style bit tells it
    // apart.
    found.rect = state == WS_MAXIMIZE ? maximized_rect(found) : found.restored;
    send_size_and_move(window);
}

}  // namespace

bool show_window(HWND window, int command) {
    Window* found = find_window(window);
    if (!found) return false;
    // This is the window's own bit; a child of a hidden parent still counts as visible here,
    // though IsWindowVisible denies it.
    const bool was_visible = found->style & WS_VISIBLE;
    switch (command) {
        case SW_HIDE: return was_visible && hide(window);
        case SW_SHOWMAXIMIZED: change_size_state(window, WS_MAXIMIZE); break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE: change_size_state(window, WS_MINIMIZE); break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT: change_size_state(window, 0); break;
        default: break;
    }
    // The size and move messages may have destroyed the window, and show() needs a live one.
    if (!find_window(window)) return was_visible;
    // SW_SHOWMINIMIZED activates the window although it is minimised; SW_MINIMIZE and
    // SW_SHOWMINNOACTIVE do not.
    const bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE &&
                          command != SW_MINIMIZE;
    show(window, activate);
    if (command == SW_MINIMIZE && active_window() == window) leave(window);
    return was_visible;
}

}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" BOOL ShowWindow(HWND window, int command) {
    return exported_call("ShowWindow", FALSE, [&] { return win32::show_window(window, command) ? TRUE : FALSE; });
}

// Answers whether the window was disabled before, not whether the call worked. WM_ENABLE goes out
// only on a real change, after the style bit is set, so a handler that asks IsWindowEnabled gets
// the new state.
extern "C" BOOL EnableWindow(HWND window, BOOL enable) {
    return exported_call("EnableWindow", FALSE, [&] {
        win32::Window* found = find_window(window);
        if (!found) return FALSE;
        const bool was_disabled = found->style & WS_DISABLED;
        if (enable && was_disabled) {
            found->style &= ~WS_DISABLED;
            win32::send_message(window, WM_ENABLE, TRUE, 0);
        } else if (!enable && !was_disabled) {
            found->style |= WS_DISABLED;
            // A focus inside stays, so the window can give it back when enabled and active again;
            // input does not reach it meanwhile. The window gives up a capture of its own, as its
            // default answer to WM_CANCELMODE does; a child keeps one, so a box a drag opens
            // leaves the drag running.
            if (win32::focus_window() == window) win32::set_focus(nullptr);
            if (win32::capture_window() == window) win32::release_capture();
            win32::send_message(window, WM_ENABLE, FALSE, 0);
        }
        return was_disabled ? TRUE : FALSE;
    });
}

// Looks at the window's own bit alone: a child of a disabled parent still answers TRUE.
extern "C" BOOL IsWindowEnabled(HWND window) {
    const win32::Window* found = find_window(window);
    return found && !(found->style & WS_DISABLED) ? TRUE : FALSE;
}

extern "C" BOOL IsWindowVisible(HWND window) { return win32::is_shown(window) ? TRUE : FALSE; }

extern "C" BOOL IsIconic(HWND window) {
    const win32::Window* found = find_window(window);
    return found && (found->style & WS_MINIMIZE) ? TRUE : FALSE;
}

extern "C" BOOL IsZoomed(HWND window) {
    const win32::Window* found = find_window(window);
    return found && (found->style & WS_MAXIMIZE) ? TRUE : FALSE;
}
