#pragma once

#include <windows.h>

class CLOOMRUN_AbstractWidget;

// Reports the pending binding failure, if any: the widget's own OnException handler takes a
// failed routine call when it has one; otherwise a box names the widget, the step (context)
// and the failure, and offers to end the program. The caption is the widget's window class.
void check_widget_exception(CLOOMRUN_AbstractWidget* widget, const char16_t* caption, const char16_t* context);
// The same box without a widget.
void report_pending_exception(HWND owner, const char16_t* caption, const char16_t* context);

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
