/*
 * Exercises what widgets have in common: creation styles, event routing, dynamic fonts and the
 * link from a window back to its widget. The tests write a widget item, create it under the
 * fixture's window and send messages to the control, reading the effects from the window or from
 * the fixture's panel.
 */
#include "test_widgets.h"
#include "widget_fixture.h"

#include "loomrun/widgets/widget_signs.h"

namespace {

using CommonControl = WidgetTest;

}  // namespace

TEST_F(CommonControl, StoredVisibleStyleStillCreatesHiddenChild) {
    ItemHandle item = add_widget(test_static_sign, "Label");
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_STYLE, WS_VISIBLE | WS_BORDER);
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);

    EXPECT_FALSE(IsWindowVisible(widget->window()));
    const DWORD style = static_cast<DWORD>(GetWindowLongW(widget->window(), GWL_STYLE));
    // WS_VISIBLE is in the mask but not in the expected value, so this fails if the stored visible
    // bit gets through; Refresh shows the control later.
    EXPECT_EQ(style & (WS_VISIBLE | WS_CHILD | WS_BORDER), static_cast<DWORD>(WS_CHILD | WS_BORDER));
    EXPECT_NE(GetWindowLongW(widget->window(), GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, 0);
    EXPECT_EQ(widget_of_window(widget->window()), widget);
    EXPECT_EQ(GetDlgCtrlID(widget->window()), 100);

    widget->Refresh(nullptr);
    EXPECT_TRUE(IsWindowVisible(widget->window()));
}

TEST_F(CommonControl, InactiveControlRunsMouseEventsButNoFocusEvents) {
    ItemHandle item = add_widget(test_edit_sign);
    link(ensure(item, VL_VALUE), VL_NEXT, 'V', "text");
    // The focus events are linked to fail and the mouse events to step, so steps counts mouse
    // events alone.
    call(event(item, VL_LIFE_EVENTS, VL_ON_ACTIVATE), "fail");
    call(event(item, VL_LIFE_EVENTS, VL_ON_DEACTIVATE), "fail");
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "step");
    call(event(item, VL_MOUSE_EVENTS, VL_ON_BUTTON_UP), "step");
    CLOOMRUN_AbstractWidget* widget = create(item, test_edit_sign);
    widget->Refresh(nullptr);

    SetFocus(widget->window());
    SetFocus(window);
    // One button-up message runs both the click and the button-up event, which makes two steps.
    SendMessageW(widget->window(), WM_LBUTTONUP, 0, 0);

    EXPECT_EQ(panel.steps, 2);
}

TEST_F(CommonControl, DynamicFontFaceIsKeptWholeButCutInTheFont) {
    ItemHandle item = add_widget(test_static_sign);
    dynamic(item, VL_DYNAMIC_FONT_FACE, 'V', "title");
    dynamic(item, VL_DYNAMIC_FONT_SIZE, 'V', "number");
    panel.title = std::string(40, 'F');
    panel.number = 14;
    auto* widget = static_cast<CLOOMRUN_CommonControl*>(create(item, test_static_sign));

    EXPECT_EQ(utf8(widget->font_face()), panel.title);
    EXPECT_EQ(widget->font_size(), 14);
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(widget->window(), WM_GETFONT, 0, 0)), sizeof font, &font), 0);
    // LOGFONTW holds 32 characters with the terminator, so the 40 letters are cut to 31 in the
    // font, while font_face returns all 40.
    EXPECT_EQ(utf8(font.lfFaceName), std::string(31, 'F'));
}

TEST_F(CommonControl, DestroyedControlNoLongerReachesItsWidget) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "step");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    HWND control = widget->window();

    // The procedure is called directly, so the window itself still exists. Handling WM_DESTROY
    // drops the link to the widget, and the button-up that follows finds no widget and runs no
    // step.
    EXPECT_EQ(control_subclass_proc(control, WM_DESTROY, 0, 0), 1);
    EXPECT_EQ(widget_of_window(control), nullptr);
    EXPECT_EQ(control_subclass_proc(control, WM_LBUTTONUP, 0, 0), 1);
    EXPECT_EQ(panel.steps, 0);
}
