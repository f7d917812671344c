/*
 * Shows a host array as rows of a list view, one host object per row, kept as a reference in the
 * item's lParam. UpdateFromHost empties and refills the list, and cell texts are worked out from
 * the row object only when the control asks for them or a row is drawn. Clicks store the selection
 * to the host, run the bound event and start a form update. The row references are released as
 * rows are deleted or, at the end, in OnWindowGone.
 */
#include "loomrun/widgets/ListViewControl.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"
#include "list_view_cells.h"
#include "list_view_columns.h"

#include <commctrl.h>


namespace {

constexpr int row_gap = 2;

}  // namespace

// Tells the list view a cell editor's text is full, and hands every message on.
LRESULT CALLBACK list_view_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* list_view = dynamic_cast<CLOOMRUN_ListViewControl*>(widget_of_window(window));
    if (list_view == nullptr) return 1;
    // The edit control reports a full text to its parent, with its own handle in lparam. The
    // property check limits the beep to cell editors.
    if (message == WM_COMMAND && HIWORD(wparam) == EN_MAXTEXT &&
        GetPropW(reinterpret_cast<HWND>(lparam), inplace_property_name) != nullptr)
        MessageBeep(0xFFFFFFFF);
    return CallWindowProcW(list_view->saved_window_proc_, window, message, wparam, lparam);
}

CLOOMRUN_ListViewControl::CLOOMRUN_ListViewControl(JNIEnv* host_table)
    : CLOOMRUN_ArrayControl(host_table, VL_LIST_VIEW), columns_(std::make_unique<ListViewColumns>()) {
    set_window_class(u"SysListView32");
}

CLOOMRUN_ListViewControl::~CLOOMRUN_ListViewControl() = default;

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ListViewControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ListViewControl>(host_table);
}

const char16_t* CLOOMRUN_ListViewControl::GetTypeName() { return u"ListView"; }

void CLOOMRUN_ListViewControl::ReadSelectionBinding() {
    ApplySelectionOverrides(VL_DYNAMIC_VIEW_INDEX, VL_DYNAMIC_VIEW_ITEM);
}

bool CLOOMRUN_ListViewControl::ReadProperties() {
    if (!CLOOMRUN_ArrayControl::ReadProperties()) return false;
    // The control's own label editing is taken off, since cells are edited through separate editor
    // windows.
    ChangeStyle(LVS_EDITLABELS, owner_drawn_list_styles);
    return columns_->Read(*this, "Listview", true);
}

bool CLOOMRUN_ListViewControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_ArrayControl::Create(parent, child_id)) return false;
    // The zero mask applies the given value as a whole instead of adding grid lines to the styles
    // already set.
    SendMessageW(window(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES);
    // Columns go in before the procedure is replaced, so a failure here leaves the window with its
    // original one.
    if (!columns_->Insert(*this, window(), "Listview")) return false;
    saved_window_proc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window(), GWLP_WNDPROC));
    SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&list_view_window_proc));
    return true;
}

// The update's own store of the selection at its end starts no form update.
bool CLOOMRUN_ListViewControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const HostFrame frame(host_table());
    const RaisedChangeCounter raised(*this);
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    columns_->UpdateTitles(*this, window(), "Listview");
    // Must be read before the items are deleted, as the selection goes with them.
    const int32_t previous = GetCurSel();
    // The control sends LVN_DELETEITEM for each row, and OnNotify releases that row's reference
    // there.
    SendMessageW(window(), LVM_DELETEALLITEMS, 0, 0);
    const jobject array = ReadArray(u"List View Control Exception (update - Value)");
    if (array != nullptr) {
        TakeArrayShape(array);
        // This only lets the control reserve room; the rows themselves come from insert_row.
        SendMessageW(window(), LVM_SETITEMCOUNT, static_cast<WPARAM>(item_count_), 0);
        for (int32_t position = 0; position < item_count_; ++position) {
            const HostFrame row_frame(host_table());
            if (!insert_row(host_table(), window(), host_array_item(host_table(), array, position), columns_->column_count(),
                            position))
                break;
        }
        // A selection given by the host wins over the index selected before the refill.
        SetCurSel(ReadSelectionFromHost() ? stored_index_ : previous);
    }
    // A missing array does not return early, so drawing is switched on again and the selection is
    // stored for an empty list as well.
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    StoreSelectionToHost();
    return array != nullptr;
}

