/*
 * Shows rows of a host object in a list view, asking the host for each cell's text when it is
 * needed. UpdateFromHost reads the count and lower bound and inserts the rows; drawing and display
 * requests then go through CellText. That method first tells the host which row is current and
 * then reads the cell, so the host's current index changes with every cell fetched. Clicks store
 * the selection in the host before the click event runs.
 */
#include "loomrun/widgets/IndependentGridView.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "interface/host_frame.h"
#include "list_view_cells.h"
#include "list_view_columns.h"

#include <algorithm>

namespace {

// Pixels added to the font height for a row: a font of 16 gives rows of 18.
constexpr int row_gap = 2;

}  // namespace

// The grid's own procedure hands every message on to the one it replaced.
LRESULT CALLBACK grid_view_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* grid = dynamic_cast<CLOOMRUN_IndependentGridView*>(widget_of_window(window));
    // A window without a grid view behind it has no saved procedure to call, so the message ends
    // here with 1.
    if (grid == nullptr) return 1;
    return CallWindowProcW(grid->saved_window_proc_, window, message, wparam, lparam);
}

CLOOMRUN_IndependentGridView::CLOOMRUN_IndependentGridView(JNIEnv* host_table)
    : CLOOMRUN_IndependentArrayControl(host_table, VL_LIST_VIEW), columns_(std::make_unique<ListViewColumns>()) {
    set_window_class(u"SysListView32");
}

CLOOMRUN_IndependentGridView::~CLOOMRUN_IndependentGridView() = default;

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_IndependentGridView::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_IndependentGridView>(host_table);
}

const char16_t* CLOOMRUN_IndependentGridView::GetTypeName() { return u"GridView"; }

bool CLOOMRUN_IndependentGridView::ReadProperties() {
    if (!CLOOMRUN_IndependentArrayControl::ReadProperties()) return false;
    ReadSelectionBinding();
    multi_select_ = IsMultiSelect(style());
    // -1 stands for no selected row, and OnNotify runs no click event while it holds.
    stored_index_ = -1;
    ChangeStyle(LVS_EDITLABELS, owner_drawn_list_styles);
    ItemHandle rows = GetProp(widget_item(), VL_PROPERTIES, VL_LIST_VIEW, VL_GRID_ROWS);
    lower_binding_ = GetProp(rows, VL_GRID_LOWER);
    count_binding_ = GetProp(rows, VL_GRID_COUNT);
    current_index_binding_ = GetProp(rows, VL_GRID_CURRENT);
    return columns_->Read(*this, "iGridView", false);
}

bool CLOOMRUN_IndependentGridView::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_IndependentArrayControl::Create(parent, child_id)) return false;
    // With a mask of 0 the call sets the extended styles as a whole, not just the grid lines bit.
    SendMessageW(window(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES);
    if (!columns_->Insert(*this, window(), "iGridView")) return false;
    // The old procedure has to be saved before the new one is installed, because the new one
    // forwards to it from its first message on.
    saved_window_proc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window(), GWLP_WNDPROC));
    SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&grid_view_window_proc));
    return true;
}

// Every row holds the host object itself, which answers for the row whose index it was given.
bool CLOOMRUN_IndependentGridView::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const HostFrame frame(host_table());
    // Redrawing is off while the rows are replaced, which avoids flicker and a repaint for each
    // insertion.
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    // Read before the rows are deleted, since the selection goes with them.
    const int32_t previous = GetCurSel();
    SendMessageW(window(), LVM_DELETEALLITEMS, 0, 0);
    if (host_object() != nullptr) {
        item_count_ = loomrun_get_integer(host_table(), host_object(), count_binding_);
        // Each host call is checked before the next one, so an exception is reported under the
        // value that caused it.
        check_widget_exception(this, window_class(), u"Grid View Exception (count)");
        lower_bound_ = loomrun_get_integer(host_table(), host_object(), lower_binding_);
        check_widget_exception(this, window_class(), u"Grid View Exception (lower)");
        // This reserves room for the rows and does not create them. A negative count becomes 0
        // here and makes the loop below run not at all.
        SendMessageW(window(), LVM_SETITEMCOUNT, static_cast<WPARAM>(std::max(item_count_, 0)), 0);
        for (int32_t row = 0; row < item_count_; ++row) {
            if (!insert_row(host_table(), window(), host_object(), columns_->column_count(), row)) break;
        }
        // The host's selection wins where an index is bound; otherwise the row number selected
        // before is selected again.
        SetCurSel(ReadSelectionFromHost() ? stored_index_ : previous);
    }
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    return true;
}

