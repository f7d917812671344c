#pragma once

#include <loomrun/JavaXCP.h>

#include <windows.h>

class CLOOMRUN_AbstractWidget;

// Reports the pending binding failure, if any: the widget's own OnException handler takes a
// failed routine call when it has one; otherwise a box names the widget, the step (context)
// and the failure, and offers to end the program. The caption is the widget's window class.
void check_widget_exception(CLOOMRUN_AbstractWidget* widget, const char16_t* caption, const char16_t* context);
// The same box without a widget.
void report_pending_exception(HWND owner, const char16_t* caption, const char16_t* context);

// Runs one step where a message, a widget's creation or a form update enters widget code. Nothing
// may leave a window procedure or an export: a runtime failure the step throws is reported and
// ends the step, which answers false; the failure shows its own box.
template <typename Step>
bool run_widget_step(Step&& step) {
    try {
        step();
        return true;
    } catch (CVLException& failure) {
        failure.Report();
        return false;
    }
}

// The validation message box, owned by the window; nothing for a null text.
void show_validation_error_box(HWND owner, const char16_t* text);

// Shows the hourglass while it lives, unless an outer guard already does.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_ = nullptr;
    bool restore_ = false;
};
