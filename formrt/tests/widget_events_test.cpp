#include "test_widgets.h"
#include "widget_fixture.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

using WidgetEvents = WidgetTest;

std::vector<std::string> box_texts() {
    std::vector<std::string> texts;
    for (const win32::user::Box& box : win32::user::boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace

TEST_F(WidgetEvents, SwitchAloneMakesAnEmptyOrFalseAndAnEmptyAndTrue) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle any_of = condition(item, VL_VISIBLE);
    set_bool(any_of, VL_OR_SWITCH, true);
    ItemHandle all_of = condition(item, VL_ENABLED);
    set_bool(all_of, VL_OR_SWITCH, false);
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_FALSE(widget->EvaluateCondition(any_of));
    EXPECT_TRUE(widget->EvaluateCondition(all_of));
}

TEST_F(WidgetEvents, OrStopsAtFirstTrueChainAndAndAtFirstFalse) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle any_of = condition(item, VL_VISIBLE);
    set_bool(any_of, VL_OR_SWITCH, true);
    link(any_of, 1, 'V', "valid");
    link(any_of, 1, 'P', "step");
    ItemHandle all_of = condition(item, VL_ENABLED);
    link(all_of, 1, 'V', "flag");
    vlf_add_property(all_of, Boolean, VL_DYNAMIC, nullptr);
    link(all_of, 1, 'P', "step");
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_TRUE(widget->EvaluateCondition(any_of));
    EXPECT_FALSE(widget->EvaluateCondition(all_of));
    EXPECT_EQ(panel.steps, 0);
}

TEST_F(WidgetEvents, FailingOrChainIsReportedAndCountsAsTrue) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle any_of = condition(item, VL_VISIBLE);
    set_bool(any_of, VL_OR_SWITCH, true);
    link(any_of, 1, 'V', "flag");
    link(any_of, 1, 'F', "broken");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("CANCEL");

    EXPECT_TRUE(widget->CheckCondition(VL_VISIBLE));

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Static");
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nException (boolean call)\n"));
    EXPECT_THAT(win32::user::boxes()[0].text, HasSubstr("\n\nTerminate application?"));
    EXPECT_EQ(win32::user::boxes()[0].flags & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));
    EXPECT_FALSE(loomrun_has_exception());
}

TEST_F(WidgetEvents, EmptyOrMissingEventListAnswersZero) {
    ItemHandle item = add_widget(test_static_sign);
    event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);
    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 0);
    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_DOUBLE_CLICK), 0);
}

TEST_F(WidgetEvents, HourglassShowsDuringEventAndNestedGuardLeavesIt) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "note_cursor");
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR hourglass = LoadCursorW(nullptr, IDC_WAIT);
    SetCursor(arrow);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(GetCursor(), arrow);
    {
        WaitCursor outer;
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        EXPECT_EQ(GetCursor(), hourglass);
    }
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_THAT(panel.hourglass_seen, ElementsAre(true, true));
}

TEST_F(WidgetEvents, LoopWithoutUntilRunsOnlyItsFromPart) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle loop = vlf_add_property(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), Ordered, VL_LOOP, nullptr);
    call(ensure(loop, VL_LOOP_FROM), "step");
    call(ensure(loop, VL_LOOP_BODY), "step");
    call(ensure(loop, VL_LOOP_BODY), "step");
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, 1);
}

TEST_F(WidgetEvents, LoopRunsBodyUntilConditionHolds) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle loop = vlf_add_property(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), Ordered, VL_LOOP, nullptr);
    call(ensure(loop, VL_LOOP_FROM), "step");
    link(ensure(loop, VL_LOOP_UNTIL), 1, 'V', "valid");
    call(ensure(loop, VL_LOOP_BODY), "count_up");
    panel.valid = false;
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, 3);
}

TEST_F(WidgetEvents, IfRunsThenOrElseByItsCondition) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle branch = vlf_add_property(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), Ordered, VL_IF, nullptr);
    link(ensure(branch, VL_IF_CONDITION), 1, 'V', "flag");
    call(ensure(branch, VL_IF_THEN), "fail");
    call(ensure(branch, VL_IF_ELSE), "step");
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, 1);
}

