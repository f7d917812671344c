/*
 * Reads, changes and clears the rows of a list view and tells the parent of each step through
 * notices. State changes pass through one helper that stores the new bits, redraws and then
 * notifies, so a notice describes a row already changed. The parent also takes part in reading: it
 * supplies callback texts while the call waits for its answer.
 */
#include <array>

#include "item_notice.h"
#include "list_view_state.h"

namespace win32 {
namespace {

bool single_selection(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & LVS_SINGLESEL) != 0; }

// Bits outside the mask keep their value: state 1 with bits 2 and mask 2 becomes 3. A row that
// ends up as it was causes neither redraw nor notice.
void set_bits(HWND window, ListViewState& state, int row, UINT bits, UINT mask) {
    if (!valid_row(state, row)) return;
    ListViewRow& changed = state.rows[static_cast<std::size_t>(row)];
    const UINT old_state = changed.state;
    changed.state = (old_state & ~mask) | (bits & mask);
    if (changed.state == old_state) return;
    redraw_list(window, state);
    NMLISTVIEW notice{};
    notice.iItem = row;
    notice.uNewState = changed.state;
    notice.uOldState = old_state;
    notice.uChanged = LVIF_STATE;
    notice.lParam = changed.data;
    send_notice(window, LVN_ITEMCHANGED, notice);
}

}  // namespace

std::u16string cell_text(HWND window, ListViewState& state, int row, int sub_item) {
    if (!valid_row(state, row) || sub_item < 0) return {};
    const auto& cells = state.rows[static_cast<std::size_t>(row)].cells;
    const auto cell = static_cast<std::size_t>(sub_item);
    if (cell >= cells.size()) return {};
    if (!cells[cell].callback) return cells[cell].text;
    std::array<char16_t, 260> buffer{};
    NMLVDISPINFOW notice{};
    notice.item.mask = LVIF_TEXT;
    notice.item.iItem = row;
    notice.item.iSubItem = sub_item;
    notice.item.pszText = buffer.data();
    notice.item.cchTextMax = static_cast<int>(buffer.size());
    notice.item.lParam = state.rows[static_cast<std::size_t>(row)].data;
    send_notice(window, LVN_GETDISPINFOW, notice);
    // The parent may fill the buffer or point pszText at a string of its own, so the answer is
    // read from the pointer.
    const LPWSTR answer = notice.item.pszText;
    std::u16string text = answer && answer != LPSTR_TEXTCALLBACKW ? std::u16string(answer) : std::u16string();
    // The row and cell are looked up again, because the parent may have changed the list while
    // answering. A kept text ends the callback, so later calls do not ask.
    if ((notice.item.mask & LVIF_DI_SETITEM) && valid_row(state, row)) {
        auto& kept = state.rows[static_cast<std::size_t>(row)].cells;
        if (cell < kept.size()) kept[cell] = ListViewCell{text, false};
    }
    return text;
}

void change_state(HWND window, ListViewState& state, int row, UINT bits, UINT mask) {
    if (!valid_row(state, row)) return;
    // Only bits being set are taken from the other rows, and before this row gets them, so the
    // parent hears of the loss before the gain.
    UINT exclusive = bits & mask & LVIS_FOCUSED;
    if (single_selection(window)) exclusive |= bits & mask & LVIS_SELECTED;
    if (exclusive) {
        for (int other = 0; other < row_count(state); ++other) {
            if (other != row) set_bits(window, state, other, 0, exclusive);
        }
    }
    set_bits(window, state, row, bits, mask);
}

void delete_all_rows(HWND window, ListViewState& state) {
    if (state.rows.empty()) return;
    NMLISTVIEW all{};
    all.iItem = -1;
    if (!send_notice(window, LVN_DELETEALLITEMS, all)) {
        for (int row = 0; row < row_count(state); ++row) {
            NMLISTVIEW notice{};
            notice.iItem = row;
            notice.lParam = state.rows[static_cast<std::size_t>(row)].data;
            send_notice(window, LVN_DELETEITEM, notice);
        }
    }
    // The rows go only after the notices, whose row numbers and data still refer to them.
    state.rows.clear();
    state.top = 0;
    state.anchor = -1;
    redraw_list(window, state);
}

void change_state_of_all_rows(HWND window, ListViewState& state, UINT bits, UINT mask) {
    for (int row = 0; row < row_count(state); ++row) set_bits(window, state, row, bits, mask);
}

}  // namespace win32