LRESULT CLOOMRUN_ListViewControl::OnNotify(WPARAM, NMHDR* header) {
    switch (header->code) {
    case LVN_GETDISPINFOW:
        answer_cell_text(*reinterpret_cast<NMLVDISPINFOW*>(header), columns_->column_count(), [&](const LVITEMW& item) {
            std::u16string text = cell_text(*this, reinterpret_cast<jobject>(item.lParam), (*columns_)[item.iSubItem]);
            check_widget_exception(this, window_class(), u"List View Control Exception (OnNotify - out)");
            return text;
        });
        break;
    case NM_CLICK:
    case NM_RCLICK:
    case LVN_BEGINDRAG:
        // The selection is stored first so that the event and the form update already find the
        // clicked row. A press that turns into a drag counts as a click too.
        StoreSelectionToHost();
        RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        StartFormUpdate();
        break;
    // No store is needed here: the first click of the pair has already sent NM_CLICK.
    case NM_DBLCLK:
        RunEvent(VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK);
        StartFormUpdate();
        break;
    case LVN_DELETEITEM: release_deleted_row(host_table(), header); break;
    default: break;
    }
    return 0;
}

// The control's deletion notices do not come when its window goes: the rows' references and an
// open editor go here, each once.
void CLOOMRUN_ListViewControl::OnWindowGone() {
    if (editor_ != nullptr) {
        // Finish would store the value and refresh a row of a list that is going away; Discard
        // only detaches. The reset then deletes the editor and with it its row reference.
        editor_->Discard();
        editor_.reset();
    }
    release_row_references(host_table(), window());
}

void CLOOMRUN_ListViewControl::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    if (data == nullptr || data->CtlType != ODT_LISTVIEW) return;
    if (!(data->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return;
    const jobject row = reinterpret_cast<jobject>(data->itemData);
    columns_->DrawRow(
        *this, *data,
        [&](int column) {
            std::u16string text = cell_text(*this, row, (*columns_)[column]);
            // Checked after each cell, so that an exception from one column is not still pending
            // when the next one calls the host.
            check_widget_exception(this, window_class(), u"List View Control Exception (OnDrawItem - out)");
            return text;
        },
        "Listview");
}

// Measured once: the tallest column font, else the parent's font, else the widget's own.
LRESULT CLOOMRUN_ListViewControl::OnMeasureItem(int, MEASUREITEMSTRUCT* data) {
    if (data == nullptr || data->CtlType != ODT_LISTVIEW) return 0;
    // A height of 0 means not yet measured, so a failed attempt is repeated at the next message.
    // The gap is added outside the stored height: a font height of 16 gives rows of 18.
    if (item_height_ == 0) {
        item_height_ = columns_->FontHeight(gdi::WindowDc(parent_window()).get());
        if (item_height_ == 0) item_height_ = parent_font_height(*this, parent_window());
        if (item_height_ == 0) return 0;
    }
    data->itemHeight = static_cast<UINT>(item_height_ + row_gap);
    return 1;
}

int32_t CLOOMRUN_ListViewControl::GetCurSel() { return selected_row(window()); }

void CLOOMRUN_ListViewControl::SetCurSel(int32_t index) { select_row(window(), index); }

bool CLOOMRUN_ListViewControl::IsMultiSelect(DWORD) { return false; }

// The result is the list's own reference, not a new one: it lasts only until the row is deleted
// and is not the caller's to delete. Without a selection the value is zero and stored_index_ keeps
// its last value.
HostValue CLOOMRUN_ListViewControl::GetSelectedItem() {
    HostValue value = zero_value();
    const int32_t current = GetCurSel();
    if (current == -1) return value;
    stored_index_ = current;
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = current;
    if (!SendMessageW(window(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) {
        describe_host_exception(host_table());
        assertion_failed("Listview", 2730);
        return value;
    }
    value.l = reinterpret_cast<jobject>(item.lParam);
    return value;
}
