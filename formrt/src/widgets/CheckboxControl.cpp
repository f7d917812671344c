/*
 * Shows a host value as a check box and writes the box's state back, in one variant for booleans
 * and one for integers. UpdateFromHost sets the check mark from the host and StoreToHost reads it
 * from the window, so no copy of the state is kept here. Clicks go to the shared helper
 * store_clicked_value.
 */
#include "loomrun/widgets/CheckboxControl.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/widget_failures.h"

#include "button_clicks.h"

CLOOMRUN_CheckboxControl::CLOOMRUN_CheckboxControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    // Check boxes belong to the Win32 "Button" class; the style bits make the difference.
    set_window_class(u"Button");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_CheckboxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_CheckboxControl>(host_table);
}

const char16_t* CLOOMRUN_CheckboxControl::GetTypeName() { return u"Check box"; }

jobject CLOOMRUN_CheckboxControl::GetBoundReference() { return nullptr; }

LRESULT CLOOMRUN_CheckboxControl::OnCommand(WPARAM wparam, HWND) { return store_clicked_value(*this, wparam); }

bool CLOOMRUN_CheckboxControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const jboolean value = loomrun_get_boolean(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Check Box Control Exception (update - Value)");
    // The value is passed on unconverted, so a stored 2 brings back the third state of a
    // three-state box.
    SendMessageW(window(), BM_SETCHECK, value, 0);
    return true;
}

// The state goes as it is: the third state of a three-state box is 2.
void CLOOMRUN_CheckboxControl::StoreToHost() {
    const auto state = static_cast<jboolean>(SendMessageW(window(), BM_GETCHECK, 0, 0));
    loomrun_set_boolean(host_table(), host_object(), value_binding_, state);
    check_widget_exception(this, window_class(), u"Check Box Control Exception (update - set value)");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_IntegerCheckboxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_IntegerCheckboxControl>(host_table);
}

const char16_t* CLOOMRUN_IntegerCheckboxControl::GetTypeName() { return u"Integer Check box"; }

bool CLOOMRUN_IntegerCheckboxControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    // An unbound box keeps its mark and counts as updated.
    if (value_binding_ == nullptr) return true;
    const int32_t value = loomrun_get_integer(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Integer Check Box Control Exception (update - Value)");
    // Any nonzero value shows as checked, negative ones included, so the third state is never set
    // from the host.
    SendMessageW(window(), BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
}

void CLOOMRUN_IntegerCheckboxControl::StoreToHost() {
    // The raw state is stored: 0, 1, or 2 for the third state. A host value of 5 shows as checked
    // and becomes 1 once it is stored.
    const auto state = static_cast<int32_t>(SendMessageW(window(), BM_GETCHECK, 0, 0));
    loomrun_set_integer(host_table(), host_object(), value_binding_, state);
    check_widget_exception(this, window_class(), u"Integer Check Box Control Exception (update - set value)");
}
