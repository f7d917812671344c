/*
 * Ties a list-like window to an array in the host: the items are copied into the window, and the
 * user's choice goes back as an index, a set of indices or the item itself. Filling comes first,
 * because AddTexts and AddIntegers record the length and lower bound that the selection methods
 * pass on later. A current selection of -1 means that nothing is chosen. StoreSelectionToHost
 * carries a choice to the host and then has the form refresh, while ReadSelectionFromHost works
 * the other way and leaves its answer in stored_index_.
 */
#include "loomrun/widgets/ArrayControl.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"
#include "selection_index.h"

#include <cstdint>
#include <string>
#include <utility>

CLOOMRUN_ArrayControl::CLOOMRUN_ArrayControl(JNIEnv* host_table, int32_t array_group_sign)
    : CLOOMRUN_EditableControl(host_table), array_group_sign_(array_group_sign) {}

bool CLOOMRUN_ArrayControl::ReadProperties() {
    if (!CLOOMRUN_EditableControl::ReadProperties()) return false;
    // The static bindings are read before ReadSelectionBinding so that a dynamic entry can replace
    // them. Either may stay null, which leaves that side of the selection unbound.
    ItemHandle group = GetProp(widget_item(), VL_PROPERTIES, array_group_sign_);
    selection_index_binding_ = GetProp(group, VL_SELECTION_INDEX, VL_NEXT);
    selected_item_binding_ = GetProp(group, VL_SELECTED_ITEM, VL_NEXT);
    ReadSelectionBinding();
    multi_select_ = IsMultiSelect(style());
    stored_index_ = -1;
    return true;
}

void CLOOMRUN_ArrayControl::ReadSelectionBinding() {
    ApplySelectionOverrides(VL_DYNAMIC_COMBO_INDEX, VL_DYNAMIC_COMBO_ITEM);
}

// An entry counts only if it carries VL_DYNAMIC; without it the earlier binding stays in force.
// Index and item are decided separately, so one can be dynamic while the other is static.
void CLOOMRUN_ArrayControl::ApplySelectionOverrides(PropertySign index_sign, PropertySign item_sign) {
    ItemHandle index = GetProp(dynamic_item(), index_sign);
    if (GetProp(index, VL_DYNAMIC) != nullptr) selection_index_binding_ = GetProp(index, VL_NEXT);
    ItemHandle item = GetProp(dynamic_item(), item_sign);
    if (GetProp(item, VL_DYNAMIC) != nullptr) selected_item_binding_ = GetProp(item, VL_NEXT);
}

// This version collects nothing. StoreSelectionToHost ignores the result and takes the indices
// from multi_selection_, so an override has to leave them there.
int32_t CLOOMRUN_ArrayControl::GetSelItems() { return -1; }

jobject CLOOMRUN_ArrayControl::ReadArray(const char16_t* context) {
    const jobject array = loomrun_get_eif_field_value(host_table(), host_object(), value_binding_).l;
    check_widget_exception(this, window_class(), context);
    return array;
}

void CLOOMRUN_ArrayControl::TakeArrayShape(jobject array) {
    item_count_ = host_array_length(host_table(), array);
    lower_bound_ = host_array_lower(host_table(), array);
}

