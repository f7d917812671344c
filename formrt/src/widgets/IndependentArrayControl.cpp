/*
 * Links the selected row of a list-like control with an index or array in the host object.
 * ReadSelectionBinding has to run first, as both directions depend on the binding it finds.
 * Storing writes the selection and, if that changed something, updates the whole form; reading
 * only fills stored_index_ and leaves showing it to the caller.
 */
#include "loomrun/widgets/IndependentArrayControl.h"

#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"
#include "interface/host_frame.h"
#include "selection_index.h"

#include <utility>

CLOOMRUN_IndependentArrayControl::CLOOMRUN_IndependentArrayControl(JNIEnv* host_table, int32_t array_group_sign)
    : CLOOMRUN_IndependentControl(host_table), array_group_sign_(array_group_sign) {}

void CLOOMRUN_IndependentArrayControl::ReadSelectionBinding() {
    selection_index_binding_ = GetProp(widget_item(), VL_PROPERTIES, array_group_sign_, VL_SELECTION_INDEX, VL_NEXT);
    ItemHandle bound = GetProp(dynamic_item(), VL_DYNAMIC_COMBO_INDEX);
    // A dynamic binding takes precedence over the static one read above.
    if (GetProp(bound, VL_DYNAMIC) != nullptr) selection_index_binding_ = GetProp(bound, VL_NEXT);
}

int32_t CLOOMRUN_IndependentArrayControl::GetSelItems() { return -1; }

// The host learns of a change at once, whatever the change counter says. Only an Eiffel host's
// array takes several rows; a Java host's is left alone.
bool CLOOMRUN_IndependentArrayControl::StoreSelectionToHost() {
    const HostFrame frame(host_table());
    bool changed = false;
    if (multi_select_) {
        GetSelItems();
        // The rows are taken from multi_selection_, not from the return value above, and the
        // exchange empties it for the next call.
        const std::vector<int32_t> selected = std::exchange(multi_selection_, {});
        if (is_index_source(*this, selection_index_binding_) && is_eiffel_host(host_table())) {
            if (const jobject selection = selection_array(*this, selection_index_binding_); selection != nullptr) {
                fill_by_from_c(host_table(), selection, selected);
                // A filled array counts as a change without comparing it with the old rows.
                changed = true;
            }
        }
    } else if (is_index_source(*this, selection_index_binding_)) {
        changed = store_selection(*this, selection_index_binding_, lower_bound_, GetCurSel(), stored_index_);
    }
    if (!changed) return false;
    // The form is updated after the host has the new selection, with this control named as the
    // cause.
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    return true;
}

// False means that no index is bound, and stored_index_ keeps its value.
bool CLOOMRUN_IndependentArrayControl::ReadSelectionFromHost() {
    if (!is_index_source(*this, selection_index_binding_)) return false;
    stored_index_ = host_selection(*this, selection_index_binding_, lower_bound_, item_count_);
    return true;
}
