/*
 * Supplies small edit, static and dynamic widgets over plain Windows controls, so that tests can
 * run the widget base classes without the real controls. A prototype of each is registered under
 * its sign, and Clone turns a prototype into a working widget with a host table. Updates go from
 * the bound host string to the window text; the edit widget also stores the text back.
 */
#include "test_widgets.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_failures.h"

#include <memory>
#include <string>

namespace {

// Shows the binding's string in the window; false when the host failed.
bool show_bound_text(CLOOMRUN_DynamicControl* widget) {
    const char16_t* text = loomrun_get_string(widget->host_table(), widget->host_object(), widget->value_binding());
    // The failure is noted before check_widget_exception deals with it, so the result does not
    // depend on what the check leaves behind.
    const bool failed = loomrun_has_exception();
    // A null string empties the window instead of leaving the old text standing.
    SetWindowTextW(widget->window(), text != nullptr ? text : u"");
    check_widget_exception(widget, widget->window_class(), u"Test Widget Exception (update)");
    return !failed;
}

}  // namespace

TestEditWidget::TestEditWidget(JNIEnv* host_table) : CLOOMRUN_EditableControl(host_table) { set_window_class(u"Edit"); }

// Builds a fresh widget rather than a copy: the constructor sets the window class again, and
// nothing else of the prototype is carried over.
std::unique_ptr<CLOOMRUN_AbstractWidget> TestEditWidget::Clone(JNIEnv* host_table) const {
    return std::make_unique<TestEditWidget>(host_table);
}

const char16_t* TestEditWidget::GetTypeName() { return u"Test edit"; }

bool TestEditWidget::UpdateFromHost(CLOOMRUN_AbstractWidget*) { return show_bound_text(this); }

void TestEditWidget::StoreToHost() {
    // One extra place holds the terminator that GetWindowTextW writes; the resize then drops it.
    // For "Hello" the buffer has 6 characters and the string ends with 5.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window())) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window(), text.data(), static_cast<int>(text.size()))));
    loomrun_set_string(host_table(), host_object(), value_binding_, text.c_str());
    check_widget_exception(this, window_class(), u"Test Widget Exception (store)");
}

TestStaticWidget::TestStaticWidget(JNIEnv* host_table) : CLOOMRUN_StaticControl(host_table) {
    set_window_class(u"Static");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> TestStaticWidget::Clone(JNIEnv* host_table) const {
    return std::make_unique<TestStaticWidget>(host_table);
}

const char16_t* TestStaticWidget::GetTypeName() { return u"Test static"; }

TestDynamicWidget::TestDynamicWidget(JNIEnv* host_table) : CLOOMRUN_DynamicControl(host_table) {
    set_window_class(u"Static");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> TestDynamicWidget::Clone(JNIEnv* host_table) const {
    return std::make_unique<TestDynamicWidget>(host_table);
}

const char16_t* TestDynamicWidget::GetTypeName() { return u"Test dynamic"; }

bool TestDynamicWidget::UpdateFromHost(CLOOMRUN_AbstractWidget*) { return show_bound_text(this); }

void register_test_widgets(CWidgetServer& server) {
    // Prototypes carry a null host table, since a table is passed in when they are cloned.
    server.Register(test_edit_sign, std::make_unique<TestEditWidget>(nullptr));
    server.Register(test_static_sign, std::make_unique<TestStaticWidget>(nullptr));
    server.Register(test_dynamic_sign, std::make_unique<TestDynamicWidget>(nullptr));
}
