/*
 * Drives a Windows progress bar from host values. ReadProperties finds the range bindings, and
 * UpdateFromHost then sends the range, the step and the position to the window in that order.
 * Nothing here writes to the host.
 */
#include "loomrun/widgets/ProgressControl.h"

#include "loomrun/widgets/control_signs.h"

#include "forms/form_assertions.h"

#include <commctrl.h>

CLOOMRUN_ProgressControl::CLOOMRUN_ProgressControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    set_window_class(u"msctls_progress32");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_ProgressControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_ProgressControl>(host_table);
}

const char16_t* CLOOMRUN_ProgressControl::GetTypeName() { return u"Progress bar"; }

jobject CLOOMRUN_ProgressControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_ProgressControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    range_ = read_range_bindings(*this, VL_PROGRESS);
    // A lacking bound is reported but does not fail the reading; UpdateFromHost then skips the
    // range and still shows the value.
    if (range_.minimum == nullptr) form_assertion(host_table(), "Progress range missed (min)");
    if (range_.maximum == nullptr) form_assertion(host_table(), "Progress range missed (max)");
    return true;
}

// A missing or empty range leaves the control's range as it was. The range message takes the
// low 16 bits of each bound.
bool CLOOMRUN_ProgressControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    // A fixed range is sent on the first update only, a dynamic one on every update.
    if ((first_update_ || range_.dynamic) && range_.minimum != nullptr && range_.maximum != nullptr) {
        const RangeBounds bounds = read_range_bounds(*this, range_, u"Progress Control Exception (update - RangeMax)",
                                                     u"Progress Control Exception (update - RangeMin)");
        // Equal bounds such as 5 and 5 are accepted; 5 as minimum with 3 as maximum is reported.
        if (bounds.maximum < bounds.minimum) {
            form_assertion(host_table(), "Progress range is empty");
        } else {
            SendMessageW(window(), PBM_SETRANGE, 0,
                         MAKELPARAM(static_cast<WORD>(bounds.minimum), static_cast<WORD>(bounds.maximum)));
            SendMessageW(window(), PBM_SETSTEP, 1, 0);
        }
    }
    const int32_t value = read_bound_integer(*this, value_binding_, u"Progress Control Exception (update - Value)");
    // The position goes after the range because the bar limits it to the range it has at that
    // moment.
    SendMessageW(window(), PBM_SETPOS, static_cast<WPARAM>(value), 0);
    first_update_ = false;
    return true;
}
