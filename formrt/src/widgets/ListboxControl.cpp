/*
 * Fills a list box from a host array and keeps its selection in step with the host, for single and
 * multiple selection. UpdateFromHost empties the box, refills it through FillFromHost and restores
 * the selection, while OnCommand stores the user's own changes. Host indices start at lower_bound_
 * and list box indices at 0, so ShowHostSelection subtracts the bound and GetSelItems adds it. The
 * integer variant replaces the filling and item reading and allows one selected item only.
 */
#include "loomrun/widgets/ListboxControl.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"

#include <string>

namespace {

constexpr DWORD multiple_selection_styles = LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
constexpr int32_t several_items = 1;
constexpr int32_t extended_items = 2;
constexpr WPARAM horizontal_extent = 1536;

}  // namespace

CLOOMRUN_ListboxControl::CLOOMRUN_ListboxControl(JNIEnv* host_table) : CLOOMRUN_ArrayControl(host_table, VL_LIST_BOX) {
    set_window_class(u"ListBox");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ListboxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ListboxControl>(host_table);
}

const char16_t* CLOOMRUN_ListboxControl::GetTypeName() { return u"ListBox"; }

void CLOOMRUN_ListboxControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_ArrayControl::ApplyDynamicStyle(dynamic_item);
    ItemHandle mode = GetProp(dynamic_item, VL_DYNAMIC_LIST_MODE);
    // Without a dynamic mode the selection styles stay as they were read.
    if (GetProp(mode, VL_DYNAMIC) == nullptr) return;
    // Both bits go first so that the two modes cannot mix: 1 then sets LBS_MULTIPLESEL, 2 sets
    // LBS_EXTENDEDSEL, and other values leave a single-selection box.
    ChangeStyle(multiple_selection_styles, 0);
    const int32_t chosen = loomrun_get_integer(host_table(), host_object(), GetProp(mode, VL_NEXT));
    check_widget_exception(this, window_class(), u"Set List Box Style Exception");
    if (chosen == several_items) ChangeStyle(0, LBS_MULTIPLESEL);
    if (chosen == extended_items) ChangeStyle(0, LBS_EXTENDEDSEL);
}

void CLOOMRUN_ListboxControl::ReadSelectionBinding() {
    ApplySelectionOverrides(VL_DYNAMIC_LIST_INDEX, VL_DYNAMIC_LIST_ITEM);
}

LRESULT CLOOMRUN_ListboxControl::OnCommand(WPARAM wparam, HWND) {
    if (HIWORD(wparam) == LBN_SELCHANGE || HIWORD(wparam) == LBN_SELCANCEL) StoreSelectionToHost();
    return 0;
}

// The update's own store of the selection at its end starts no form update.
bool CLOOMRUN_ListboxControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const HostFrame frame(host_table());
    const RaisedChangeCounter raised(*this);
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    // In a multiple-selection box LB_GETCURSEL gives the item with the focus, not a selection, so
    // there is no single index to restore.
    const int32_t previous = multi_select_ ? -1 : GetCurSel();
    SendMessageW(window(), LB_RESETCONTENT, 0, 0);
    const bool filled = FillFromHost();
    if (multi_select_) {
        ShowHostSelection();
    } else {
        SetCurSel(ReadSelectionFromHost() ? stored_index_ : previous);
    }
    // A list box does not work out the width of its texts, so its horizontal scroll bar needs an
    // extent set by hand.
    if (style() & WS_HSCROLL) SendMessageW(window(), LB_SETHORIZONTALEXTENT, horizontal_extent, 0);
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    // Selecting by message sends no LBN_SELCHANGE, so OnCommand does not see the restored
    // selection and it has to be stored here.
    StoreSelectionToHost();
    return filled;
}

bool CLOOMRUN_ListboxControl::FillFromHost() {
    return AddTexts(u"List Box Control Exception\n(update - Value)", LB_ADDSTRING, u"Void");
}

// Host indices outside the list select nothing; -1 would select every item.
void CLOOMRUN_ListboxControl::ShowHostSelection() {
    if (!HasIndexSource()) return;
    const jobject selection = loomrun_get_eif_field_value(host_table(), host_object(), selection_index_binding_).l;
    check_widget_exception(this, window_class(), u"List Box Control Exception\n(update - selection index)");
    const int32_t count = host_array_length(host_table(), selection);
    for (int32_t position = 0; position < count; ++position) {
        const std::optional<int32_t> value = host_selection_value(host_table(), selection, position);
        if (!value) continue;
        // The subtraction runs in 64 bits because an extreme host value would overflow 32. With a
        // lower bound of 1 and 3 items, host value 3 selects row 2, while 0 gives -1 and 4 gives
        // 3, and both are skipped.
        const int64_t index = static_cast<int64_t>(*value) - lower_bound_;
        if (index < 0 || index >= item_count_) continue;
        SendMessageW(window(), LB_SETSEL, TRUE, static_cast<LPARAM>(index));
    }
}

int32_t CLOOMRUN_ListboxControl::GetCurSel() {
    return static_cast<int32_t>(SendMessageW(window(), LB_GETCURSEL, 0, 0));
}

// Leaves the selected host indices in multi_selection_ and returns their number. With rows 0 and 2
// selected and a lower bound of 1 it holds 1 and 3. A single-selection box answers the count with
// -1, which ends as an empty list.
int32_t CLOOMRUN_ListboxControl::GetSelItems() {
    const auto count = static_cast<int32_t>(SendMessageW(window(), LB_GETSELCOUNT, 0, 0));
    multi_selection_.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (count > 0) {
        // The list is cut to the number of indices really delivered, and an error answer of -1
        // becomes 0.
        multi_selection_.resize(static_cast<std::size_t>(
            std::max<LRESULT>(0, SendMessageW(window(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                                              reinterpret_cast<LPARAM>(multi_selection_.data())))));
    }
    for (int32_t& index : multi_selection_) index += lower_bound_;
    return static_cast<int32_t>(multi_selection_.size());
}

// An index of -1 clears the selection. The message works for single selection only; multiple
// selections are set item by item in ShowHostSelection.
void CLOOMRUN_ListboxControl::SetCurSel(int32_t index) {
    SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool CLOOMRUN_ListboxControl::IsMultiSelect(DWORD style) { return (style & multiple_selection_styles) != 0; }

HostValue CLOOMRUN_ListboxControl::GetSelectedItem() {
    return CurrentItem(u"List Box Control Exception\n(get selected item - Value)", "Listbox", 1205, false);
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ListboxIntControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ListboxIntControl>(host_table);
}

const char16_t* CLOOMRUN_ListboxIntControl::GetTypeName() { return u"Integer ListBox"; }

// One index is what the update restores, so one is all the control may hold.
void CLOOMRUN_ListboxIntControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_ListboxControl::ApplyDynamicStyle(dynamic_item);
    // Has to follow the base call, which may just have set one of these bits from the dynamic
    // mode.
    ChangeStyle(multiple_selection_styles, 0);
}

bool CLOOMRUN_ListboxIntControl::FillFromHost() {
    return AddIntegers(u"Integer List Box Control Exception (update - Value)", LB_ADDSTRING);
}

HostValue CLOOMRUN_ListboxIntControl::GetSelectedItem() {
    return CurrentItem(u"Integer List Box Control Exception\n(get selected item - Value)", "int_arr", 88, true);
}
