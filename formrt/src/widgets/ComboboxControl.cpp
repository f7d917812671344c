/*
 * Presents a host array as a combo box, with a second type for arrays of integers. A selection
 * change in the window goes to the host through the base's StoreSelectionToHost, and losing the
 * focus starts validation. UpdateFromHost rebuilds the whole list and then restores a selection.
 * The integer type reuses that sequence and replaces only the filling, the fetching of the
 * selected item and the write-back after an update.
 */
#include "loomrun/widgets/ComboboxControl.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"

#include <string>

namespace {

// The scrollable width of the list in pixels, sent only when the style has WS_HSCROLL.
constexpr WPARAM horizontal_extent = 1536;

}  // namespace

CLOOMRUN_ComboboxControl::CLOOMRUN_ComboboxControl(JNIEnv* host_table)
    : CLOOMRUN_ArrayControl(host_table, VL_COMBO_BOX) {
    set_window_class(u"ComboBox");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ComboboxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ComboboxControl>(host_table);
}

const char16_t* CLOOMRUN_ComboboxControl::GetTypeName() { return u"ComboBox"; }

LRESULT CLOOMRUN_ComboboxControl::OnCommand(WPARAM wparam, HWND) {
    switch (HIWORD(wparam)) {
    case CBN_SELCHANGE: StoreSelectionToHost(); break;
    case CBN_KILLFOCUS: Validate(); break;
    default: break;
    }
    return 0;
}

// The selection is stored as the user changes it, never on leaving.
void CLOOMRUN_ComboboxControl::StoreToHost() {}

bool CLOOMRUN_ComboboxControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const HostFrame frame(host_table());
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    // Taken before the list is emptied, since CB_RESETCONTENT clears the selection too. It is used
    // again if the host supplies none.
    int32_t index = GetCurSel();
    SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    const bool filled = FillFromHost();
    // The selection can be read only after a successful fill, which sets the bounds it is
    // converted with.
    if (filled && ReadSelectionFromHost()) index = stored_index_;
    if (style() & WS_HSCROLL) SendMessageW(window(), CB_SETHORIZONTALEXTENT, horizontal_extent, 0);
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    SetCurSel(index);
    // This has to follow SetCurSel, because GetSelectedItem asks the window which entry is
    // current.
    StoreSelectedItem();
    return filled;
}

bool CLOOMRUN_ComboboxControl::FillFromHost() {
    return AddTexts(u"Combo Box Control Exception (update - Value)", CB_ADDSTRING, u"");
}

// With no entry selected the zero value is written, so the bound field does not keep an item that
// is no longer chosen.
void CLOOMRUN_ComboboxControl::StoreSelectedItem() {
    if (selected_item_binding_ == nullptr) return;
    loomrun_set_field_value(host_table(), host_object(), selected_item_binding_, GetSelectedItem());
    check_widget_exception(this, window_class(), u"Array Control Exception (update selection - current selection)");
}

int32_t CLOOMRUN_ComboboxControl::GetCurSel() {
    return static_cast<int32_t>(SendMessageW(window(), CB_GETCURSEL, 0, 0));
}

// An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so setting it here
// does not trigger a store.
void CLOOMRUN_ComboboxControl::SetCurSel(int32_t index) {
    SendMessageW(window(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// A combo box has one selection at most, which keeps StoreSelectionToHost on its single-index
// path.
bool CLOOMRUN_ComboboxControl::IsMultiSelect(DWORD) { return false; }

HostValue CLOOMRUN_ComboboxControl::GetSelectedItem() {
    return CurrentItem(u"Combo Box Control Exception\n(get selected item - Value)", "Listbox", 1340, false);
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ComboboxIntControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ComboboxIntControl>(host_table);
}

const char16_t* CLOOMRUN_ComboboxIntControl::GetTypeName() { return u"Integer ComboBox"; }

bool CLOOMRUN_ComboboxIntControl::FillFromHost() {
    return AddIntegers(u"Integer Combo Box Control Exception (update - Value)", CB_ADDSTRING);
}

// An integer choice is the index's business alone.
void CLOOMRUN_ComboboxIntControl::StoreSelectedItem() {}

HostValue CLOOMRUN_ComboboxIntControl::GetSelectedItem() {
    return CurrentItem(u"Integer Combo Box Control Exception\n(get selected item - Value)", "int_arr", 131, true);
}