void CLOOMRUN_IndependentGridView::SetCurrentIndex(int row) {
    // The list counts rows from 0 and the host from its lower bound: with a lower bound of 1, row
    // 0 is sent as 1.
    loomrun_set_integer(host_table(), host_object(), current_index_binding_, row + lower_bound_);
    check_widget_exception(this, window_class(), u"Grid View Exception (SetCurrentIndex)");
}

std::u16string CLOOMRUN_IndependentGridView::CellText(int row, int column) {
    // The order is essential: all rows share one host object, so reading first would give the text
    // of whichever row was current before.
    SetCurrentIndex(row);
    return cell_text(*this, host_object(), (*columns_)[column]);
}

LRESULT CLOOMRUN_IndependentGridView::OnNotify(WPARAM, NMHDR* header) {
    switch (header->code) {
    case LVN_GETDISPINFOW:
        answer_cell_text(*reinterpret_cast<NMLVDISPINFOW*>(header), columns_->column_count(), [&](const LVITEMW& item) {
            std::u16string text = CellText(item.iItem, item.iSubItem);
            check_widget_exception(this, window_class(), u"List View Control Exception (OnNotify - out)");
            return text;
        });
        break;
    case NM_CLICK:
    case NM_RCLICK:
        // Storing comes first, so the click event already finds the new selection in the host. A
        // click that leaves stored_index_ at -1 runs no event.
        StoreSelectionToHost();
        if (stored_index_ != -1) RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        break;
    // Rows hold the host object, so each deleted row is passed on for its reference to be
    // released.
    case LVN_DELETEITEM: release_deleted_row(host_table(), header); break;
    default: break;
    }
    return 0;
}

void CLOOMRUN_IndependentGridView::OnWindowGone() { release_row_references(host_table(), window()); }

void CLOOMRUN_IndependentGridView::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    if (data == nullptr || data->CtlType != ODT_LISTVIEW) return;
    // Other actions draw nothing; a full draw, a selection change or a focus change redraws the
    // whole row.
    if (!(data->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return;
    const auto row = static_cast<int>(data->itemID);
    columns_->DrawRow(
        *this, *data,
        [&](int column) {
            std::u16string text = CellText(row, column);
            check_widget_exception(this, window_class(), u"List View Control Exception (OnDrawItem - out)");
            return text;
        },
        "iGridView");
}

LRESULT CLOOMRUN_IndependentGridView::OnMeasureItem(int, MEASUREITEMSTRUCT* data) {
    if (data == nullptr || data->CtlType != ODT_LISTVIEW) return 0;
    // A height of 0 means that there is no font to measure, and the item's height is left as it
    // was.
    const int height = parent_font_height(*this, parent_window());
    if (height == 0) return 0;
    data->itemHeight = static_cast<UINT>(height + row_gap);
    return 1;
}

int32_t CLOOMRUN_IndependentGridView::GetCurSel() { return selected_row(window()); }

void CLOOMRUN_IndependentGridView::SetCurSel(int32_t index) { select_row(window(), index); }

// Answering false whatever the style makes StoreSelectionToHost take its single row path through
// GetCurSel.
bool CLOOMRUN_IndependentGridView::IsMultiSelect(DWORD) { return false; }
