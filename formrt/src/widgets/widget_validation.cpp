/*
 * Reports a widget's failed validation and runs its exception handler. Validate tests the
 * condition and, when it fails, lets ReportInvalid choose the text and the beep that go to
 * MarkInvalid. OnException shows the handler's message, runs its actions and then goes on, closes
 * the form or ends the process, as the handler's mode says.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/AbstractContainer.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_window.h"
#include "host_table.h"

#include <string>

namespace {

enum HandlerMode { close_form = 2, go_on = 3 };

}  // namespace

bool CLOOMRUN_AbstractWidget::Validate() {
    if (CheckCondition(VL_VALID)) return true;
    ItemHandle settings = GetProp(widget_item_, VL_PROPERTIES, VL_VALIDATION);
    if (settings == nullptr) {
        describe_host_exception(host_table_);
        assertion_failed_text("VL_Validate not set", "Widgets", 711);
    }
    ReportInvalid(settings);
    return false;
}

void CLOOMRUN_AbstractWidget::ReportInvalid(ItemHandle settings) {
    const bool beep = GetPropBoo(GetProp(settings, VL_VALIDATION_BEEP), true);
    const bool show = GetPropBoo(GetProp(settings, VL_VALIDATION_SHOW), true);
    // A quiet validation's notice carries no text, so no box appears when it is handled.
    if (!show || !loomrun_validation_messages()) {
        MarkInvalid(nullptr, beep);
        return;
    }
    std::u16string text;
    if (ItemHandle message = GetProp(settings, VL_MESSAGE, VL_NEXT); message != nullptr) {
        const char16_t* found = loomrun_get_string(host_table_, host_object_, message);
        // An unreadable message leaves the text empty, and the default text at the end takes its
        // place.
        if (found != nullptr) text = found;
        check_widget_exception(this, window_class_, u"Exception (validate - Error Message)");
    }
    MarkInvalid(text.empty() ? u"Invalid value" : text.c_str(), beep);
}

bool CLOOMRUN_AbstractWidget::HasOnException() {
    return GetOwnBoo(false, {VL_ON_EXCEPTION, VL_HANDLER_ENABLED});
}

// Failures of the handler's own calls meet the busy flag and count as handled.
bool CLOOMRUN_AbstractWidget::OnException() {
    if (handler_busy_) return true;
    handler_busy_ = true;
    bool handled = false;
    int mode = go_on;
    if (ItemHandle handler = GetProp(widget_item_, VL_ON_EXCEPTION); handler != nullptr) {
        if (ItemHandle message = GetProp(handler, VL_MESSAGE, VL_NEXT); message != nullptr) {
            const char16_t* found = loomrun_get_string(host_table_, host_object_, message);
            const std::u16string text = found != nullptr ? found : u"";
            // Taken before the check below deals with the failure, because the box is shown just
            // for a message that was read without one.
            const bool failed = loomrun_has_exception();
            check_widget_exception(this, window_class_, u"Control Exception (OnException - Message Value)");
            if (!failed) {
                const char16_t* caption = container_ != nullptr && container_->title() != nullptr ? container_->title() : u"";
                MessageBoxW(window_, text.c_str(), caption, MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONERROR);
                handled = true;
            }
        }
        // The call stands before the or, so the actions run even when the message box has already
        // counted as handling.
        if (ItemHandle actions = GetProp(handler, VL_HANDLER_ACTIONS); actions != nullptr)
            handled = RunEventProcedure(actions) != 0 || handled;
        mode = GetPropInt(GetProp(handler, VL_HANDLER_MODE), go_on);
    }
    handler_busy_ = false;
    // The mode matters only for a handled exception: a handler of mode 2 with neither message nor
    // actions returns false here and does not close the form.
    if (!handled) return false;
    // 2 closes the form, 3 goes on, and a number outside these two, such as 1, ends the process
    // with code -1.
    if (mode == close_form)
        destroy_form_window(this);
    else if (mode != go_on)
        loomrun_exit_process(-1);
    return true;
}
