/*
 * Checks how a widget's events act on the form around it when that form is a popup owned by the
 * test's main window. The fixture makes the popup and the form. Each test wires handlers to a
 * widget's item, then has contain_in_form build the container, and last fires the event. The
 * outcome is read from which windows still exist, from the message boxes or from the notes.
 */
#include "test_widgets.h"
#include "widget_fixture.h"

#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_tree.h"

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// A bare form owning a window of its own, which the test's window owns in turn, as a popup
// form is owned by the form that opened it.
class WidgetInForm : public WidgetTest {
protected:
    WidgetInForm() {
        form_window = CreateWindowExW(0, u"Static", u"Popup", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, window, nullptr,
                                      nullptr, nullptr);
        form->set_window(form_window);
        loomrun_set_root_form(form.get());
    }
    ~WidgetInForm() override {
        loomrun_forget_form(form.get());
        // A test may have closed the popup; the form, destroyed after this body, must not keep the
        // handle of a dead window.
        if (!IsWindow(form_window)) form->set_window(nullptr);
    }

    TestContainer* contain_in_form(ItemHandle item) {
        TestContainer* container = contain({{item, test_static_sign}}, form_window);
        container->set_form(form.get());
        return container;
    }

    std::unique_ptr<CLOOMRUN_Form> form = std::make_unique<CLOOMRUN_Form>(env);
    HWND form_window;
};

}  // namespace

TEST_F(WidgetInForm, NoInFailureBoxClosesTheWidgetsFormNotItsOwner) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    TestContainer* container = contain_in_form(item);
    win32::user::answer_box("NO");

    container->child(0)->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);

    EXPECT_FALSE(IsWindow(form_window));
    // Destroying an owner also destroys its popups, so only this check shows that the form itself
    // was closed.
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(WidgetInForm, HandlerModeTwoClosesTheWidgetsFormAfterItsMessage) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    set_int(exception_handler(item, "Closing"), VL_HANDLER_MODE, 2);
    TestContainer* container = contain_in_form(item);
    win32::user::answer_box("OK");

    container->child(0)->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);

    // Stops the test here if no box came up, as the next line reads the first one.
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].text, "Closing");
    EXPECT_FALSE(IsWindow(form_window));
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(WidgetInForm, DoubleClickUpdatesTheFormWithTheWidgetAsCause) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK), "note_double_click");
    call(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), "note_update");
    TestContainer* container = contain_in_form(item);

    // SendMessageW returns only after the window has handled the message, so the notes are
    // complete when they are read.
    SendMessageW(container->child(0)->window(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));

    EXPECT_THAT(panel.notes, ElementsAre("double click", "update"));
}
