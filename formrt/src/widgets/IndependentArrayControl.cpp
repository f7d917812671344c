#include "loomrun/widgets/IndependentArrayControl.h"

#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "selection_index.h"

CLOOMRUN_IndependentArrayControl::CLOOMRUN_IndependentArrayControl(JNIEnv* host_table, int32_t array_group_sign)
    : CLOOMRUN_IndependentControl(host_table), array_group_sign_(array_group_sign) {}

void CLOOMRUN_IndependentArrayControl::ReadSelectionBinding() {
    selection_index_binding_ = GetProp(widget_item(), VL_PROPERTIES, array_group_sign_, VL_SELECTION_INDEX, VL_NEXT);
    ItemHandle bound = GetProp(dynamic_item(), VL_DYNAMIC_COMBO_INDEX);
    if (GetProp(bound, VL_DYNAMIC) != nullptr) selection_index_binding_ = GetProp(bound, VL_NEXT);
}

// The host learns of a change at once, whatever the change counter says.
bool CLOOMRUN_IndependentArrayControl::StoreSelectionToHost() {
    if (!is_index_source(*this, selection_index_binding_)) return false;
    if (!store_selection(*this, selection_index_binding_, lower_bound_, GetCurSel(), stored_index_)) return false;
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    return true;
}

bool CLOOMRUN_IndependentArrayControl::ReadSelectionFromHost() {
    if (!is_index_source(*this, selection_index_binding_)) return false;
    stored_index_ = host_selection(*this, selection_index_binding_, lower_bound_, item_count_);
    return true;
}
