/*
 * Keeps a Windows track bar and a bound host integer in step. ReadProperties finds the bindings
 * for the range and the selection, and UpdateFromHost sends range, selection and position to the
 * window. OnScroll goes the other way: it stores a changed position, runs the click event and
 * updates the form. Both share value_, the number last read from the host.
 */
#include "loomrun/widgets/TrackbarControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/form_assertions.h"

#include <commctrl.h>

namespace {

// Scroll words from TB_LINEUP to TB_ENDTRACK with nothing in the high word; the thumb's codes
// carry its position there and are passed over.
constexpr WPARAM last_plain_scroll = 8;
// A page step is a tenth of the range: 0 to 250 gives 25.
constexpr int page_parts = 10;

}  // namespace

CLOOMRUN_TrackbarControl::CLOOMRUN_TrackbarControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    set_window_class(u"msctls_trackbar32");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_TrackbarControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_TrackbarControl>(host_table);
}

const char16_t* CLOOMRUN_TrackbarControl::GetTypeName() { return u"Track bar"; }

bool CLOOMRUN_TrackbarControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    range_ = read_range_bindings(*this, VL_TRACKBAR);
    // A lacking bound is only reported; the update then leaves the control's range alone.
    if (range_.minimum == nullptr) form_assertion(host_table(), "Trackbar range missed (min)");
    if (range_.maximum == nullptr) form_assertion(host_table(), "Trackbar range missed (max)");
    ItemHandle selection = GetProp(widget_item(), VL_PROPERTIES, VL_TRACKBAR, VL_SELECTION);
    selection_start_ = GetProp(selection, VL_MINIMUM, VL_NEXT);
    selection_end_ = GetProp(selection, VL_MAXIMUM, VL_NEXT);
    // One dynamic bound is enough to have both selection bounds sent again on every update.
    selection_is_dynamic_ = is_bound_chain(selection_start_) || is_bound_chain(selection_end_);
    return true;
}

// A missing selection bound takes the range bound read in the same update, or 0.
bool CLOOMRUN_TrackbarControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    RangeBounds bounds;
    if ((first_update_ || range_.dynamic) && range_.minimum != nullptr && range_.maximum != nullptr) {
        bounds = read_range_bounds(*this, range_, u"Track Bar Control Exception (update - RangeMax)",
                                   u"Track Bar Control Exception (update - RangeMin)");
        if (bounds.maximum < bounds.minimum) {
            form_assertion(host_table(), "Trackbar range is empty");
        } else {
            // The first message does not redraw and the second does, so the bar is drawn once with
            // both bounds in place.
            SendMessageW(window(), TBM_SETRANGEMAX, FALSE, bounds.maximum);
            SendMessageW(window(), TBM_SETRANGEMIN, TRUE, bounds.minimum);
            SendMessageW(window(), TBM_SETPAGESIZE, 0, (bounds.maximum - bounds.minimum) / page_parts);
        }
    }
    if (first_update_ || selection_is_dynamic_) {
        if (selection_start_ != nullptr) {
            bounds.minimum = read_bound_integer(*this, selection_start_,
                                                u"Track Bar Control Exception (update - Selection From)");
        }
        if (selection_end_ != nullptr) {
            bounds.maximum =
                read_bound_integer(*this, selection_end_, u"Track Bar Control Exception (update - Selection To)");
        }
        // Here too only the second message redraws.
        SendMessageW(window(), TBM_SETSELSTART, FALSE, bounds.minimum);
        SendMessageW(window(), TBM_SETSELEND, TRUE, bounds.maximum);
    }
    // The value is kept so that OnScroll can tell a real move from a notice without one.
    value_ = read_bound_integer(*this, value_binding_, u"Track Bar Control Exception (update - Value)");
    SendMessageW(window(), TBM_SETPOS, TRUE, value_);
    first_update_ = false;
    return true;
}

LRESULT CLOOMRUN_TrackbarControl::OnScroll(WPARAM wparam, HWND) {
    // Dragging to 20 sends TB_THUMBTRACK, 5, with 20 in the high word: 1310725, which is above 8.
    // The TB_ENDTRACK that closes the drag is plain 8 and passes, so the host is written when the
    // thumb is let go.
    if (wparam > last_plain_scroll) return 0;
    const auto position = static_cast<int32_t>(SendMessageW(window(), TBM_GETPOS, 0, 0));
    // Without this test, TB_ENDTRACK would store the value and run the event again even when
    // nothing moved.
    if (position == value_) return 0;
    loomrun_set_integer(host_table(), host_object(), value_binding_, position);
    check_widget_exception(this, window_class(), u"Track Bar Control Exception (OnScroll - set value)");
    // The event runs after the value is stored and before the form is updated, so its handler
    // finds the new position and the form shows what the handler changed.
    RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    return 0;
}
