/*
 * Runs in-place editing of list view cells. A double click, or a move on from the current cell,
 * closes the open editor, checks that the target column may be edited and written, fetches the row
 * object from the host array and opens an editor suited to the column's type. The one open editor
 * is held in editor_, and whatever opens another closes it first. After an edit, one method runs
 * the column's event and validity check, and another brings the row or the whole view up to date.
 */
#include "loomrun/widgets/ListViewControl.h"

#include "loomrun/JavaXCP.h"
#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/InplaceChoiceFields.h"
#include "loomrun/widgets/InplaceEditFields.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"
#include "list_view_cells.h"
#include "list_view_columns.h"

#include "text/utf.h"

#include <commctrl.h>

namespace {

// A mode other than these two makes RefreshRow update the whole view from the host.
enum RefreshMode { reinsert_row = 1, keep_row = 2 };

// The fallback stands in only when there is no format text at all.
std::u16string boolean_text(const std::optional<std::string>& format, const char16_t* fallback) {
    return format ? text::utf8_to_utf16(*format) : std::u16string(fallback);
}

}  // namespace

// Answers true on every path, including clicks that hit no cell. Such clicks return before
// CloseEditor, so an open editor stays open.
bool CLOOMRUN_ListViewControl::OnDoubleClick(int x, int y) {
    LVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    if (SendMessageW(window(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == -1) return true;
    RECT rect{};
    if (!CellRect(hit.iItem, hit.iSubItem, rect)) return true;
    // Closing comes before the editable test, so the pending edit is finished even when the
    // clicked column cannot be edited. It also lets the edit condition and the row object below be
    // read after the store.
    CloseEditor();
    if (!IsColumnEditable(hit.iSubItem)) return true;
    const HostFrame frame(host_table());
    CreateCellEditor(rect, hit.iSubItem, ArrayRow(hit.iItem), hit.iItem);
    return true;
}

// The row object comes from the host array now, so the editor edits what the host holds.
jobject CLOOMRUN_ListViewControl::ArrayRow(int row) {
    const jobject array = ReadArray(u"List View Control Exception (update - Value)");
    return array != nullptr ? host_array_item(host_table(), array, row) : nullptr;
}

// The message takes its input in the rectangle itself: top carries the column index and left the
// kind of bounds wanted. The rectangle holds a cell only when the answer is true.
bool CLOOMRUN_ListViewControl::CellRect(int row, int column, RECT& rect) {
    rect = RECT{};
    rect.top = column;
    rect.left = LVIR_BOUNDS;
    if (!SendMessageW(window(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)))
        return false;
    // For column 0 the control gives the bounds of the entire row, so the right edge is worked out
    // from the column's width. With widths 80 and 120 from 0, the right edge goes from 200 to 80.
    if (column == 0) rect.right = rect.left + static_cast<LONG>(SendMessageW(window(), LVM_GETCOLUMNWIDTH, 0, 0));
    return true;
}

// The condition is evaluated on the host object at each call, so the answer can change between
// edits. A column without a condition is not editable.
bool CLOOMRUN_ListViewControl::IsColumnEditable(int column) {
    ItemHandle condition = GetProp((*columns_)[column].properties, VL_ENABLED, VL_NEXT);
    return condition != nullptr && loomrun_get_boolean(host_table(), host_object(), condition) != 0;
}

// Only attributes are written: the chain's last link decides, and a function anywhere ends it.
bool CLOOMRUN_ListViewControl::IsColumnWritable(int column) {
    bool writable = false;
    for (ItemHandle link = columns_->column_items()[column]; link != nullptr; link = GetProp(link, VL_NEXT)) {
        if (GetProp(link, VL_KIND) == nullptr) throw CDescriptionException("Tag missed");
        switch (GetPropChar(GetProp(link, VL_KIND), 0)) {
        case 'V':
        case 'v': writable = true; break;
        case 'T': writable = false; break;
        default: return false;
        }
    }
    return writable;
}

// Opens nothing for a column that cannot be written. Without a choice chain the choices stay null,
// which makes MakeCellEditor pick a plain field instead of a combo box.
void CLOOMRUN_ListViewControl::CreateCellEditor(const RECT& rect, int column, jobject row_object, int row) {
    if (!IsColumnWritable(column)) return;
    jobject choices = nullptr;
    if (ItemHandle chain = GetProp(columns_->column_choice_sources()[column], VL_NEXT); chain != nullptr) {
        choices = loomrun_get_eif_field_value(host_table(), host_object(), chain).l;
        check_widget_exception(this, window_class(), u"Failed to get a source of the combobox object");
        take_host_exception(host_table());
    }
    const InplaceCell cell{rect, this, columns_->column_items()[column], row_object, row, column};
    std::unique_ptr<CLOOMRUN_InplaceField> made = MakeCellEditor(cell, column, choices);
    // Only an editor that opened is kept; one that failed to open is destroyed on return and
    // editor_ stays as it was.
    if (made != nullptr && made->Open(font())) editor_ = std::move(made);
    check_widget_exception(this, window_class(), u"Inplace Field Exception (create)");
}

// The type letter picks the family of editor and the choices pick the combo box variant. For 'I'
// the choices come before the enumeration test, and for 'Z' they are not used. A letter without a
// case gives null, and the caller then opens no editor.
std::unique_ptr<CLOOMRUN_InplaceField> CLOOMRUN_ListViewControl::MakeCellEditor(const InplaceCell& cell, int column,
                                                                              jobject choices) {
    ItemHandle format = columns_->column_formats()[column];
    switch (type_letter(columns_->column_signatures()[column])) {
    case 'D':
    case 'R':
        if (choices != nullptr)
            return std::make_unique<CLOOMRUN_InplaceDoubleComboBoxField>(host_table(), cell, choices,
                                                                         column_format(*this, format));
        return std::make_unique<CLOOMRUN_InplaceDoubleField>(host_table(), cell, column_format(*this, format));
    case 'I':
        if (choices != nullptr)
            return std::make_unique<CLOOMRUN_InplaceIntComboBoxField>(host_table(), cell, choices,
                                                                      column_format(*this, format));
        if (GetProp((*columns_)[column].properties, VL_VALUE) != nullptr)
            return std::make_unique<CLOOMRUN_InplaceEnumIntField>(host_table(), cell);
        return std::make_unique<CLOOMRUN_InplaceIntField>(host_table(), cell);
    case 'S':
        if (choices != nullptr)
            return std::make_unique<CLOOMRUN_InplaceObjectComboBoxField>(host_table(), cell, choices,
                                                                         column_format(*this, format));
        return std::make_unique<CLOOMRUN_InplaceStringField>(host_table(), cell);
    case 'Z':
        return std::make_unique<CLOOMRUN_InplaceBooleanField>(
            host_table(), cell, boolean_text(boolean_column_format(*this, format, true), u"True"),
            boolean_text(boolean_column_format(*this, format, false), u"False"));
    default: return nullptr;
    }
}

// The editor leaves the list view's hands before it stores, so nothing reaches it twice.
void CLOOMRUN_ListViewControl::CloseEditor() {
    const std::unique_ptr<CLOOMRUN_InplaceField> closing = std::move(editor_);
    if (closing != nullptr) closing->Finish();
    check_widget_exception(this, window_class(), u"Inplace Field Exception (update - value)");
}

// Searches onward from the given cell, row by row: with three columns, the cell after row 0,
// column 2 is row 1, column 0. Past the last row it stops with no editor open and does not wrap to
// the top.
void CLOOMRUN_ListViewControl::MoveToNextCell(int row, int column) {
    CloseEditor();
    // Counted after the editor has closed, since storing its value can change the rows.
    const auto rows = static_cast<int>(SendMessageW(window(), LVM_GETITEMCOUNT, 0, 0));
    for (;;) {
        if (++column >= columns_->column_count()) {
            column = 0;
            if (++row >= rows) return;
        }
        // Both tests are needed: the first asks the form's condition, the second whether the
        // column's chain can take a value.
        if (IsColumnEditable(column) && IsColumnWritable(column)) break;
    }
    RECT rect{};
    if (!CellRect(row, column, rect)) return;
    const HostFrame frame(host_table());
    CreateCellEditor(rect, column, ArrayRow(row), row);
}

// The event runs before the validity condition, so the condition judges the state the event leaves
// behind. An invalid value is reported and answered with false.
bool CLOOMRUN_ListViewControl::AfterCellEdit(int, int, ItemHandle column_properties) {
    RunEventProcedure(GetProp(column_properties, VL_EVENTS));
    const bool valid = EvaluateCondition(GetProp(column_properties, VL_VALID));
    if (!valid) ReportInvalid(GetProp(column_properties, VL_VALIDATION));
    return valid;
}

void CLOOMRUN_ListViewControl::RefreshRow(int row, int) {
    const int32_t mode = GetDynamicInt(GetProp(widget_item(), VL_PROPERTIES, VL_LIST_VIEW, VL_REFRESH_MODE),
                                       GetProp(dynamic_item(), VL_DYNAMIC_REFRESH_MODE));
    if (mode == keep_row) return;
    if (mode != reinsert_row) {
        UpdateFromHost(nullptr);
        return;
    }
    const HostFrame frame(host_table());
    // Deleting the row would lose its selection, so the selected index is kept here and set again
    // at the end.
    const int32_t current = GetCurSel();
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    if (const jobject array = ReadArray(u"List View Control Exception (update - Value)"); array != nullptr) {
        // The new row goes in at the same index only after the old one is gone; inserting after a
        // failed deletion would show the row twice. When the array cannot be had, the old row
        // stays.
        if (!SendMessageW(window(), LVM_DELETEITEM, static_cast<WPARAM>(row), 0)) {
            describe_host_exception(host_table());
            assertion_failed("Listview", 2871);
        } else {
            insert_row(host_table(), window(), host_array_item(host_table(), array, row), columns_->column_count(), row);
        }
    }
    // Reached on success and failure alike, as a control left with drawing switched off would no
    // longer repaint.
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    SetCurSel(current);
}
