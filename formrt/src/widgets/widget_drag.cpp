/*
 * Reads a widget's drag and drop settings and runs its handlers. Each setting is looked up at the
 * moment of use through DragProp, which takes the entry of dynamic_item_ when that is bound to the
 * host and the one of drag_item_ otherwise. The event methods pass their action list to
 * RunEventProcedure, which gives 0 when the list is missing or empty.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/DragDropControl.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

namespace {

constexpr int32_t default_threshold = 5;

}  // namespace

ItemHandle CLOOMRUN_AbstractWidget::DragProp(PropertySign sign) const {
    return SelectProp(drag_item_, dynamic_item_, sign);
}

// Without the condition no drag starts and no drop is taken.
bool CLOOMRUN_AbstractWidget::CanDrag() {
    ItemHandle condition = DragProp(VL_CAN_DRAG);
    // The null test is needed because EvaluateCondition takes a missing condition as true.
    return condition != nullptr && EvaluateCondition(condition);
}

bool CLOOMRUN_AbstractWidget::CanDrop() {
    ItemHandle condition = DragProp(VL_CAN_DROP);
    return condition != nullptr && EvaluateCondition(condition);
}

// A failed threshold leaves what the binding answered.
void CLOOMRUN_AbstractWidget::BeginDrag(POINT point) {
    // There is no null test here, so without this condition at_once is true.
    const bool at_once = EvaluateCondition(DragProp(VL_DRAG_AT_ONCE));
    int32_t threshold = default_threshold;
    // The default of 5 stays in force unless the setting has a value chain under VL_NEXT.
    if (ItemHandle chain = GetProp(DragProp(VL_DRAG_THRESHOLD), VL_NEXT)) {
        threshold = loomrun_get_integer(host_table_, host_object_, chain);
        check_widget_exception(this, window_class_, u"Drag and Drop Exception (threshold)");
    }
    CLOOMRUN_DragDropControl& drag = loomrun_drag_drop();
    drag.SetHostTable(host_table_);
    drag.Start(this, point, at_once, threshold);
}

int CLOOMRUN_AbstractWidget::OnDragStart() { return RunEventProcedure(DragProp(VL_ON_DRAG_START)); }

int CLOOMRUN_AbstractWidget::OnDrop() { return RunEventProcedure(DragProp(VL_ON_DROP)); }

int CLOOMRUN_AbstractWidget::OnDragEnter() { return RunEventProcedure(DragProp(VL_ON_DRAG_ENTER)); }

int CLOOMRUN_AbstractWidget::OnDragLeave() { return RunEventProcedure(DragProp(VL_ON_DRAG_LEAVE)); }

int CLOOMRUN_AbstractWidget::OnDragOver() { return RunEventProcedure(DragProp(VL_ON_DRAG_OVER)); }

HostObject CLOOMRUN_AbstractWidget::GetDragObject() {
    ItemHandle chain = GetProp(DragProp(VL_DRAG_OBJECT), VL_NEXT);
    if (chain == nullptr) return nullptr;
    const jobject object = loomrun_get_eif_field_value(host_table_, host_object_, chain).l;
    // A failed read is reported, and what the read gave is still returned.
    check_widget_exception(this, window_class_, u"Drag and Drop Exception (drag object)");
    return object;
}

void CLOOMRUN_AbstractWidget::OnDragBegun(HostObject) {}

void CLOOMRUN_AbstractWidget::OnDragEnd() {}