// A null array gives false and adds nothing; item_count_ and lower_bound_ then keep the values of
// the previous fill.
bool CLOOMRUN_ArrayControl::AddTexts(const char16_t* context, UINT add_message, const char16_t* null_text) {
    const jobject array = ReadArray(context);
    if (array == nullptr) return false;
    TakeArrayShape(array);
    for (int32_t position = 0; position < item_count_; ++position) {
        // A frame for each item releases its local references at once, so they do not pile up over
        // a long array.
        const HostFrame item_frame(host_table());
        const std::u16string text =
            host_item_text(host_table(), host_array_item(host_table(), array, position)).value_or(null_text);
        check_widget_exception(this, window_class(), context);
        SendMessageW(window(), add_message, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return true;
}

bool CLOOMRUN_ArrayControl::AddIntegers(const char16_t* context, UINT add_message) {
    const jobject array = ReadArray(context);
    if (array == nullptr) return false;
    TakeArrayShape(array);
    for (const int32_t value : host_int_items(host_table(), array)) {
        const std::string text = std::to_string(value);
        // Decimal digits and the minus sign are ASCII, so widening the text char by char gives
        // correct UTF-16.
        const std::u16string shown(text.begin(), text.end());
        SendMessageW(window(), add_message, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    return true;
}

// The result is the zero value when nothing is selected or the array is null. The unit and line
// serve only the assertion's text. An object result is a local reference, so the caller's host
// frame must outlive its use.
HostValue CLOOMRUN_ArrayControl::CurrentItem(const char16_t* context, const char* unit, int line, bool integer) {
    HostValue value = zero_value();
    const int32_t current = GetCurSel();
    if (current == -1) return value;
    // The position is remembered even if the array then turns out to be null. It counts from 0, so
    // lower_bound_ plays no part in fetching the item.
    stored_index_ = current;
    const jobject array = ReadArray(context);
    if (array == nullptr) {
        describe_host_exception(host_table());
        assertion_failed_text("Array object is Void", unit, line);
        return value;
    }
    if (integer) {
        value.i = host_int_item(host_table(), array, current).value_or(0);
    } else {
        value.l = host_array_item(host_table(), array, current);
    }
    return value;
}

bool CLOOMRUN_ArrayControl::HasIndexSource() { return is_index_source(*this, selection_index_binding_); }

void CLOOMRUN_ArrayControl::StartFormUpdate() {
    // A nonzero change counter holds the refresh back; the host has its new value by then all the
    // same.
    if (change_counter() != 0) return;
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
}

bool CLOOMRUN_ArrayControl::StoreSelectionToHost() {
    const HostFrame frame(host_table());
    bool changed = false;
    if (multi_select_) {
        GetSelItems();
        // Taking the vector out leaves multi_selection_ empty, so the next call does not start
        // with the indices of this one.
        std::vector<int32_t> selected = std::exchange(multi_selection_, {});
        if (HasIndexSource()) StoreMultipleSelection(std::move(selected), changed);
    } else {
        if (HasIndexSource())
            changed = store_selection(*this, selection_index_binding_, lower_bound_, GetCurSel(), stored_index_);
        // A bound item is written without comparing it with the old one, so this path reports a
        // change each time.
        if (selected_item_binding_ != nullptr) {
            loomrun_set_field_value(host_table(), host_object(), selected_item_binding_, GetSelectedItem());
            check_widget_exception(this, window_class(),
                                   u"Array Control Exception (update selection - current selection)");
            changed = true;
        }
    }
    if (changed) StartFormUpdate();
    return changed;
}

// An Eiffel host's array takes the indices through its own from_c; a Java host's array is
// replaced when its length differs, then filled.
void CLOOMRUN_ArrayControl::StoreMultipleSelection(std::vector<int32_t> selected, bool& changed) {
    const auto count = static_cast<jint>(selected.size());
    jobject selection = selection_array(*this, selection_index_binding_);
    if (is_eiffel_host(host_table())) {
        if (selection == nullptr) return;
        fill_by_from_c(host_table(), selection, selected);
        changed = true;
        return;
    }
    // With three elements in the host and two selected, a new array of two is assigned to the
    // field and then filled. With two in the host, the same array is filled in place and the field
    // is left alone.
    if (host_array_length(host_table(), selection) != count) {
        changed = true;
        selection = host_table()->NewIntArray(count);
        if (host_table()->ExceptionCheck() || selection == nullptr)
            fail_selection_write(host_table(), "newMultiselectionArray");
        HostValue value = zero_value();
        value.l = selection;
        loomrun_set_field_value(host_table(), host_object(), selection_index_binding_, value);
        check_widget_exception(this, window_class(),
                               u"Array Control Exception\n(failed to assign a new selected indexes)");
    }
    // An empty selection has nothing to copy. It still counts as a change if the host's array had
    // elements, since an empty one has just replaced it.
    if (count == 0) return;
    host_table()->SetIntArrayRegion(static_cast<jintArray>(selection), 0, count, selected.data());
    if (host_table()->ExceptionCheck()) fail_selection_write(host_table(), "setMultiselectionArray");
    changed = true;
}

// Any index the host gives counts as its selection; one outside the array selects nothing.
bool CLOOMRUN_ArrayControl::ReadSelectionFromHost() {
    bool supplied = false;
    if (HasIndexSource()) {
        // The bounds come from the last fill, so the array must have been read before this call.
        stored_index_ = host_selection(*this, selection_index_binding_, lower_bound_, item_count_);
        supplied = true;
    }
    if (selected_item_binding_ != nullptr) {
        const HostFrame frame(host_table());
        // The item itself is dropped. What can remain is the position: an override built on
        // CurrentItem puts the window's current selection, if there is one, into stored_index_.
        GetSelectedItem();
        supplied = true;
    }
    return supplied;
}
