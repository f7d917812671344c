/*
 * Checks a radio button when the host's value equals the button's own value, and stores that own
 * value when asked to write. ReadProperties finds the own value's binding, UpdateFromHost reads
 * the number behind it, and StoreToHost writes the number last read, so an update has to come
 * before the first store.
 */
#include "loomrun/widgets/RadioBtnControl.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "button_clicks.h"
#include "forms/form_assertions.h"

namespace {

// The automatic bits: the button never checks itself, every check comes from the host.
constexpr DWORD automatic_bits = 0x1 | 0x8;

}  // namespace

CLOOMRUN_RadioBtnControl::CLOOMRUN_RadioBtnControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    set_window_class(u"Button");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_RadioBtnControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_RadioBtnControl>(host_table);
}

const char16_t* CLOOMRUN_RadioBtnControl::GetTypeName() { return u"Radio button"; }

jobject CLOOMRUN_RadioBtnControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_RadioBtnControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    // BS_AUTORADIOBUTTON is 9, that is 1 and 8: with both bits cleared and BS_RADIOBUTTON, 4, set,
    // Windows no longer moves the check by itself.
    ChangeStyle(automatic_bits, BS_RADIOBUTTON);
    own_value_binding_ = GetProp(
        SelectProp(GetProp(widget_item(), VL_PROPERTIES, VL_RADIO), dynamic_item(), VL_VALUE, VL_DYNAMIC_OWN_VALUE),
        VL_NEXT);
    // The control is still accepted; the null binding makes the update and the store do nothing.
    if (own_value_binding_ == nullptr) {
        form_assertion(host_table(), "Radio Button value is not set!");
        return true;
    }
    const char letter = GetPropChar(GetProp(own_value_binding_, VL_KIND), 0);
    // A kind starting with L marks a fixed own value, and another letter a dynamic one. Without a
    // letter the flag keeps its earlier setting.
    if (letter != 0) own_value_is_dynamic_ = letter != 'L';
    return true;
}

LRESULT CLOOMRUN_RadioBtnControl::OnCommand(WPARAM wparam, HWND) { return store_clicked_value(*this, wparam); }

// A button without an own value matches no host value.
bool CLOOMRUN_RadioBtnControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    if (own_value_binding_ == nullptr) return true;
    // A fixed own value is read once and kept in own_value_.
    if (first_update_ || own_value_is_dynamic_) {
        own_value_ = loomrun_get_integer(host_table(), host_object(), own_value_binding_);
        check_widget_exception(this, window_class(), u"Radio Button Control Exception (update - SetValue)");
    }
    const int32_t current = loomrun_get_integer(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Radio Button Control Exception (update - Value)");
    // With an own value of 3, a host value of 3 checks the button and 4 clears it.
    SendMessageW(window(), BM_SETCHECK, current == own_value_ ? BST_CHECKED : BST_UNCHECKED, 0);
    first_update_ = false;
    return true;
}

// The check is not consulted: the click arrives before the button is checked. Without an own
// value there is nothing to write.
void CLOOMRUN_RadioBtnControl::StoreToHost() {
    if (own_value_binding_ == nullptr) return;
    loomrun_set_integer(host_table(), host_object(), value_binding_, own_value_);
    check_widget_exception(this, window_class(), u"Radio Button Control Exception (update value - set value)");
}
