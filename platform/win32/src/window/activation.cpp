/*
 * Tracks the active, focus and capture windows and tells windows about changes by messages. The
 * Win32 calls at the end wrap set_active, set_focus and the capture functions, which share one
 * state. A sent message runs a window procedure that may call back and change this state, so the
 * new value is stored before the message goes out and checked again after it. set_focus activates
 * the top-level window first, and set_active moves the focus when it lies outside the newly active
 * window.
 */
#include "activation.h"

#include <algorithm>
#include <utility>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "message_queue.h"
#include "window.h"
#include "window_position.h"

namespace win32 {
namespace {

struct Activation {
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    // Filled by switch_away and taken out again by switch_back.
    HWND before_switch = nullptr;
};

Activation& state() {
    static Activation& activation = lasting_state<Activation>();
    return activation;
}

bool holds(HWND window, HWND inner) { return inner && (inner == window || is_descendant(window, inner)); }

WPARAM activate_wparam(WORD how, HWND window) {
    // A nonzero high word says the window is minimized; default_window_procedure then leaves the
    // focus alone on WM_ACTIVATE.
    const Window* found = find_window(window);
    return MAKEWPARAM(how, found && (found->style & WS_MINIMIZE) ? 1 : 0);
}

bool can_take_focus(HWND window) {
    // One disabled or minimized window on the way up bars the focus from all windows below it. An
    // unknown handle skips the loop and is refused by the last line.
    for (const Window* found = find_window(window); found && found->handle != desktop_window();
         found = find_window(found->parent)) {
        if (found->style & (WS_DISABLED | WS_MINIMIZE)) return false;
    }
    return find_window(window) != nullptr;
}

HWND next_to_activate(HWND leaving) {
    const Window* found = find_window(leaving);
    const auto suitable = [&](HWND window) {
        return window != leaving && !holds(leaving, window) && is_shown(window) && takes_input(window);
    };
    // The owner comes before other top-level windows, so closing a dialog leads back to the window
    // that owns it. Null means that nothing suitable is left.
    if (found && found->owner && suitable(found->owner)) return found->owner;
    const auto windows = top_level_windows();
    const auto next = std::ranges::find_if(windows, suitable);
    return next == windows.end() ? nullptr : *next;
}

}  // namespace

HWND active_window() { return state().active; }

HWND focus_window() { return state().focus; }

bool set_active(HWND window, WORD how) {
    if (window) {
        // A child stands for its top-level window, so callers may pass either.
        window = root_of(window);
        if (!window || !takes_input(window)) return false;
    }
    Activation& now = state();
    const HWND old = now.active;
    if (window == old) return true;
    // Stored before any message, so a nested call for the same window returns at once and does not
    // send the messages again.
    now.active = window;
    if (find_window(old)) {
        send_message(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(window));
        send_message(old, WM_ACTIVATE, activate_wparam(WA_INACTIVE, old), reinterpret_cast<LPARAM>(window));
    }
    if (!window) {
        // The focus is cleared before WM_KILLFOCUS, so a handler that asks for it already gets
        // null.
        if (const HWND focus = std::exchange(now.focus, nullptr); find_window(focus)) {
            send_message(focus, WM_KILLFOCUS, 0, 0);
        }
        return true;
    }
    // The old window's handlers may have activated another window or destroyed this one; going on
    // would announce an activation that no longer holds.
    if (now.active != window || !find_window(window)) return false;
    place_in_z_order(window, HWND_TOP);
    send_message(window, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
    send_message(window, WM_ACTIVATE, activate_wparam(how, window), reinterpret_cast<LPARAM>(old));
    // A window procedure that left the focus elsewhere still gets it on its window.
    if (now.active == window && !holds(window, now.focus)) set_focus(window);
    return now.active == window;
}

HWND set_focus(HWND window) {
    Activation& now = state();
    const HWND before = now.focus;
    if (window) {
        if (!can_take_focus(window)) return nullptr;
        const HWND root = root_of(window);
        if (now.active != root && !set_active(root, WA_ACTIVE)) return nullptr;
        // Asked a second time because set_active ran window procedures, which may have disabled or
        // destroyed the window.
        if (!can_take_focus(window)) return nullptr;
    }
    // Read again, as the activation may have moved the focus already. WM_KILLFOCUS goes to the
    // window that has it now, while the caller gets the one from before the call.
    const HWND old = now.focus;
    if (old == window) return before;
    now.focus = window;
    if (find_window(old)) send_message(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // Left out when the WM_KILLFOCUS handler has moved the focus elsewhere.
    if (window && now.focus == window) send_message(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return before;
}

void leave(HWND window) {
    Activation& now = state();
    const Window* found = find_window(window);
    if (!found) return;
    if (holds(window, now.focus) && !is_top_level(*found)) {
        set_focus(found->parent);
        // set_focus changes nothing when the parent cannot take the focus, so it is dropped here
        // and does not stay inside the leaving window.
        if (holds(window, now.focus)) set_focus(nullptr);
    }
    if (now.active == window) set_active(next_to_activate(window), WA_ACTIVE);
}

void forget(HWND window) {
    // Clears the handles without a message, unlike leave, which passes focus and activation on
    // while the window can still answer.
    Activation& now = state();
    for (HWND* reference : {&now.active, &now.focus, &now.capture, &now.before_switch}) {
        if (*reference == window) *reference = nullptr;
    }
}

// Another application takes the mouse with the foreground.
void switch_away() {
    Activation& now = state();
    // Must be saved before set_active clears the active window.
    now.before_switch = now.active;
    release_capture();
    set_active(nullptr, WA_INACTIVE);
}

void switch_back() {
    Activation& now = state();
    // A window destroyed in the meantime is not activated, and nothing takes its place.
    if (const HWND window = std::exchange(now.before_switch, nullptr); find_window(window)) {
        set_active(window, WA_ACTIVE);
    }
}

HWND capture_window() { return state().capture; }

HWND set_capture(HWND window) {
    const HWND old = std::exchange(state().capture, window);
    // Capturing again for the same window sends no WM_CAPTURECHANGED.
    if (old && old != window && find_window(old)) {
        send_message(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    }
    return old;
}

void release_capture() {
    if (const HWND old = std::exchange(state().capture, nullptr); find_window(old)) {
        send_message(old, WM_CAPTURECHANGED, 0, 0);
    }
}

}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" HWND SetActiveWindow(HWND window) {
    return exported_call("SetActiveWindow", HWND{}, [&]() -> HWND {
        // Read before the change; a null answer can mean a failure or that no window was active.
        const HWND old = win32::active_window();
        if (!find_window(window)) return nullptr;
        return win32::set_active(window, WA_ACTIVE) ? old : nullptr;
    });
}

extern "C" HWND GetActiveWindow(void) { return win32::active_window(); }

extern "C" BOOL SetForegroundWindow(HWND window) {
    return exported_call("SetForegroundWindow", FALSE, [&] {
        return find_window(window) && win32::set_active(window, WA_ACTIVE) ? TRUE : FALSE;
    });
}

extern "C" HWND GetForegroundWindow(void) { return win32::active_window(); }

extern "C" HWND SetFocus(HWND window) {
    return exported_call("SetFocus", HWND{}, [&]() -> HWND {
        if (window && !find_window(window)) return nullptr;
        return win32::set_focus(window);
    });
}

extern "C" HWND GetFocus(void) { return win32::focus_window(); }

extern "C" HWND SetCapture(HWND window) {
    return exported_call("SetCapture", HWND{}, [&]() -> HWND {
        return find_window(window) ? win32::set_capture(window) : nullptr;
    });
}

extern "C" HWND GetCapture(void) { return win32::capture_window(); }

extern "C" BOOL ReleaseCapture(void) {
    return exported_call("ReleaseCapture", FALSE, [] {
        win32::release_capture();
        return TRUE;
    });
}
