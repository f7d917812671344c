/*
 * Evaluates the conditions and runs the action lists attached to a widget's events.
 * RunEventProcedure runs a list through RunActionList, which comes back to itself through RunLoop
 * and RunIf for nested lists. A failed host call leaves its exception pending and throws
 * CWidgetException, which unwinds to the outermost list; there a rescue may clear the failure and
 * have the list run again, and otherwise it is reported. CRetryException travels the same way from
 * a retry action up to the rescue being run.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/forms/AbstractContainer.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "widget_exceptions.h"

namespace {

template <typename Visit>
void for_each_child(ItemHandle item, Visit visit) {
    // Position 0 ends the walk. The callers rule out a null item beforehand, and a visitor can end
    // the walk early only by throwing.
    for (ItemPosition position = vlf_get_first_prop_position(item); position != 0;
         position = vlf_get_next_prop_position(item, position))
        visit(vlf_item_by_position(item, position));
}

bool has_children(ItemHandle item) { return item != nullptr && vlf_get_children_count(item) > 0; }

}  // namespace

void report_widget_exception(CLOOMRUN_AbstractWidget* widget, const CWidgetException& failure) {
    const WideText context(utf8_to_wide(failure.context()));
    check_widget_exception(widget, widget->window_class(), context.get());
}

bool CLOOMRUN_AbstractWidget::CheckCondition(PropertySign sign) {
    return EvaluateCondition(GetProp(widget_item_, VL_EVENTS, VL_CONDITIONS, sign));
}

// A failed condition counts as true once it is reported.
bool CLOOMRUN_AbstractWidget::EvaluateCondition(ItemHandle condition) {
    // A missing condition restricts nothing; a caller that wants the opposite tests for null
    // first, as CanDrag does.
    if (condition == nullptr) return true;
    try {
        return EvaluateConditionItems(condition);
    } catch (const CWidgetException& failure) {
        report_widget_exception(this, failure);
        return true;
    }
}

// AND stops at the first false chain, OR at the first true one.
bool CLOOMRUN_AbstractWidget::EvaluateConditionItems(ItemHandle condition) {
    if (condition == nullptr) return true;
    bool any_of = false;
    bool result = true;
    bool first = true;
    for_each_child(condition, [&](ItemHandle child) {
        const PropertySign sign = vlf_get_item_sign(child);
        // The switch to OR counts only as the very first child; even a marker ahead of it ends
        // that chance.
        if (first && sign == VL_OR_SWITCH) {
            first = false;
            any_of = GetPropBoo(child);
            return;
        }
        first = false;
        if (!result || sign == VL_MARKER || sign == VL_DYNAMIC) return;
        const bool value = loomrun_get_boolean(host_table_, host_object_, child) != 0;
        if (loomrun_has_exception()) throw CWidgetException("Exception (boolean call)");
        // For OR, result holds the negated answer, so in both modes false means the outcome is
        // settled and later chains are not sent to the host. OR over false, true, x takes result
        // through true and false, skips x and answers true. With no chains at all, AND gives true
        // and OR gives false.
        result = any_of ? !value : value;
    });
    return any_of ? !result : result;
}

int CLOOMRUN_AbstractWidget::RunEvent(PropertySign group, PropertySign event) {
    return RunEventProcedure(GetProp(widget_item_, VL_EVENTS, group, event));
}

// A retry outside a rescue ends the list.
int CLOOMRUN_AbstractWidget::RunEventProcedure(ItemHandle action_list) {
    if (!has_children(action_list)) return 0;
    WaitCursor wait;
    for (;;) {
        try {
            return RunActionList(action_list);
        } catch (CRetryException&) {
            return 0;
        } catch (const CWidgetException& failure) {
            ItemHandle rescue = FindRescue(action_list);
            if (rescue != nullptr && loomrun_is_call_exception()) {
                // Cleared before the rescue runs, since RunActionList would otherwise take the old
                // exception for a failure of the rescue's first call.
                loomrun_clear_exception();
                // A retry runs the whole list again from its first action, with no limit on the
                // number of rounds.
                if (RunRescue(rescue)) continue;
                // Reporting does nothing unless an exception is pending, so the one cleared above
                // is replaced by this text.
                loomrun_set_exception(host_table_, "Abnormal return");
            }
            report_widget_exception(this, failure);
            return 0;
        }
    }
}

int CLOOMRUN_AbstractWidget::RunActionList(ItemHandle action_list) {
    if (!has_children(action_list)) return 0;
    // Plain host calls leave this value alone. It comes from the last loop, IF or focus action,
    // and an IF whose chosen branch is missing or empty gives 0.
    int result = 1;
    for_each_child(action_list, [&](ItemHandle action) {
        switch (vlf_get_item_sign(action)) {
        case VL_LOOP:
            result = RunLoop(action);
            break;
        case VL_IF:
            result = RunIf(action);
            break;
        case VL_MARKER:
        case VL_COMMENT:
        case VL_RESCUE:
        case VL_DYNAMIC:
            break;
        case VL_RETRY:
            throw CRetryException();
        case VL_SET_FOCUS:
            result = RunSetFocus(action);
            break;
        default:
            loomrun_eif_call_proc(host_table_, host_object_, action);
            if (loomrun_has_exception()) throw CWidgetException("Exception (call)");
        }
    });
    return result;
}

int CLOOMRUN_AbstractWidget::RunLoop(ItemHandle action) {
    // The result is that of the initial part, which runs once before the first test. Loop and IF
    // conditions use EvaluateConditionItems, so a failure reaches the list's rescue instead of
    // counting as true. A missing UNTIL is true, and the body then never runs.
    const int result = RunActionList(GetProp(action, VL_LOOP_FROM));
    while (!EvaluateConditionItems(GetProp(action, VL_LOOP_UNTIL))) RunActionList(GetProp(action, VL_LOOP_BODY));
    return result;
}

int CLOOMRUN_AbstractWidget::RunIf(ItemHandle action) {
    const bool condition = EvaluateConditionItems(GetProp(action, VL_IF_CONDITION));
    return RunActionList(GetProp(action, condition ? VL_IF_THEN : VL_IF_ELSE));
}

int CLOOMRUN_AbstractWidget::RunSetFocus(ItemHandle action) {
    const int number = loomrun_get_integer(host_table_, host_object_, GetProp(action, VL_FOCUS_TARGET, VL_NEXT));
    // Reported on the spot and not thrown, so a failure to read the number does not start the
    // list's rescue.
    check_widget_exception(this, window_class_, u"Set Focus Exception (widget number)");
    CLOOMRUN_AbstractContainer* container = GetContainer();
    // Widget numbers start at 1 and children at 0, so number 1 means child(0). A number out of
    // range moves no focus, yet the action still gives 1.
    if (container != nullptr && number >= 1 && number <= container->child_count()) {
        HWND target = container->child(number - 1)->window();
        if (GetFocus() != target) SetFocus(target);
    }
    return 1;
}

ItemHandle CLOOMRUN_AbstractWidget::FindRescue(ItemHandle action_list) {
    ItemHandle last = nullptr;
    for_each_child(action_list, [&](ItemHandle action) { last = action; });
    // A rescue counts only as the last item of the list; elsewhere RunActionList just passes over
    // it.
    return last != nullptr && vlf_get_item_sign(last) == VL_RESCUE ? last : nullptr;
}

bool CLOOMRUN_AbstractWidget::RunRescue(ItemHandle rescue_list) {
    WaitCursor wait;
    try {
        RunActionList(rescue_list);
        // The end of the list was reached without a retry, so the original failure stands.
        return false;
    } catch (CRetryException&) {
        return true;
    } catch (const CWidgetException& failure) {
        report_widget_exception(this, failure);
        return false;
    }
}
