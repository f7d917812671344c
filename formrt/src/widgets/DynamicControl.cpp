/*
 * Finds the host value a control is bound to and reads it on request. ReadProperties must succeed
 * first, because both getters follow the value_binding_ it leaves behind.
 */
#include "loomrun/widgets/DynamicControl.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"

// A bound value override takes the place of the stored binding.
bool CLOOMRUN_DynamicControl::ReadProperties() {
    if (!CLOOMRUN_CommonControl::ReadProperties()) return false;
    value_binding_ = GetProp(SelectProp(widget_item(), dynamic_item(), VL_VALUE), VL_NEXT);
    if (value_binding_ == nullptr) {
        describe_host_exception(host_table());
        assertion_failed("Widgets", 1132);
        return false;
    }
    // A binding is a chain of links, and the kind of the value is that of the last one: for a
    // chain of three, the first two only lead to the third.
    ItemHandle last = value_binding_;
    while (ItemHandle next = GetProp(last, VL_NEXT)) last = next;
    const char kind_letter = GetPropChar(GetProp(last, VL_KIND), 0);
    set_value_kind_letter(kind_letter);
    if (kind_letter == 0) {
        describe_host_exception(host_table());
        assertion_failed("Widgets", 1142);
    }
    return true;
}

HostValue CLOOMRUN_DynamicControl::GetBoundValue() {
    return loomrun_get_eif_field_value(host_table(), host_object(), value_binding_);
}

jobject CLOOMRUN_DynamicControl::GetBoundReference() {
    // Only the reference member of the value is handed on.
    return loomrun_get_eif_reference_value(host_table(), host_object(), value_binding_).l;
}
