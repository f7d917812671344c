/*
 * Answers the messages that insert, change, read, size and delete columns. A column has a place in
 * the vector, which is its order on screen, and a sub_item, which names the cell it shows in each
 * row. Changes here therefore leave the cells of the rows alone. An index is tested with
 * valid_column before it reaches the vector, and a successful change invalidates the window.
 */
#include <algorithm>

#include "../window/text_buffer.h"
#include "list_view_items.h"

namespace win32 {
namespace {

bool valid_column(const ListViewState& state, int column) {
    return column >= 0 && column < static_cast<int>(state.columns.size());
}

// Touches just the fields named in the mask, so the others keep their value. A null title becomes
// empty and a negative width becomes 0. The justify mask strips other format flags, which the
// painter's switch on the format relies on to recognise right and centre.
void apply_fields(ListViewColumn& column, const LVCOLUMNW& fields) {
    if (fields.mask & LVCF_TEXT) column.title = fields.pszText ? fields.pszText : u"";
    if (fields.mask & LVCF_WIDTH) column.width = std::max(0, fields.cx);
    if (fields.mask & LVCF_FMT) column.format = fields.fmt & LVCFMT_JUSTIFYMASK;
    if (fields.mask & LVCF_SUBITEM) column.sub_item = fields.iSubItem;
}

LRESULT insert_column(HWND window, ListViewState& state, int position, const LVCOLUMNW* fields) {
    if (!fields || position < 0) return -1;
    // A position past the end appends: with two columns, position 9 becomes 2, and 2 is returned.
    position = std::min(position, static_cast<int>(state.columns.size()));
    ListViewColumn column;
    // Set before apply_fields, so that a sub-item given by the caller replaces this default.
    column.sub_item = position;
    apply_fields(column, *fields);
    state.columns.insert(state.columns.begin() + position, std::move(column));
    InvalidateRect(window, nullptr, TRUE);
    return position;
}

LRESULT get_column(const ListViewState& state, int index, LVCOLUMNW* fields) {
    if (!fields || !valid_column(state, index)) return FALSE;
    const ListViewColumn& column = state.columns[static_cast<std::size_t>(index)];
    if (fields->mask & LVCF_TEXT) copy_text(column.title, fields->pszText, fields->cchTextMax);
    if (fields->mask & LVCF_WIDTH) fields->cx = column.width;
    if (fields->mask & LVCF_FMT) fields->fmt = column.format;
    if (fields->mask & LVCF_SUBITEM) fields->iSubItem = column.sub_item;
    return TRUE;
}

}  // namespace

std::optional<LRESULT> handle_column_message(HWND window, ListViewState& state, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
    // Both parameters are converted before the message is known; just the cases they fit make use
    // of them.
    const int index = static_cast<int>(wparam);
    auto* fields = reinterpret_cast<LVCOLUMNW*>(lparam);
    switch (message) {
        case LVM_INSERTCOLUMNW: return insert_column(window, state, index, fields);
        case LVM_SETCOLUMNW:
            if (!fields || !valid_column(state, index)) return FALSE;
            apply_fields(state.columns[static_cast<std::size_t>(index)], *fields);
            InvalidateRect(window, nullptr, TRUE);
            return TRUE;
        case LVM_GETCOLUMNW: return get_column(state, index, fields);
        case LVM_DELETECOLUMN:
            if (!valid_column(state, index)) return FALSE;
            state.columns.erase(state.columns.begin() + index);
            InvalidateRect(window, nullptr, TRUE);
            return TRUE;
        case LVM_GETCOLUMNWIDTH:
            return valid_column(state, index) ? state.columns[static_cast<std::size_t>(index)].width : 0;
        case LVM_SETCOLUMNWIDTH: {
            // The width is the low word read as a signed number, so 0xFFFF becomes -1 and is
            // refused instead of turning into 65535.
            const int width = static_cast<SHORT>(LOWORD(lparam));
            if (!valid_column(state, index) || width < 0) return FALSE;
            state.columns[static_cast<std::size_t>(index)].width = width;
            InvalidateRect(window, nullptr, TRUE);
            return TRUE;
        }
        default: return std::nullopt;
    }
}

}  // namespace win32
