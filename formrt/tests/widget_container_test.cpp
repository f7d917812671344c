/*
 * Runs widgets as children of a live container and checks what depends on their place in it: their
 * description, where focus may go, and how an invalid widget is marked. A test writes items into
 * the base, lets contain() clone, bind and create them, then triggers an event or a validation and
 * reads back the boxes, beeps and focus. Links read the fixture's panel when they run, so panel
 * fields can still change after creation. Box answers are queued before the step that opens the
 * box, and the tests that call Validate() pump messages before they read its effects.
 */
#include "test_widgets.h"
#include "widget_fixture.h"

#include "loomrun/widgets/widget_failures.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

using WidgetInContainer = WidgetTest;

}  // namespace

TEST_F(WidgetInContainer, DescriptionNamesTypePlaceAndText) {
    TestContainer* container =
        contain({{add_widget(test_static_sign, "First"), test_static_sign}, {add_widget(test_static_sign, "OK"), test_static_sign}});
    // The stranger knows the container but is not in its list, so it has no place to name and the
    // description is null. For the real child the place counts from one: child(1) reads as 2.
    CLOOMRUN_AbstractWidget* stranger = clone(add_widget(test_static_sign, "Stranger"), test_static_sign);
    stranger->set_container(container);

    EXPECT_EQ(utf8(container->child(1)->GetDescription()), "\nTest static 2 \"OK\"");
    EXPECT_EQ(stranger->GetDescription(), nullptr);
}

TEST_F(WidgetInContainer, FailureBoxStartsWithTheWidgetsDescription) {
    ItemHandle item = add_widget(test_static_sign, "OK");
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    TestContainer* container = contain({{item, test_static_sign}});
    win32::user::answer_box("CANCEL");

    // The failing click puts the description in front of the failure text. A widget created
    // without a container gives a text that starts directly with the blank line before
    // "Exception".
    container->child(0)->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);

    EXPECT_THAT(box_texts(), ElementsAre("\nTest static 1 \"OK\"\n\nException (call)\nPANEL.fail\n\nTerminate application?"));
}

TEST_F(WidgetInContainer, SetFocusMovesOnlyToAWidgetOfTheList) {
    struct Case {
        int32_t number;
        int focused;
    };
    // The number counts from one, so 2 focuses child(1). For 0, -1 and 3 there is no such child in
    // a list of two, and focus stays on child 0.
    const Case cases[] = {{0, 0}, {-1, 0}, {3, 0}, {2, 1}};
    for (const Case& c : cases) {
        ItemHandle first = add_widget(test_static_sign);
        ItemHandle action = vlf_add_property(event(first, VL_MOUSE_EVENTS, VL_ON_CLICK), Ordered, VL_SET_FOCUS, nullptr);
        // The target is a link to the panel's number, not a literal, so the value set just before
        // the click is the one used.
        link(ensure(action, VL_FOCUS_TARGET), VL_NEXT, 'V', "number");
        TestContainer* container = contain({{first, test_static_sign}, {add_widget(test_static_sign), test_static_sign}});
        SetFocus(container->child(0)->window());
        panel.number = c.number;

        // The click answers 1 even when the number matches no widget: a target outside the list is
        // not a failure of the event.
        EXPECT_EQ(container->child(0)->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
        EXPECT_EQ(GetFocus(), container->child(c.focused)->window()) << c.number;
    }
}

TEST_F(WidgetInContainer, MissingValidationSettingsAssertThenReportInvalidValueWithBeep) {
    ItemHandle item = add_widget(test_static_sign);
    // Only a validity condition is written, with no VL_VALIDATION settings. That absence is what
    // raises the first box.
    link(condition(item, VL_VALID), 1, 'V', "valid");
    panel.valid = false;
    TestContainer* container = contain({{add_widget(test_static_sign), test_static_sign}, {item, test_static_sign}});
    CLOOMRUN_AbstractWidget* widget = container->child(1);
    SetFocus(container->child(0)->window());
    win32::user::reset_beeps();
    // Answers are queued in the order of the boxes: NO for the assertion about the missing
    // settings, then OK for the validation message.
    win32::user::answer_box("NO");
    win32::user::answer_box("OK");

    EXPECT_TRUE(container->child(0)->Validate());
    // The qualified call skips virtual dispatch, so the base class's validation runs whatever the
    // test widget overrides.
    EXPECT_FALSE(widget->CLOOMRUN_AbstractWidget::Validate());
    // The mark lasts until messages are pumped. After the pump the focus has moved from child 0 to
    // the invalid widget and the mark is null again.
    EXPECT_EQ(container->invalid_widget(), widget);
    win32::user::pump();

    ASSERT_EQ(win32::user::boxes().size(), 2u);
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("VL_Validate not set"));
    EXPECT_EQ(win32::user::boxes()[1].text, "Invalid value");
    EXPECT_EQ(win32::user::boxes()[1].caption, "Validation Error");
    EXPECT_EQ(win32::user::beep_count(), 1);
    EXPECT_EQ(GetFocus(), widget->window());
    EXPECT_EQ(container->invalid_widget(), nullptr);
}

