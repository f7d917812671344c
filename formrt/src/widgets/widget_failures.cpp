/*
 * Turns a pending host exception into a message box and clears it. check_widget_exception is meant
 * to follow a host call: it returns at once when nothing is pending, and otherwise offers a call
 * exception to the widget's own handler before showing the box. WaitCursor shows the wait cursor
 * for the length of a scope.
 */
#include "loomrun/widgets/widget_failures.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"
#include "loomrun/string_table.h"
#include "loomrun/widgets/AbstractWidget.h"

#include "form_window.h"

#include <string>

namespace {

std::u16string pending_text() {
    const WideText text(loomrun_exception_text());
    return text == nullptr ? std::u16string() : std::u16string(text.get());
}

// Answers the box's button; ending the program is done here.
int show_failure_box(HWND owner, const char16_t* description, const char16_t* caption, const char16_t* context,
                     const std::u16string& failure) {
    std::u16string text = description != nullptr ? description : u"";
    text += u"\n\n";
    if (context != nullptr) text += context;
    text += u'\n' + failure + u"\n\nTerminate application?";
    const bool has_caption = caption != nullptr && *caption != u'\0';
    // With an owner, Yes ends the program and No is left to the caller to act on; without one, OK
    // ends it. Cancel carries on in both cases.
    const UINT buttons = owner != nullptr ? MB_YESNOCANCEL : MB_OKCANCEL;
    const int answer = MessageBoxW(owner, text.c_str(), has_caption ? caption : u"Unhandled exception",
                                   buttons | MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONERROR);
    if (answer == IDYES || answer == IDOK) loomrun_exit_process(-1);
    return answer;
}

}  // namespace

// A handler that declines leaves the failure's text for the box.
void check_widget_exception(CLOOMRUN_AbstractWidget* widget, const char16_t* caption, const char16_t* context) {
    if (!loomrun_has_exception()) return;
    // Read now, because the exception is cleared before the handler gets its turn.
    std::u16string failure = pending_text();
    if (widget != nullptr && loomrun_is_call_exception() && widget->HasOnException()) {
        loomrun_clear_exception();
        if (widget->OnException()) return;
    }
    // Something pending here is either the untouched first failure or a new one raised by the
    // handler, whose text then replaces the old.
    if (loomrun_has_exception()) failure = pending_text();
    const int answer = widget == nullptr
                           ? show_failure_box(nullptr, nullptr, caption, context, failure)
                           : show_failure_box(widget->window(), widget->GetDescription(), caption, context, failure);
    loomrun_clear_exception();
    // No is offered only when the widget has a window. The failure is cleared before the form
    // goes.
    if (widget != nullptr && answer == IDNO) destroy_form_window(widget);
}

void report_pending_exception(HWND owner, const char16_t* caption, const char16_t* context) {
    if (!loomrun_has_exception()) return;
    // The answer is dropped: no widget is known here, so No closes nothing.
    show_failure_box(owner, nullptr, caption, context, pending_text());
    loomrun_clear_exception();
}

void show_validation_error_box(HWND owner, const char16_t* text) {
    if (text == nullptr) return;
    MessageBoxW(owner, text, loomrun_validation_caption(), MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

WaitCursor::WaitCursor() {
    HCURSOR hourglass = loomrun_wait_cursor();
    HCURSOR current = GetCursor();
    // An inner guard finds the wait cursor already showing and records nothing, which leaves the
    // restoring to the outermost one.
    if (current == hourglass) return;
    previous_ = current;
    // A flag of its own is needed because GetCursor can give null when there is no cursor, and
    // that null has to be restored as well.
    restore_ = true;
    SetCursor(hourglass);
}

WaitCursor::~WaitCursor() {
    if (restore_) SetCursor(previous_);
}
