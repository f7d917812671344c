/*
 * Edits a host double as text. ReadProperties settles the format, UpdateFromHost shows the host
 * value with it and remembers the text in shown_text_, and StoreToHost parses only text that
 * differs from it. This matters because formatting may drop digits, and an untouched field must
 * not write the shortened number back. Validate checks value_, the last number read or parsed, not
 * the text in the window.
 */
#include "loomrun/widgets/EditDoubleControl.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/number_text.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <cmath>

CLOOMRUN_EditDoubleControl::CLOOMRUN_EditDoubleControl(JNIEnv* host_table) : CLOOMRUN_EditControl(host_table) {
    set_window_class(u"Edit");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_EditDoubleControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_EditDoubleControl>(host_table);
}

const char16_t* CLOOMRUN_EditDoubleControl::GetTypeName() { return u"Edit double"; }

// A format that is not one conversion of a double never reaches printf.
bool CLOOMRUN_EditDoubleControl::ReadProperties() {
    if (!CLOOMRUN_EditControl::ReadProperties()) return false;
    format_binding_ = GetProp(
        SelectProp(GetProp(widget_item(), VL_PROPERTIES, VL_DOUBLE_EDIT), dynamic_item(), VL_DOUBLE_FORMAT), VL_NEXT);
    // The default is set first, so a missing binding and a null string both end with it.
    format_ = default_double_format;
    if (format_binding_ != nullptr) {
        const char16_t* format = loomrun_get_string(host_table(), host_object(), format_binding_);
        check_widget_exception(this, window_class(), u"Edit Double Control Exception (get properties - Format String)");
        if (format != nullptr) format_ = text::utf16_to_utf8(format);
        if (!is_double_format(format_)) format_ = default_double_format;
    }
    return true;
}

bool CLOOMRUN_EditDoubleControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    if (!show_ || value_binding_ == nullptr) return true;
    value_ = loomrun_get_double(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Edit Double Control Exception (update - Value)");
    shown_text_ = text::utf8_to_utf16(format_double(format_, value_));
    ShowText(shown_text_);
    return true;
}

// What cannot be read is refused with a beep; either way the host value is shown again.
void CLOOMRUN_EditDoubleControl::StoreToHost() {
    pending_ = false;
    const std::u16string text = Text();
    // If 3.14159 is shown as 3.14 and nobody types, the texts are equal and the host keeps all its
    // digits.
    if (text == shown_text_) {
        changed_ = false;
        return;
    }
    if (const std::optional<double> parsed = parse_double(text::utf16_to_utf8(text))) {
        // Another spelling of the same number, such as 2.5 for a shown 2.50, does not touch the
        // host.
        changed_ = *parsed != value_;
        if (changed_) {
            value_ = *parsed;
            loomrun_set_double(host_table(), host_object(), value_binding_, value_);
            check_widget_exception(this, window_class(), u"Edit Double Control Exception (update data - set value)");
        }
    } else {
        MessageBeep(0xFFFFFFFF);
    }
    // Brings the text back into the format: 2.5 typed under a format with two decimals is shown as
    // 2.50.
    UpdateFromHost(nullptr);
}

// The value is cut toward zero to a whole number and compared as a double, so no size of it
// passes a bound it exceeds.
bool CLOOMRUN_EditDoubleControl::Validate() {
    if (!CLOOMRUN_EditControl::Validate()) return false;
    // With a maximum of 10, 10.9 is cut to 10 and passes, while 11.2 becomes 11 and fails. A value
    // such as 1e12 is compared as it is, where a 32-bit integer would overflow.
    return CheckRange(GetProp(widget_item(), VL_PROPERTIES, VL_DOUBLE_EDIT, VL_RANGE), std::trunc(value_),
                      {u"Edit Double Exception (check range - MaxValue)",
                       u"Edit Double Exception (check range - MinValue)",
                       u"Edit Double Control Exception (check range - Error Message)",
                       u"Real value is out of range"});
}