TEST_F(WidgetInContainer, SettingsDecideBeepAndMessage) {
    struct Case {
        bool beep;
        bool show;
        const char* message;  // null: no message binding
        int beeps;
        std::vector<std::string> boxes;
    };
    // Beep and message are independent: the first row only beeps, the second only shows its text.
    // An empty message and a missing binding both fall back to "Invalid value".
    const Case cases[] = {{true, false, "Too big", 1, {}},
                          {false, true, "Too big", 0, {"Too big"}},
                          {true, true, "", 1, {"Invalid value"}},
                          {true, true, nullptr, 1, {"Invalid value"}}};
    for (const Case& c : cases) {
        // Boxes from earlier rows stay recorded, so each row compares only those added after this
        // count.
        const std::size_t earlier_boxes = win32::user::boxes().size();
        ItemHandle item = add_widget(test_edit_sign);
        link(ensure(item, VL_VALUE), VL_NEXT, 'V', "text");
        link(condition(item, VL_VALID), 1, 'V', "valid");
        ItemHandle settings = ensure(ensure(item, VL_PROPERTIES), VL_VALIDATION);
        set_bool(settings, VL_VALIDATION_BEEP, c.beep);
        set_bool(settings, VL_VALIDATION_SHOW, c.show);
        if (c.message != nullptr) literal(ensure(settings, VL_MESSAGE), VL_NEXT, VL_KIND_STRING, c.message);
        panel.valid = false;
        TestContainer* container = contain({{item, test_edit_sign}});
        win32::user::reset_beeps();
        // One answer per expected box, so that no unused answer is left for the next row.
        for (std::size_t box = 0; box < c.boxes.size(); ++box) win32::user::answer_box("OK");

        EXPECT_FALSE(container->child(0)->Validate());
        win32::user::pump();

        EXPECT_EQ(win32::user::beep_count(), c.beeps) << c.beep << c.show;
        EXPECT_EQ(box_texts(earlier_boxes), c.boxes) << c.beep << c.show;
    }
}

TEST_F(WidgetInContainer, QuietValidationMarksWithoutText) {
    ItemHandle item = add_widget(test_edit_sign);
    link(ensure(item, VL_VALUE), VL_NEXT, 'V', "text");
    link(condition(item, VL_VALID), 1, 'V', "valid");
    literal(ensure(ensure(ensure(item, VL_PROPERTIES), VL_VALIDATION), VL_MESSAGE), VL_NEXT, VL_KIND_STRING, "Too big");
    panel.valid = false;
    TestContainer* container = contain({{item, test_edit_sign}});
    win32::user::reset_beeps();

    // The switch is a free function, not fixture state, so it is turned back on before other tests
    // run. It is on again before the pump and still no box appears, so the choice to stay quiet
    // has to be made inside Validate(). The beep is unaffected.
    loomrun_set_validation_messages(false);
    EXPECT_FALSE(container->child(0)->Validate());
    loomrun_set_validation_messages(true);
    win32::user::pump();

    EXPECT_EQ(win32::user::beep_count(), 1);
    EXPECT_TRUE(win32::user::boxes().empty());
}

TEST_F(WidgetInContainer, LeavingAnInvalidEditMarksItAndTheFocusComesBack) {
    ItemHandle edit = add_widget(test_edit_sign);
    link(ensure(edit, VL_VALUE), VL_NEXT, 'V', "text");
    link(condition(edit, VL_VALID), 1, 'V', "valid");
    literal(ensure(ensure(ensure(edit, VL_PROPERTIES), VL_VALIDATION), VL_MESSAGE), VL_NEXT, VL_KIND_STRING, "Too big");
    call(event(edit, VL_LIFE_EVENTS, VL_ON_ACTIVATE), "step");
    // Both "fail" handlers are traps. If the edit's deactivation or the other widget's activation
    // ran, a failure box would join "Too big" in the list checked below.
    call(event(edit, VL_LIFE_EVENTS, VL_ON_DEACTIVATE), "fail");
    ItemHandle other = add_widget(test_static_sign);
    call(event(other, VL_LIFE_EVENTS, VL_ON_ACTIVATE), "fail");
    TestContainer* container = contain({{edit, test_edit_sign}, {other, test_static_sign}});
    container->set_active(true);
    SetFocus(container->child(0)->window());
    ASSERT_EQ(panel.steps, 1);
    // The edit turns invalid only after it has taken the focus and run its activation once. The
    // step count must still be 1 at the end: the returning focus does not activate it a second
    // time.
    panel.valid = false;
    win32::user::reset_beeps();
    win32::user::answer_box("OK");

    SetFocus(container->child(1)->window());
    win32::user::pump();

    EXPECT_THAT(box_texts(), ElementsAre("Too big"));
    EXPECT_EQ(win32::user::beep_count(), 1);
    EXPECT_EQ(GetFocus(), container->child(0)->window());
    EXPECT_EQ(container->invalid_widget(), nullptr);
    EXPECT_EQ(panel.steps, 1);
}

TEST_F(WidgetInContainer, SecondInvalidWidgetAsserts) {
    TestContainer* container =
        contain({{add_widget(test_static_sign), test_static_sign}, {add_widget(test_static_sign), test_static_sign}});
    win32::user::answer_box("NO");

    // Marking a second widget while the first mark stands raises the assertion box, yet the new
    // mark replaces the old one.
    container->child(0)->MarkInvalid(nullptr, false);
    container->child(1)->MarkInvalid(nullptr, false);

    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Invalid widget already assigned")));
    EXPECT_EQ(container->invalid_widget(), container->child(1));
    // No messages are pumped here, so the mark is removed by hand.
    container->set_invalid_widget(nullptr);
}
