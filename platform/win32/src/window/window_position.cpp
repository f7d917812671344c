/*
 * Carries a change of place, size, Z order or visibility through to one window. The exported
 * functions all end in set_window_position, which lets the window's procedure edit the request,
 * then writes the rectangle, reorders the parent's child list, invalidates, shows or hides, and
 * sends the final message. That child list is the Z order itself, front on top.
 */
#include "window_position.h"

#include <algorithm>

#include "../exported_call.h"
#include "activation.h"
#include "geometry.h"
#include "message_queue.h"
#include "painting.h"
#include "visibility.h"
#include "window.h"

namespace win32 {
namespace {

bool is_topmost(HWND window) { return find_window(window)->ex_style & WS_EX_TOPMOST; }

LRESULT default_position_changed(HWND window, const WINDOWPOS& position) {
    if (!(position.flags & SWP_NOMOVE) || !(position.flags & SWP_NOSIZE)) send_size_and_move(window);
    return 0;
}

}  // namespace

// Both the window and its parent must exist here. An insert_after that is no sibling leaves the
// window at the front, subject to the top-most rule below.
void place_in_z_order(HWND window, HWND insert_after) {
    Window& found = *find_window(window);
    const bool top_level = is_top_level(found);
    if (top_level && insert_after == HWND_TOPMOST) found.ex_style |= WS_EX_TOPMOST;
    if (top_level && insert_after == HWND_NOTOPMOST) found.ex_style &= ~WS_EX_TOPMOST;
    auto& siblings = find_window(found.parent)->children;
    std::erase(siblings, window);
    auto at = siblings.begin();
    if (insert_after == HWND_BOTTOM) {
        at = siblings.end();
    } else if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST) {
        at = siblings.begin();
    } else if (const auto behind = std::ranges::find(siblings, insert_after); behind != siblings.end()) {
        at = behind + 1;
    }
    if (top_level) {
        // Top-most windows keep the head of the list.
        const auto first_plain = std::ranges::find_if(siblings, [](HWND each) { return !is_topmost(each); });
        at = is_topmost(window) ? std::min(at, first_plain) : std::max(at, first_plain);
    }
    siblings.insert(at, window);
}

bool set_window_position(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) {
    if (!find_window(window) || window == desktop_window()) return false;
    WINDOWPOS position{window, insert_after, x, y, width, height, flags};
    // The procedure may rewrite the request or destroy the window, so from here on the fields of
    // position count, not the parameters, and the handle is looked up again.
    send_message(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    Window* found = find_window(window);
    if (!found) return false;
    RECT& rect = found->rect;
    if (!(position.flags & SWP_NOMOVE)) {
        // The right side reads the old edges before the assignment, which keeps the size: a window
        // from 10 to 50 moved to x 100 ends at 140.
        rect = {position.x, position.y, position.x + rect.right - rect.left, position.y + rect.bottom - rect.top};
    }
    if (!(position.flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(position.cx, 0);
        rect.bottom = rect.top + std::max(position.cy, 0);
    }
    if (!(position.flags & SWP_NOZORDER)) place_in_z_order(window, position.hwndInsertAfter);
    // The second test is nonzero when at least one of the two flags is clear, so when a move or a
    // resize was asked for.
    if (!(position.flags & SWP_NOREDRAW) && (~position.flags & (SWP_NOMOVE | SWP_NOSIZE))) invalidate_tree(window);
    if (position.flags & SWP_SHOWWINDOW) show_window(window, SW_SHOWNA);
    if (position.flags & SWP_HIDEWINDOW) show_window(window, SW_HIDE);
    send_message(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    found = find_window(window);
    if (found && !(position.flags & SWP_NOACTIVATE) && is_top_level(*found) && (found->style & WS_VISIBLE)) {
        set_active(window, WA_ACTIVE);
    }
    return true;
}

LRESULT position_changed(HWND window, LPARAM lparam) {
    return default_position_changed(window, *reinterpret_cast<const WINDOWPOS*>(lparam));
}

}  // namespace win32

using win32::exported_call;

extern "C" BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) {
    return exported_call("SetWindowPos", FALSE, [&] {
        return win32::set_window_position(window, insert_after, x, y, width, height, flags) ? TRUE : FALSE;
    });
}

extern "C" BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(window, nullptr, x, y, width, height, flags);
}

extern "C" BOOL BringWindowToTop(HWND window) {
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
