/*
 * Turns mouse presses, double clicks and keys into selection changes, scrolling and notices to the
 * parent. A press takes the focus, then either belongs to the header or selects a row; after that
 * track_press follows it and its outcome decides which notice goes out. Keys compute a target row
 * and share select_only and select_range with the mouse. The anchor in the state is the fixed end
 * of a Shift range: select_only and a Ctrl press move it, select_range leaves it. Sending notices
 * and tracking a press can run other code, so rows and the window are checked again afterwards.
 */
#include <algorithm>

#include "item_notice.h"
#include "list_view_state.h"
#include "press_tracking.h"

namespace win32 {
namespace {

bool multiple_selection(HWND window) { return !(GetWindowLongW(window, GWL_STYLE) & LVS_SINGLESEL); }

// Searches the rows for the focus flag, as no index is stored. The answer is -1 when no row has
// it.
int focused_row(const ListViewState& state) {
    const auto found =
        std::ranges::find_if(state.rows, [](const ListViewRow& row) { return row.state & LVIS_FOCUSED; });
    return found == state.rows.end() ? -1 : static_cast<int>(found - state.rows.begin());
}

// The other rows lose selection and focus before this one gains them, and the row becomes the
// anchor for a later Shift range.
void select_only(HWND window, ListViewState& state, int row) {
    for (int other = 0; other < row_count(state); ++other) {
        if (other != row) change_state(window, state, other, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    change_state(window, state, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    state.anchor = row;
}

// Selects from the anchor to the row in either direction and deselects the rest: anchor 7 and row
// 3 select rows 3 to 7. Without a valid anchor the range is the row alone. The anchor stays put,
// so the next Shift press pivots on the same row.
void select_range(HWND window, ListViewState& state, int row) {
    const int anchor = valid_row(state, state.anchor) ? state.anchor : row;
    const auto [low, high] = std::minmax(anchor, row);
    for (int each = 0; each < row_count(state); ++each) {
        change_state(window, state, each, each >= low && each <= high ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    change_state(window, state, row, LVIS_FOCUSED, LVIS_FOCUSED);
}

// The selection a press makes. Ctrl toggles and Shift extends when several rows may be
// selected; a right press keeps a selection it lands in.
void select_pressed(HWND window, ListViewState& state, int row, WPARAM keys, bool left) {
    const bool multiple = multiple_selection(window);
    if (row < 0) {
        // A left press on empty space clears the selection but not the focus flag, which is
        // outside the mask. A right press there changes nothing.
        if (left) change_state_of_all_rows(window, state, 0, LVIS_SELECTED);
    } else if (multiple && left && (keys & MK_CONTROL)) {
        const UINT toggled = state.rows[static_cast<std::size_t>(row)].state & LVIS_SELECTED ? 0 : LVIS_SELECTED;
        change_state(window, state, row, toggled | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        state.anchor = row;
    } else if (multiple && left && (keys & MK_SHIFT)) {
        select_range(window, state, row);
    } else if (!left && multiple && (state.rows[static_cast<std::size_t>(row)].state & LVIS_SELECTED)) {
        change_state(window, state, row, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        select_only(window, state, row);
    }
    // Covers both a press beside the rows, where row is -1, and a list that has become shorter
    // during the state changes.
    if (valid_row(state, row)) ensure_visible(window, state, row);
}

int sub_item_at(const ListViewState& state, int x) {
    const int column = column_at(state, x);
    return column >= 0 ? state.columns[static_cast<std::size_t>(column)].sub_item : 0;
}

void send_activation(HWND window, const ListViewState& state, UINT code, int row, POINT point) {
    NMITEMACTIVATE notice{};
    notice.iItem = row;
    notice.iSubItem = row >= 0 ? sub_item_at(state, point.x) : 0;
    notice.ptAction = point;
    // The row may have gone since it was hit, so a row of 0 or more is not enough to read its
    // data. Without a valid row lParam stays 0.
    if (valid_row(state, row)) notice.lParam = state.rows[static_cast<std::size_t>(row)].data;
    send_notice(window, code, notice);
}

// The notice carries the column's sub_item, not its place on screen. Space to the right of the
// last column gives -1 and sends nothing.
void click_header(HWND window, const ListViewState& state, int column) {
    if (column < 0) return;
    NMLISTVIEW notice{};
    notice.iItem = -1;
    notice.iSubItem = state.columns[static_cast<std::size_t>(column)].sub_item;
    send_notice(window, LVN_COLUMNCLICK, notice);
}

}  // namespace

void on_list_button_down(HWND window, ListViewState& state, UINT message, WPARAM keys, LPARAM lparam) {
    SetFocus(window);
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    const bool left = message == WM_LBUTTONDOWN;
    // A column is clicked when the button goes up over the header.
    if (point.y < header_bottom(window, state)) {
        // The order of the tests matters: track_press runs until the press is decided, and
        // IsWindow then tells whether the control outlived it before the state is read. The column
        // comes from where the button went down.
        if (left && track_press(window, message, point) == PressOutcome::click && IsWindow(window)) {
            click_header(window, state, column_at(state, point.x));
        }
        return;
    }
    const int row = row_at(window, state, point);
    // The selection changes before the press is tracked, so it is already in place when a drag
    // notice goes out.
    select_pressed(window, state, row, keys, left);
    const PressOutcome outcome = track_press(window, message, point);
    // The loop dispatches what comes meanwhile, which may end the control.
    if (!IsWindow(window)) return;
    if (outcome == PressOutcome::click) {
        send_activation(window, state, left ? NM_CLICK : NM_RCLICK, row, point);
    } else if (outcome == PressOutcome::drag && valid_row(state, row)) {
        NMLISTVIEW notice{};
        notice.iItem = row;
        notice.ptAction = point;
        notice.lParam = state.rows[static_cast<std::size_t>(row)].data;
        send_notice(window, left ? LVN_BEGINDRAG : LVN_BEGINRDRAG, notice);
    }
}

// Selects the row again without looking at Ctrl or Shift. A double click beside the rows still
// sends its notice, with an item of -1.
void on_list_double_click(HWND window, ListViewState& state, UINT message, LPARAM lparam) {
    SetFocus(window);
    const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (point.y < header_bottom(window, state)) return;
    const int row = row_at(window, state, point);
    if (row >= 0) select_only(window, state, row);
    send_activation(window, state, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK, row, point);
}

void on_list_key(HWND window, ListViewState& state, WPARAM key) {
    const int last = row_count(state) - 1;
    // An empty list stops here, because the clamp below needs an upper bound that is not less than
    // 0.
    if (last < 0) return;
    const int focus = focused_row(state);
    // At least 1, so that the page keys still move in a window shorter than one row.
    const int page = std::max(1, rows_per_page(window, state));
    int target = focus;
    switch (key) {
        case VK_UP: target = focus - 1; break;
        case VK_DOWN: target = focus + 1; break;
        case VK_PRIOR: target = focus - page; break;
        case VK_NEXT: target = focus + page; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = last; break;
        case VK_SPACE: target = std::max(focus, 0); break;
        default: return;
    }
    // Brings moves past either end back into the list. With no focused row focus is -1, so Up
    // gives -2 and lands on row 0, while Down gives 0 directly.
    target = std::clamp(target, 0, last);
    // Settled before the target is selected, so that a first Shift move extends from the focused
    // row and not from the target.
    if (!valid_row(state, state.anchor)) state.anchor = std::max(focus, 0);
    if (multiple_selection(window) && GetKeyState(VK_SHIFT) < 0) {
        select_range(window, state, target);
    } else {
        select_only(window, state, target);
    }
    ensure_visible(window, state, target);
}

}  // namespace win32
