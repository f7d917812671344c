/*
 * Stores the rows of the list view and answers the messages that insert, change, read, find,
 * delete, measure and scroll them. handle_item_message unpacks the parameters and passes them to a
 * function that checks the row index before using it. Changes to the state flags of an existing
 * row go through change_state, while text and the other fields are written directly and followed
 * by redraw_list. Inserting and deleting also keep the anchor in step, and deleting keeps the top
 * row inside the list. Calls that may reach the parent can alter the rows, so an index is tested
 * again after them.
 */
#include "list_view_items.h"

#include <algorithm>

#include "../window/text_buffer.h"
#include "item_notice.h"

namespace win32 {
namespace {

// Grows the row to reach the cell: a row with one cell given sub-item 3 ends with four, the ones
// between left at their defaults. The sub-item must not be negative, which the callers check, as
// the cast would make it huge.
void set_cell(ListViewRow& row, int sub_item, LPCWSTR text) {
    const auto cell = static_cast<std::size_t>(sub_item);
    if (row.cells.size() <= cell) row.cells.resize(cell + 1);
    // The callback value is a marker and not a string, so it must be recognised before any text is
    // read through the pointer. Such a cell keeps empty text and the flag; a null pointer gives
    // plain empty text.
    const bool callback = text == LPSTR_TEXTCALLBACKW;
    row.cells[cell] = ListViewCell{callback || !text ? std::u16string() : std::u16string(text), callback};
}

// The fields of the item other than its state, which changes through change_state.
void apply_fields(ListViewRow& row, const LVITEMW& item) {
    if (item.mask & LVIF_TEXT) set_cell(row, item.iSubItem, item.pszText);
    // Data, image and indent belong to the whole row, so they are taken just from an item that
    // names sub-item 0.
    if (item.iSubItem != 0) return;
    if (item.mask & LVIF_PARAM) row.data = item.lParam;
    if (item.mask & LVIF_IMAGE) row.image = item.iImage;
    if (item.mask & LVIF_INDENT) row.indent = item.iIndent;
}

LRESULT insert_item(HWND window, ListViewState& state, const LVITEMW* item) {
    if (!item || item->iItem < 0 || item->iSubItem != 0) return -1;
    // An index past the end appends, and the caller learns the real position from the return
    // value.
    const int position = std::min(item->iItem, row_count(state));
    ListViewRow row;
    // Room for a cell per column, so setting the sub-items moves no cell.
    row.cells.reserve(std::max<std::size_t>(state.columns.size(), 1));
    // The first cell exists even when the caller gives no text.
    row.cells.resize(1);
    apply_fields(row, *item);
    // The row is not in the list yet, so its state is set directly and not through change_state.
    if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
    state.rows.insert(state.rows.begin() + position, std::move(row));
    // Keeps the anchor on the same row: an anchor of 4 becomes 5 after an insertion at 2. An
    // anchor of -1 stays as it is.
    if (state.anchor >= position) ++state.anchor;
    redraw_list(window, state);
    return position;
}

LRESULT set_item(HWND window, ListViewState& state, const LVITEMW* item) {
    if (!item || !valid_row(state, item->iItem) || item->iSubItem < 0) return FALSE;
    apply_fields(state.rows[static_cast<std::size_t>(item->iItem)], *item);
    redraw_list(window, state);
    // State comes last and is passed by index, so no reference to the row is held while
    // change_state runs. As with the other row-wide fields, only sub-item 0 carries it.
    if ((item->mask & LVIF_STATE) && item->iSubItem == 0) {
        change_state(window, state, item->iItem, item->state, item->stateMask);
    }
    return TRUE;
}

LRESULT get_item(HWND window, ListViewState& state, LVITEMW* item) {
    if (!item || !valid_row(state, item->iItem)) return FALSE;
    if (item->mask & LVIF_TEXT) {
        copy_text(cell_text(window, state, item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
    }
    // cell_text receives the list as changeable state, so the row is checked and looked up only
    // after that call.
    if (!valid_row(state, item->iItem)) return FALSE;
    const ListViewRow& row = state.rows[static_cast<std::size_t>(item->iItem)];
    if (item->mask & LVIF_PARAM) item->lParam = row.data;
    if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
    if (item->mask & LVIF_IMAGE) item->iImage = row.image;
    if (item->mask & LVIF_INDENT) item->iIndent = row.indent;
    return TRUE;
}

LRESULT set_item_state(HWND window, ListViewState& state, int row, const LVITEMW* item) {
    if (!item) return FALSE;
    // Row -1 stands for all rows.
    if (row == -1) {
        change_state_of_all_rows(window, state, item->state, item->stateMask);
        return TRUE;
    }
    if (!valid_row(state, row)) return FALSE;
    change_state(window, state, row, item->state, item->stateMask);
    return TRUE;
}

// Looks for the next row after the start, or before it with LVNI_ABOVE, that has all the wanted
// flags; the start itself is left out. From 3 the search begins at 4, or at 2 going up, and from
// -1 going down it begins at 0. With neither focus nor selection asked for, the first valid row
// matches. The LVNI_ flags for focus and selection have the same values as their LVIS_
// counterparts, so they compare directly with the row state.
LRESULT next_item(const ListViewState& state, int start, UINT flags) {
    const int step = (flags & LVNI_ABOVE) ? -1 : 1;
    const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
    const int first = start == -1 ? (step > 0 ? 0 : -1) : start + step;
    for (int row = first; valid_row(state, row); row += step) {
        if ((state.rows[static_cast<std::size_t>(row)].state & wanted) == wanted) return row;
    }
    return -1;
}

LRESULT delete_item(HWND window, ListViewState& state, int row) {
    if (!valid_row(state, row)) return FALSE;
    NMLISTVIEW notice{};
    notice.iItem = row;
    notice.lParam = state.rows[static_cast<std::size_t>(row)].data;
    // Sent while the row is still in the list, so the parent can use its index and data. The row
    // is checked again afterwards, because the parent may have changed the list in the meantime.
    send_notice(window, LVN_DELETEITEM, notice);
    if (!valid_row(state, row)) return FALSE;
    state.rows.erase(state.rows.begin() + row);
    // An anchor of 4 becomes 3 when row 2 goes, and also when row 4 itself goes. Deleting row 0
    // while it is the anchor leaves -1, which means none.
    if (state.anchor >= row) --state.anchor;
    // With 10 rows and the top at 9, deleting one leaves 9 rows and moves the top to 8. An empty
    // list gets 0.
    state.top = std::clamp(state.top, 0, std::max(0, row_count(state) - 1));
    redraw_list(window, state);
    return TRUE;
}

// The rectangle's left field names the part on the way in.
LRESULT item_rect(HWND window, const ListViewState& state, int row, RECT* rect) {
    if (!rect || !valid_row(state, row)) return FALSE;
    // Read before the rectangle is overwritten with the result.
    const LONG part = rect->left;
    // Without columns there is no cell 0 to measure, so any part gives the whole row.
    if (state.columns.empty() || part == LVIR_BOUNDS || part == LVIR_SELECTBOUNDS) {
        *rect = row_rect(window, state, row);
        return TRUE;
    }
    *rect = cell_rect(window, state, row, 0);
    // Rows give no room to an icon, so its part is an empty strip at the left edge of the first
    // cell.
    if (part == LVIR_ICON) rect->right = rect->left;
    return TRUE;
}

// The top field names the sub-item, the left field the part; sub-item 0 as a whole is the row.
LRESULT sub_item_rect(HWND window, const ListViewState& state, int row, RECT* rect) {
    if (!rect || !valid_row(state, row)) return FALSE;
    const LONG sub_item = rect->top;
    if (sub_item == 0 && rect->left == LVIR_BOUNDS) {
        *rect = row_rect(window, state, row);
        return TRUE;
    }
    // Finds the column by the sub-item it shows, since its place on screen may differ. A sub-item
    // that no column shows has no rectangle.
    const auto column = std::ranges::find(state.columns, static_cast<int>(sub_item), &ListViewColumn::sub_item);
    if (column == state.columns.end()) return FALSE;
    *rect = cell_rect(window, state, row, static_cast<int>(column - state.columns.begin()));
    return TRUE;
}

// A point anywhere on a row counts as on its label. Without with_sub_item the iSubItem field is
// left as the caller had it.
LRESULT hit_test(HWND window, const ListViewState& state, LVHITTESTINFO* info, bool with_sub_item) {
    if (!info) return -1;
    info->iItem = row_at(window, state, info->pt);
    info->flags = info->iItem >= 0 ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    if (with_sub_item) {
        const int column = info->iItem >= 0 ? column_at(state, info->pt.x) : -1;
        info->iSubItem = column >= 0 ? state.columns[static_cast<std::size_t>(column)].sub_item : 0;
    }
    return info->iItem;
}

// Scrolls by whole rows, and the division drops the remainder: at a row height of 18, 40 pixels
// move two rows and 17 move none. Only a real change of the top row redraws.
LRESULT scroll(HWND window, ListViewState& state, LPARAM pixels) {
    const int top =
        std::clamp(state.top + static_cast<int>(pixels) / state.row_height, 0, std::max(0, row_count(state) - 1));
    if (top != state.top) {
        state.top = top;
        redraw_list(window, state);
    }
    return TRUE;
}

}  // namespace

std::optional<LRESULT> handle_item_message(HWND window, ListViewState& state, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    const int row = static_cast<int>(wparam);
    auto* item = reinterpret_cast<LVITEMW*>(lparam);
    switch (message) {
        case LVM_GETITEMCOUNT: return row_count(state);
        // Reserves memory for the rows to come; the count of rows stays the same.
        case LVM_SETITEMCOUNT: state.rows.reserve(wparam); return TRUE;
        case LVM_INSERTITEMW: return insert_item(window, state, item);
        case LVM_SETITEMW: return set_item(window, state, item);
        case LVM_GETITEMW: return get_item(window, state, item);
        case LVM_GETITEMTEXTW:
            if (!item || !valid_row(state, row)) return 0;
            return copy_text(cell_text(window, state, row, item->iSubItem), item->pszText, item->cchTextMax);
        case LVM_SETITEMTEXTW:
            // A negative sub-item is refused here because set_cell does not check it.
            if (!item || !valid_row(state, row) || item->iSubItem < 0) return FALSE;
            set_cell(state.rows[static_cast<std::size_t>(row)], item->iSubItem, item->pszText);
            redraw_list(window, state);
            return TRUE;
        case LVM_GETITEMSTATE:
            return valid_row(state, row) ? state.rows[static_cast<std::size_t>(row)].state & static_cast<UINT>(lparam)
                                         : 0;
        case LVM_SETITEMSTATE: return set_item_state(window, state, row, item);
        case LVM_GETNEXTITEM: return next_item(state, row, static_cast<UINT>(lparam));
        case LVM_GETSELECTEDCOUNT:
            return std::ranges::count_if(state.rows,
                                         [](const ListViewRow& each) { return each.state & LVIS_SELECTED; });
        case LVM_DELETEITEM: return delete_item(window, state, row);
        case LVM_DELETEALLITEMS: delete_all_rows(window, state); return TRUE;
        case LVM_GETITEMRECT: return item_rect(window, state, row, reinterpret_cast<RECT*>(lparam));
        case LVM_GETSUBITEMRECT: return sub_item_rect(window, state, row, reinterpret_cast<RECT*>(lparam));
        case LVM_HITTEST: return hit_test(window, state, reinterpret_cast<LVHITTESTINFO*>(lparam), false);
        case LVM_SUBITEMHITTEST: return hit_test(window, state, reinterpret_cast<LVHITTESTINFO*>(lparam), true);
        case LVM_ENSUREVISIBLE:
            if (!valid_row(state, row)) return FALSE;
            ensure_visible(window, state, row);
            return TRUE;
        case LVM_SCROLL: return scroll(window, state, lparam);
        // The whole client area is invalidated, so the range given in the message is not read.
        case LVM_REDRAWITEMS: redraw_list(window, state); return TRUE;
        case LVM_GETTOPINDEX: return state.top;
        case LVM_GETCOUNTPERPAGE: return rows_per_page(window, state);
        default: return std::nullopt;
    }
}

}  // namespace win32
