/*
 * Tracks which windows need painting; it draws nothing itself. Each window holds one invalid
 * rectangle and a flag saying whether that rectangle counts. Invalidating sets the flag and
 * validating clears it. The message queue asks window_needing_paint for the next window when it
 * has nothing more urgent, while UpdateWindow and RedrawWindow send WM_PAINT directly.
 */
#include "painting.h"

#include <algorithm>

#include "../exported_call.h"
#include "geometry.h"
#include "message_queue.h"
#include "window.h"

namespace win32 {
namespace {

HWND& locked_window() {
    static HWND locked = nullptr;
    return locked;
}

// Gives the smallest rectangle around both, including space that neither covers: (0,0,10,10) and
// (20,20,30,30) give (0,0,30,30).
RECT unite(const RECT& left, const RECT& right) {
    return {std::min(left.left, right.left), std::min(left.top, right.top), std::max(left.right, right.right),
            std::max(left.bottom, right.bottom)};
}

bool covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// A hidden window keeps no invalid area: showing it invalidates it whole.
void invalidate_one(HWND window, const RECT* rect) {
    Window* found = find_window(window);
    if (!found || window == desktop_window() || !is_shown(window)) return;
    const RECT area = rect ? *rect : client_rect(*found);
    // With the flag clear, the stored rectangle is left over from earlier painting, so it is
    // replaced and not joined.
    found->update = found->needs_paint ? unite(found->update, area) : area;
    found->needs_paint = true;
}

void validate_one(HWND window, const RECT* rect) {
    Window* found = find_window(window);
    if (!found) return;
    // A single rectangle cannot describe a remainder, so validating a part changes nothing: with
    // (0,0,30,30) invalid, (0,0,10,10) leaves it all pending. A null rectangle validates
    // everything.
    if (!rect || covers(*rect, found->update)) found->needs_paint = false;
}

// How far a call reaches below its window; unclipped goes down only if that window lacks
// WS_CLIPCHILDREN.
enum class Children { none, unclipped, all };

std::vector<HWND> affected(HWND window, Children children) {
    // A null window means every window. The desktop heads this list, but invalidate_one passes
    // over it.
    if (!window) return window_and_descendants(desktop_window());
    const Window* found = find_window(window);
    if (!found) return {};
    // Only the starting window's style is looked at. Once it lets the call through, all
    // descendants are included, whatever their own styles.
    if (children == Children::all || (children == Children::unclipped && !(found->style & WS_CLIPCHILDREN))) {
        return window_and_descendants(window);
    }
    return {window};
}

bool locked(HWND window) {
    const HWND lock = locked_window();
    return lock && (window == lock || is_descendant(lock, window));
}

}  // namespace

void invalidate_tree(HWND window) {
    for (HWND each : window_and_descendants(window)) invalidate_one(each, nullptr);
}

HWND window_needing_paint(const std::function<bool(HWND)>& accepted) {
    for (HWND window : window_and_descendants(desktop_window())) {
        const Window* found = find_window(window);
        // The caller's filter is asked last, only about windows that could be painted now. A
        // window below the locked one is held back with it.
        if (found->needs_paint && is_shown(window) && !locked(window) && accepted(window)) return window;
    }
    return nullptr;
}

}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" BOOL InvalidateRect(HWND window, const RECT* rect, BOOL) {
    return exported_call("InvalidateRect", FALSE, [&] {
        if (window && !find_window(window)) return FALSE;
        for (HWND each : win32::affected(window, win32::Children::unclipped)) {
            // The rectangle is in the client coordinates of the named window and would mean
            // another place in a child, so the others are invalidated whole.
            win32::invalidate_one(each, each == window ? rect : nullptr);
        }
        return TRUE;
    });
}

extern "C" BOOL ValidateRect(HWND window, const RECT* rect) {
    return exported_call("ValidateRect", FALSE, [&] {
        if (window && !find_window(window)) return FALSE;
        for (HWND each : win32::affected(window, win32::Children::none)) win32::validate_one(each, rect);
        return TRUE;
    });
}

extern "C" BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL) {
    return exported_call("GetUpdateRect", FALSE, [&] {
        const win32::Window* found = find_window(window);
        if (!found) return FALSE;
        // The stored rectangle may be out of date when nothing is pending, so an empty one is
        // given then.
        if (rect) *rect = found->needs_paint ? found->update : RECT{};
        return found->needs_paint ? TRUE : FALSE;
    });
}

extern "C" BOOL UpdateWindow(HWND window) {
    return exported_call("UpdateWindow", FALSE, [&] {
        const win32::Window* found = find_window(window);
        if (!found) return FALSE;
        // Goes straight to the window procedure, ahead of anything in the queue. The flag is not
        // cleared here; that is left to validation while handling WM_PAINT.
        if (found->needs_paint && win32::is_shown(window)) win32::send_message(window, WM_PAINT, 0, 0);
        return TRUE;
    });
}

extern "C" BOOL RedrawWindow(HWND window, const RECT* rect, HANDLE, UINT flags) {
    return exported_call("RedrawWindow", FALSE, [&] {
        if (window && !find_window(window)) return FALSE;
        // RDW_ALLCHILDREN wins if both child flags are given; with neither, the window's style
        // decides.
        const auto children = flags & RDW_ALLCHILDREN   ? win32::Children::all
                              : flags & RDW_NOCHILDREN ? win32::Children::none
                                                       : win32::Children::unclipped;
        const auto windows = win32::affected(window, children);
        for (HWND each : windows) {
            const RECT* area = each == window ? rect : nullptr;
            if (flags & RDW_INVALIDATE) win32::invalidate_one(each, area);
            if (flags & RDW_VALIDATE) win32::validate_one(each, area);
        }
        if (flags & RDW_UPDATENOW) {
            // Painting waits until the whole list is marked. Each window is looked up again,
            // because a WM_PAINT handler may have destroyed or validated windows later in the
            // list.
            for (HWND each : windows) {
                const win32::Window* found = find_window(each);
                if (found && found->needs_paint && win32::is_shown(each)) win32::send_message(each, WM_PAINT, 0, 0);
            }
        }
        return TRUE;
    });
}

extern "C" BOOL LockWindowUpdate(HWND window) {
    return exported_call("LockWindowUpdate", FALSE, [&] {
        HWND& lock = win32::locked_window();
        if (!window) {
            // What was drawn while locked is drawn again.
            if (find_window(lock)) win32::invalidate_tree(lock);
            lock = nullptr;
            return TRUE;
        }
        // There is one lock for the whole program, and it must be released before another window,
        // or the same one, can be locked. A lock whose window has been destroyed does not stand in
        // the way.
        if (!find_window(window) || (lock && find_window(lock))) return FALSE;
        lock = window;
        return TRUE;
    });
}
