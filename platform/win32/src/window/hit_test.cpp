/*
 * Finds the window under a screen point together with its answer to WM_NCHITTEST. hit_test tries
 * the top-level windows and hit_window descends into their children, while default_hit_test
 * derives an answer from the window's geometry. The messages run window procedures that may
 * destroy windows, so handles are looked up again as the search goes on.
 */
#include "hit_test.h"

#include "../exported_call.h"
#include "geometry.h"
#include "message_queue.h"
#include "scroll_bar_tracking.h"
#include "window.h"

namespace win32 {
namespace {

// The window must exist: callers check the handle just before.
bool under_point(HWND window, POINT screen_point) {
    return (find_window(window)->style & WS_VISIBLE) && contains(window_rect_on_screen(window), screen_point);
}

std::optional<Hit> hit_window(HWND window, POINT screen_point) {
    const Window* found = find_window(window);
    const bool disabled = found->style & WS_DISABLED;
    // With no hit from a disabled child, the parent's loop goes on to the siblings behind it and
    // then to the parent itself.
    if (disabled && (found->style & WS_CHILD)) return std::nullopt;
    RECT client = client_rect(*found);
    const POINT origin = client_origin(window);
    client = {client.left + origin.x, client.top + origin.y, client.right + origin.x, client.bottom + origin.y};
    if (!disabled && contains(client, screen_point)) {
        // Loops over a copy, because a child's answer to WM_NCHITTEST may create or destroy
        // children and change the list.
        for (HWND child : std::vector<HWND>(found->children)) {
            if (!find_window(child) || !under_point(child, screen_point)) continue;
            if (auto hit = hit_window(child, screen_point)) return hit;
        }
    }
    // A disabled window that is no child keeps the point without being asked, and its children are
    // not searched.
    if (disabled) return Hit{window, HTERROR};
    const LRESULT code =
        send_message(window, WM_NCHITTEST, 0, MAKELPARAM(screen_point.x, screen_point.y));
    if (code == HTTRANSPARENT || !find_window(window)) return std::nullopt;
    return Hit{window, code};
}

}  // namespace

std::optional<Hit> hit_test(POINT screen_point) {
    for (HWND window : top_level_windows()) {
        if (!find_window(window) || !under_point(window, screen_point)) continue;
        if (auto hit = hit_window(window, screen_point)) return hit;
    }
    return std::nullopt;
}

LRESULT default_hit_test(HWND window, POINT screen_point) {
    const Window* found = find_window(window);
    const RECT outer = window_rect_on_screen(window);
    if (!found || !contains(outer, screen_point)) return HTNOWHERE;
    const POINT origin = client_origin(window);
    const RECT client = client_rect(*found);
    if (contains({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}, screen_point)) {
        return HTCLIENT;
    }
    // Taken without the menu bar, so that insets.top is the caption's lower edge. With a sizing
    // frame it is 23, and the caption covers rows 4 to 22 of the window.
    const RECT insets = frame_insets(found->style, found->ex_style, false);
    const bool captioned = (found->style & WS_CAPTION) == WS_CAPTION;
    if (captioned && screen_point.y >= outer.top + insets.top - caption_height && screen_point.y < outer.top + insets.top) {
        return HTCAPTION;
    }
    if (has_menu_bar(*found) && screen_point.y < origin.y) return HTMENU;
    // Scroll bars lie outside the client area too, so they must be ruled out before the rest
    // counts as border.
    if (const LRESULT bar = scroll_bar_hit(window, screen_point); bar != HTNOWHERE) return bar;
    return HTBORDER;
}

}  // namespace win32

using win32::find_window;

extern "C" HWND WindowFromPoint(POINT point) {
    return win32::exported_call("WindowFromPoint", HWND{}, [&]() -> HWND {
        const auto hit = win32::hit_test(point);
        return hit ? hit->window : nullptr;
    });
}

// Looks one level deep and sends no messages. The point is in the parent's client coordinates, as
// the children's rectangles are, so they compare directly. A point outside the client area gives
// null, one on no accepted child gives the parent.
extern "C" HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    return win32::exported_call("ChildWindowFromPointEx", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(parent);
        if (!found || !win32::contains(win32::client_rect(*found), point)) return nullptr;
        for (HWND child : found->children) {
            const win32::Window* each = find_window(child);
            if ((flags & CWP_SKIPINVISIBLE) && !(each->style & WS_VISIBLE)) continue;
            if ((flags & CWP_SKIPDISABLED) && (each->style & WS_DISABLED)) continue;
            if ((flags & CWP_SKIPTRANSPARENT) && (each->ex_style & WS_EX_TRANSPARENT)) continue;
            if (win32::contains(each->rect, point)) return child;
        }
        return parent;
    });
}

extern "C" HWND ChildWindowFromPoint(HWND parent, POINT point) { return ChildWindowFromPointEx(parent, point, CWP_ALL); }
