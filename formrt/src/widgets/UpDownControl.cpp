/*
 * Keeps the position of an up-down control and an integer bound in the host equal in both
 * directions. Reading the properties finds the range bindings and sets the style bits; an update
 * from the host then sends the control its range and its position. A scroll takes the other way:
 * the new position goes to the host and the form is updated from there. The last exchanged
 * position stays in value_, which both directions write and which lets a scroll without a change
 * end early.
 */
#include "loomrun/widgets/UpDownControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"

#include "forms/form_assertions.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Both range messages and scroll words carry 16-bit signed numbers, so the bounds and the distance
// between them must not pass this limit.
constexpr int32_t largest_position = 32767;
constexpr WORD first_lower = 0;
constexpr WORD first_upper = 100;

// UDM_SETRANGE wants the upper bound in the low word and the lower one in the high word. A
// negative bound keeps its bits in the cast: -5 travels as 0xFFFB.
LPARAM range_word(int32_t lower, int32_t upper) {
    return MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower));
}

}  // namespace

CLOOMRUN_UpDownControl::CLOOMRUN_UpDownControl(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) {
    set_window_class(u"msctls_updown32");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_UpDownControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_UpDownControl>(host_table);
}

const char16_t* CLOOMRUN_UpDownControl::GetTypeName() { return u"UpDown"; }

// An up-down is always a tab stop; aligned to a side it takes the window before it as buddy.
bool CLOOMRUN_UpDownControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    range_ = read_range_bindings(*this, VL_UP_DOWN);
    ChangeStyle(0, WS_TABSTOP);
    if ((style() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) != 0) ChangeStyle(0, UDS_AUTOBUDDY);
    return true;
}

// Without range bindings the range stays 0 to 100; an empty one is refused.
bool CLOOMRUN_UpDownControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    if (first_update_) SendMessageW(window(), UDM_SETRANGE, 0, range_word(first_lower, first_upper));
    // Later updates read the bounds again only for a dynamic range, and one bound without the
    // other is ignored.
    if ((first_update_ || range_.dynamic) && range_.minimum != nullptr && range_.maximum != nullptr) {
        RangeBounds bounds = read_range_bounds(*this, range_, u"Up Down Control Exception (update - RangeMax)",
                                               u"Up Down Control Exception (update - RangeMin)");
        if (bounds.maximum <= bounds.minimum) {
            form_assertion(host_table(), "UpDown range is empty");
        } else {
            bounds.maximum = std::min(bounds.maximum, largest_position);
            bounds.minimum = std::max(bounds.minimum, -largest_position);
            // The span is limited as well as the ends: -30000 to 30000 passes both clamps, but
            // spans 60000, so the maximum drops to 2767.
            if (bounds.maximum - bounds.minimum > largest_position) bounds.maximum = bounds.minimum + largest_position;
            SendMessageW(window(), UDM_SETRANGE, 0, range_word(bounds.minimum, bounds.maximum));
        }
    }
    // The position follows the range because the control holds a position within the range it has
    // at that moment.
    value_ = read_bound_integer(*this, value_binding_, u"Up Down Control Exception (update - Value)");
    SendMessageW(window(), UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(value_), 0));
    first_update_ = false;
    return true;
}

// The position is the high word of the scroll word, whatever the scroll code.
LRESULT CLOOMRUN_UpDownControl::OnScroll(WPARAM wparam, HWND) {
    // The signed cast turns 0xFFFF into -1; unsigned, it would never equal a negative value_.
    const auto position = static_cast<int16_t>(HIWORD(wparam));
    if (position == value_) return 0;
    SetFocus(window());
    value_ = position;
    loomrun_set_integer(host_table(), host_object(), value_binding_, value_);
    check_widget_exception(this, window_class(), u"Up Down Control Exception (OnScroll - set value)");
    if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    return 0;
}
