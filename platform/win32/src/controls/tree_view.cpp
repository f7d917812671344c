/*
 * Routes the messages of a tree view window to the code that handles them. The window procedure
 * hands each message to dispatch_to_control along with the states of the tree views, and handle
 * then works on the state of that one window. Tree messages are tried first, then the window
 * messages listed here; an empty optional means the message has no answer from this control.
 */
#include <windows.h>

#include <optional>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"
#include "item_notice.h"
#include "row_scroll_bar.h"
#include "tree_view_state.h"

namespace win32 {
namespace {

ControlStates<TreeViewState>& states() {
    static ControlStates<TreeViewState>& tree_views = lasting_state<ControlStates<TreeViewState>>();
    return tree_views;
}

void notify_focus(HWND window, UINT code) {
    InvalidateRect(window, nullptr, TRUE);
    send_notice(window, code);
}

std::optional<LRESULT> handle(HWND window, TreeViewState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    // The test is on the optional and not on its value, so an answer of zero also ends the
    // handling here.
    if (auto answer = handle_tree_message(window, state, message, wparam, lparam)) return answer;
    switch (message) {
        case WM_CREATE: measure_lines(window, state); return std::nullopt;
        case WM_SETFONT: {
            // The look has to take the new font first, because measure_lines derives the line
            // height from it.
            const std::optional<LRESULT> answer = handle_look_message(window, state.look, message, wparam, lparam);
            measure_lines(window, state);
            return answer;
        }
        // The parent hears of the nodes that go with the window; not when a subclass kept
        // WM_DESTROY from the control.
        case WM_DESTROY: delete_node(window, state, TVI_ROOT); return std::nullopt;
        // Inside a dialog, the arrow keys would otherwise move the focus to another control
        // instead of the selection.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: on_tree_button_down(window, state, message, lparam); return 0;
        case WM_LBUTTONDBLCLK: on_tree_double_click(window, state, lparam); return 0;
        case WM_KEYDOWN: on_tree_key(window, state, wparam); return 0;
        case WM_SETFOCUS: notify_focus(window, NM_SETFOCUS); return 0;
        case WM_KILLFOCUS: notify_focus(window, NM_KILLFOCUS); return 0;
        // The bar follows the shown lines when they are painted; counting them walks the tree.
        case WM_PAINT:
            // Passes the number of shown lines, the number that fit and the first one on screen.
            show_row_bar_on_overflow(window, {static_cast<int>(visible_nodes(state).size()),
                                              visible_line_count(window, state), state.top});
            paint_control(window, state.look.redraw, [&](HDC dc) { paint_tree_view(window, state, dc); });
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK tree_view_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](TreeViewState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
