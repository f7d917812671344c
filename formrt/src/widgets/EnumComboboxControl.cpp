/*
 * Offers a fixed list of choices, each with a text and an integer, for a host integer.
 * ReadProperties collects the entries and Create adds their texts in the same order, so a position
 * in the list is also the index into entries_. UpdateFromHost and StoreToHost both rely on this,
 * and a sorted list would break it. A new selection is stored at once and the form is then
 * refreshed.
 */
#include "loomrun/widgets/EnumComboboxControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/item_children.h"
#include "host_table.h"

CLOOMRUN_EnumComboboxControl::CLOOMRUN_EnumComboboxControl(JNIEnv* host_table) : CLOOMRUN_DynamicControl(host_table) {
    set_window_class(u"ComboBox");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_EnumComboboxControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_EnumComboboxControl>(host_table);
}

const char16_t* CLOOMRUN_EnumComboboxControl::GetTypeName() { return u"Integer Enum Combobox"; }

// The generic getters give nothing useful here; the integer is read and written through
// value_binding_.
HostValue CLOOMRUN_EnumComboboxControl::GetBoundValue() { return zero_value(); }

jobject CLOOMRUN_EnumComboboxControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_EnumComboboxControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    ChangeExStyle(WS_EX_RIGHT, 0);
    entries_ = children_of(GetProp(widget_item(), VL_PROPERTIES, VL_VALUE));
    return true;
}

bool CLOOMRUN_EnumComboboxControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    // Drawing is off while the list is filled, so it is not repainted for each text; it must be
    // switched on again below.
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    for (ItemHandle entry : entries_) {
        std::u16string text;
        if (ItemHandle binding = GetProp(entry, VL_CHOICE_TEXT, VL_NEXT)) {
            const char16_t* found = loomrun_get_string(host_table(), host_object(), binding);
            if (found != nullptr) text = found;
            check_widget_exception(this, window_class(), u"Create Enum Combobox Exception");
        }
        // An entry without a text is added as an empty line instead of being left out, which keeps
        // later positions in step with entries_. The list copies the text, so the local string may
        // go.
        SendMessageW(window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    return true;
}

// Leaving the list validates it, since it has no focus handling of its own.
LRESULT CLOOMRUN_EnumComboboxControl::OnCommand(WPARAM wparam, HWND) {
    switch (HIWORD(wparam)) {
    case CBN_SELCHANGE: StoreToHost(); break;
    case CBN_KILLFOCUS: Validate(); break;
    default: break;
    }
    return 0;
}

// The first choice whose value is the host's is selected.
bool CLOOMRUN_EnumComboboxControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    const int32_t value = loomrun_get_integer(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Get value for update Enum Combobox exception");
    // Stays -1 when no choice fits. For choices 10, 20, 20 and a host value of 20 the position is
    // 1; for 30 it stays -1.
    int position = -1;
    for (int index = 0; position < 0 && index < static_cast<int>(entries_.size()); ++index) {
        ItemHandle binding = GetProp(entries_[static_cast<std::size_t>(index)], VL_CHOICE_VALUE, VL_NEXT);
        // A choice without a value cannot match, but its position still counts.
        if (binding == nullptr) continue;
        const int32_t choice = loomrun_get_integer(host_table(), host_object(), binding);
        check_widget_exception(this, window_class(), u"Update Enum Combobox Exception");
        if (choice == value) position = index;
    }
    // Position -1 clears the selection. Selecting by message sends no CBN_SELCHANGE, so an update
    // does not come back as a store.
    SendMessageW(window(), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    return true;
}

void CLOOMRUN_EnumComboboxControl::StoreToHost() {
    // Gives -1 when nothing is selected.
    const auto position = static_cast<int>(SendMessageW(window(), CB_GETCURSEL, 0, 0));
    // This is what the host receives when nothing is selected or the choice has no value of its
    // own.
    int32_t value = -1;
    ItemHandle binding = position >= 0 && position < static_cast<int>(entries_.size())
                             ? GetProp(entries_[static_cast<std::size_t>(position)], VL_CHOICE_VALUE, VL_NEXT)
                             : nullptr;
    if (binding != nullptr) {
        value = loomrun_get_integer(host_table(), host_object(), binding);
        check_widget_exception(this, window_class(), u"Enum Combobox Exception (set value)");
    }
    loomrun_set_integer(host_table(), host_object(), value_binding_, value);
    check_widget_exception(this, window_class(), u"Enum Combobox Exception (set value)");
    // The old value is not compared, so each change of selection refreshes the form, even when two
    // choices share one value.
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
}
