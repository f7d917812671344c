#pragma once

class CLOOMRUN_AbstractWidget;

// Thrown by value from conditions and actions; the catcher reports the pending failure under
// this context.
class CWidgetException {
public:
    explicit CWidgetException(const char* context) : context_(context) {}
    const char* context() const { return context_; }

private:
    const char* context_;
};

// Thrown by value by a retry action, caught by the rescue that runs it.
class CRetryException {};

// Reports the pending failure under the caught exception's context.
void report_widget_exception(CLOOMRUN_AbstractWidget* widget, const CWidgetException& failure);