TEST_F(WidgetEvents, RescueWithRetryStartsTheWholeListAgain) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle list = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    call(list, "step");
    call(list, "fail_once");
    vlf_add_property(ensure(list, VL_RESCUE), Ordered, VL_RETRY, nullptr);
    panel.failures_left = 1;
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, 3);
    EXPECT_THAT(box_texts(), IsEmpty());
}

TEST_F(WidgetEvents, RescueWithoutRetryReportsAbnormalReturn) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle list = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    call(list, "fail");
    call(list, "step");
    call(ensure(list, VL_RESCUE), "step");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("CANCEL");

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 0);

    EXPECT_EQ(panel.steps, 1);
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nException (call)\nAbnormal return"));
}

TEST_F(WidgetEvents, FailedCallWithoutRescueEndsTheListWithItsText) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle list = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    call(list, "fail");
    call(list, "step");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("CANCEL");

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 0);

    EXPECT_EQ(panel.steps, 0);
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nException (call)\n"));
    EXPECT_THAT(win32::user::boxes()[0].text, HasSubstr("PANEL.fail"));
}

TEST_F(WidgetEvents, HandlerFailureIsClearedWithoutBoxOrSecondRun) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    ItemHandle handler = ensure(item, VL_ON_EXCEPTION);
    set_bool(handler, VL_HANDLER_ENABLED, true);
    literal(ensure(handler, VL_MESSAGE), VL_NEXT, VL_KIND_STRING, "Handled here");
    ItemHandle actions = ensure(handler, VL_HANDLER_ACTIONS);
    call(actions, "step");
    call(actions, "fail");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("OK");

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 0);

    EXPECT_EQ(panel.steps, 1);
    EXPECT_THAT(box_texts(), ElementsAre("Handled here"));
    EXPECT_FALSE(loomrun_has_exception());
}

TEST_F(WidgetEvents, HandlerMessageIsShownAndDecliningHandlerKeepsFailureText) {
    ItemHandle shown = add_widget(test_static_sign);
    call(event(shown, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    ItemHandle handler = ensure(shown, VL_ON_EXCEPTION);
    set_bool(handler, VL_HANDLER_ENABLED, true);
    literal(ensure(handler, VL_MESSAGE), VL_NEXT, VL_KIND_STRING, "Handled here");
    ItemHandle declined = add_widget(test_static_sign);
    call(event(declined, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    set_bool(ensure(declined, VL_ON_EXCEPTION), VL_HANDLER_ENABLED, true);
    CLOOMRUN_AbstractWidget* shown_widget = create(shown, test_static_sign);
    CLOOMRUN_AbstractWidget* declined_widget = create(declined, test_static_sign, 101);
    win32::user::answer_box("OK");
    win32::user::answer_box("CANCEL");

    shown_widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
    declined_widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);

    ASSERT_EQ(win32::user::boxes().size(), 2u);
    EXPECT_EQ(win32::user::boxes()[0].text, "Handled here");
    EXPECT_THAT(win32::user::boxes()[1].text, StartsWith("\n\nException (call)\n"));
    EXPECT_THAT(win32::user::boxes()[1].text, HasSubstr("PANEL.fail"));
}

TEST_F(WidgetEvents, HandlerModeFourEndsTheProcess) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    ItemHandle handler = ensure(item, VL_ON_EXCEPTION);
    set_bool(handler, VL_HANDLER_ENABLED, true);
    literal(ensure(handler, VL_MESSAGE), VL_NEXT, VL_KIND_STRING, "Fatal");
    set_int(handler, VL_HANDLER_MODE, 4);
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    EXPECT_EXIT(
        {
            win32::user::answer_box("OK");
            widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        },
        ::testing::ExitedWithCode(255), "");
}

TEST_F(WidgetEvents, ReportWithoutOwnerOffersOkAndCancel) {
    loomrun_set_exception(env, "disk full");
    win32::user::answer_box("CANCEL");
    report_pending_exception(nullptr, u"", u"Cell Exception (update)");
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Unhandled exception");
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nCell Exception (update)\n"));
    EXPECT_THAT(win32::user::boxes()[0].text, HasSubstr("disk full\n\nTerminate application?"));
    EXPECT_EQ(win32::user::boxes()[0].flags & 0xF, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_FALSE(loomrun_has_exception());
}
