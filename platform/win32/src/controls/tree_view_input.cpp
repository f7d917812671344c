/*
 * Turns mouse and keyboard input on a tree view into selection, expansion, drags and notices.
 * Mouse handlers ask hit_test what lies under the point, while keys work from the selected node
 * and the list of shown lines. Changes go through select_node and expand_node, the latter with
 * by_user set so that the parent is told and can refuse. Since notices and the press loop can run
 * other code, nodes are looked up again by handle afterwards.
 */
#include <algorithm>

#include "item_notice.h"
#include "press_tracking.h"
#include "tree_view_state.h"

namespace win32 {
namespace {

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

// Without TVS_FULLROWSELECT only the picture and the text of a node take it.
bool selects(HWND window, UINT flags) {
    // A button press opens or closes the node and leaves the selection alone, even with full row
    // selection.
    if (flags & TVHT_ONITEMBUTTON) return false;
    return (flags & TVHT_ONITEM) ||
           (has_style(window, TVS_FULLROWSELECT) && (flags & (TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)));
}

void begin_drag(HWND window, TreeViewState& state, HTREEITEM item, bool left, POINT point) {
    NMTREEVIEWW notice{};
    notice.itemNew = notice_item(state, item);
    notice.ptDrag = point;
    send_notice(window, left ? TVN_BEGINDRAGW : TVN_BEGINRDRAGW, notice);
}

void move_selection(HWND window, TreeViewState& state, int step_lines, bool to_end) {
    const std::vector<HTREEITEM> shown = visible_nodes(state);
    if (shown.empty()) return;
    const auto current = std::ranges::find(shown, state.selected);
    const int line = current == shown.end() ? 0 : static_cast<int>(current - shown.begin());
    const int last = static_cast<int>(shown.size()) - 1;
    const int target = to_end ? (step_lines < 0 ? 0 : last) : std::clamp(line + step_lines, 0, last);
    select_node(window, state, shown[static_cast<std::size_t>(target)], TVC_BYKEYBOARD);
}

// Right opens a closed node, then goes to its first child; Left closes an open node, then
// goes to its parent.
void step_in_or_out(HWND window, TreeViewState& state, bool in) {
    const TreeNode* node = find_node(state, state.selected);
    if (!node) return;
    const bool expanded = node->state & TVIS_EXPANDED;
    if (in && !expanded) {
        // On a node without children this does nothing, as expand_node refuses such an expansion
        // when it comes from the user.
        expand_node(window, state, state.selected, TVE_EXPAND, true);
    } else if (in && !node->children.empty()) {
        select_node(window, state, node->children.front(), TVC_BYKEYBOARD);
    } else if (!in && expanded) {
        expand_node(window, state, state.selected, TVE_COLLAPSE, true);
    } else if (!in && node->parent) {
        select_node(window, state, node->parent, TVC_BYKEYBOARD);
    }
}

}  // namespace

void on_tree_button_down(HWND window, TreeViewState& state, UINT message, LPARAM lparam) {
    SetFocus(window);
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    const bool left = message == WM_LBUTTONDOWN;
    UINT flags = 0;
    // Taken before the press is tracked, so the node under the initial press counts and not the
    // one under the release.
    const HTREEITEM item = hit_test(window, state, point, flags);
    if (left && (flags & TVHT_ONITEMBUTTON)) {
        expand_node(window, state, item, TVE_TOGGLE, true);
        return;
    }
    PressOutcome outcome = track_press(window, message, point);
    // The loop dispatches what comes meanwhile, which may end the control or the node.
    if (!IsWindow(window)) return;
    // The handle is looked up again since the node may be gone; a null item from empty space fails
    // here too.
    const bool on_item = find_node(state, item) && selects(window, flags);
    if (outcome == PressOutcome::drag && on_item && !has_style(window, TVS_DISABLEDRAGDROP)) {
        begin_drag(window, state, item, left, point);
        return;
    }
    // Without drag and drop a drag is just a long click.
    if (outcome == PressOutcome::drag) outcome = PressOutcome::click;
    if (outcome != PressOutcome::click) return;
    // A right click leaves the selection where it is, though the notice below goes out for either
    // button and also beside the nodes.
    if (left && on_item) select_node(window, state, item, TVC_BYMOUSE);
    send_notice(window, left ? NM_CLICK : NM_RCLICK);
}

void on_tree_double_click(HWND window, TreeViewState& state, LPARAM lparam) {
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    UINT flags = 0;
    const HTREEITEM item = hit_test(window, state, point, flags);
    if (flags & TVHT_ONITEMBUTTON) {
        expand_node(window, state, item, TVE_TOGGLE, true);
        return;
    }
    // The notice is sent first, so the parent hears of double clicks on empty space too; a nonzero
    // answer keeps the node from toggling.
    if (send_notice(window, NM_DBLCLK) || !item || !selects(window, flags)) return;
    expand_node(window, state, item, TVE_TOGGLE, true);
}

void on_tree_key(HWND window, TreeViewState& state, WPARAM key) {
    // One line less than fits, so a line of the old page stays in view: 10 lines give a step of 9.
    // The lower bound keeps the keys working in a very low window.
    const int page = std::max(1, visible_line_count(window, state) - 1);
    switch (key) {
        case VK_UP: move_selection(window, state, -1, false); break;
        case VK_DOWN: move_selection(window, state, 1, false); break;
        case VK_PRIOR: move_selection(window, state, -page, false); break;
        case VK_NEXT: move_selection(window, state, page, false); break;
        case VK_HOME: move_selection(window, state, -1, true); break;
        case VK_END: move_selection(window, state, 1, true); break;
        case VK_RIGHT: step_in_or_out(window, state, true); break;
        case VK_LEFT: step_in_or_out(window, state, false); break;
        case VK_ADD: expand_node(window, state, state.selected, TVE_EXPAND, true); break;
        case VK_SUBTRACT: expand_node(window, state, state.selected, TVE_COLLAPSE, true); break;
        default: break;
    }
}

}  // namespace win32
