/*
 * Runs conditions and event lists of single widgets, outside a container, and checks their
 * results, their side effects and the way failures are reported. The written list is the program:
 * its calls and links reach the fixture's panel, whose step counter shows which parts ran and how
 * often. RunEvent answers 1 when the list finishes and 0 when it is empty, missing or ended by a
 * failure. A failure goes to the list's rescue first, then to the widget's exception handler, and
 * otherwise to a box offering to end the application. Tests that expect a box queue its answer
 * beforehand.
 */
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

}  // namespace

TEST_F(WidgetEvents, SwitchAloneMakesAnEmptyOrFalseAndAnEmptyAndTrue) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle any_of = condition(item, VL_VISIBLE);
    // With no chains to decide, the switch alone gives the result: an "or" of nothing is false and
    // an "and" of nothing is true.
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
    // The panel starts with valid true, which settles the "or" at its first chain. The step chain
    // behind it would raise panel.steps if it were evaluated.
    link(any_of, 1, 'V', "valid");
    link(any_of, 1, 'P', "step");
    ItemHandle all_of = condition(item, VL_ENABLED);
    // No switch is written here, and the chains are still joined by "and". The panel's flag starts
    // false, so evaluation ends at this chain, ahead of the Boolean entry and the step chain.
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
    // flag is false, so the "or" must go on to the chain that throws. A false first chain is
    // needed here: a true one would end the evaluation before the failure.
    link(any_of, 1, 'V', "flag");
    link(any_of, 1, 'F', "broken");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("CANCEL");

    // The failure does not reach the caller. It is shown in a box, cleared, and the condition
    // counts as true, so the widget stays visible.
    EXPECT_TRUE(widget->CheckCondition(VL_VISIBLE));

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Static");
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nException (boolean call)\n"));
    EXPECT_THAT(win32::user::boxes()[0].text, HasSubstr("\n\nTerminate application?"));
    // The low four bits of the flags hold the button set, so the mask leaves out icon and other
    // style bits.
    EXPECT_EQ(win32::user::boxes()[0].flags & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));
    EXPECT_FALSE(loomrun_has_exception());
}

TEST_F(WidgetEvents, EmptyOrMissingEventListAnswersZero) {
    ItemHandle item = add_widget(test_static_sign);
    // This writes a click list without actions, while no double-click list is written at all. Both
    // cases must answer 0.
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
    // A known cursor is set first so that its return after the event can be checked.
    SetCursor(arrow);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(GetCursor(), arrow);
    {
        // With the hourglass already up, the event's own guard must leave it in place when the
        // event ends. The arrow comes back only when this outer guard goes out of scope.
        WaitCursor outer;
        widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK);
        EXPECT_EQ(GetCursor(), hourglass);
    }
    EXPECT_EQ(GetCursor(), arrow);
    // One entry per click: the cursor was the hourglass while the called routine ran, both times.
    EXPECT_THAT(panel.hourglass_seen, ElementsAre(true, true));
}

namespace {

// A control structure written into the click list, and the steps the click takes through it.
struct ControlFlowCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the list to
    // fill is their only input.
    void (*write)(ItemHandle list);
    bool valid;  // the panel's valid before the click
    // The value expected in panel.steps after one click, counted from 0.
    int32_t steps;
};

// Runs one click per control structure. To add a case, write the structure into the given list and
// state the panel's valid beforehand and the steps afterwards; everything else is shared.
class WidgetControlFlow : public WidgetTest, public ::testing::WithParamInterface<ControlFlowCase> {
public:
    static std::vector<ControlFlowCase> cases() {
        return {
            {"LoopWithoutUntilRunsOnlyItsFromPart",
             [](ItemHandle list) {
                 // Without an until part the body is never entered. The from part gives one step,
                 // and the two body calls would have made it three.
                 ItemHandle loop = vlf_add_property(list, Ordered, VL_LOOP, nullptr);
                 call(ensure(loop, VL_LOOP_FROM), "step");
                 call(ensure(loop, VL_LOOP_BODY), "step");
                 call(ensure(loop, VL_LOOP_BODY), "step");
             },
             true, 1},
            {"LoopRunsBodyUntilConditionHolds",
             [](ItemHandle list) {
                 // The from part makes one step, then the condition is tested before each pass.
                 // count_up raises steps to 2 with valid still false, then to 3, which sets valid
                 // and ends the loop.
                 ItemHandle loop = vlf_add_property(list, Ordered, VL_LOOP, nullptr);
                 call(ensure(loop, VL_LOOP_FROM), "step");
                 link(ensure(loop, VL_LOOP_UNTIL), 1, 'V', "valid");
                 call(ensure(loop, VL_LOOP_BODY), "count_up");
             },
             false, 3},
            {"IfRunsThenOrElseByItsCondition",
             [](ItemHandle list) {
                 // flag starts false, so the else part runs and gives one step. The then part
                 // holds a failing call, so taking the wrong branch would also turn the event's
                 // answer into 0.
                 ItemHandle branch = vlf_add_property(list, Ordered, VL_IF, nullptr);
                 link(ensure(branch, VL_IF_CONDITION), 1, 'V', "flag");
                 call(ensure(branch, VL_IF_THEN), "fail");
                 call(ensure(branch, VL_IF_ELSE), "step");
             },
             true, 1},
        };
    }
};

TEST_P(WidgetControlFlow, ClickTakesTheExpectedSteps) {
    ItemHandle item = add_widget(test_static_sign);
    GetParam().write(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK));
    panel.valid = GetParam().valid;
    CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, GetParam().steps);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Structures, WidgetControlFlow, ::testing::ValuesIn(WidgetControlFlow::cases()),
                         [](const ::testing::TestParamInfo<ControlFlowCase>& info) { return info.param.name; });

}  // namespace

TEST_F(WidgetEvents, RescueWithRetryStartsTheWholeListAgain) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle list = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    call(list, "step");
    call(list, "fail_once");
    // Retry goes back to the start of the list, not to the failed call. The first pass steps to 1
    // and then fails; the second steps to 2 and fail_once, now out of failures, adds the third.
    // The event then counts as finished, with no box.
    vlf_add_property(ensure(list, VL_RESCUE), Ordered, VL_RETRY, nullptr);
    panel.failures_left = 1;
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 1);
    EXPECT_EQ(panel.steps, 3);
    EXPECT_THAT(box_texts(), IsEmpty());
}

namespace {

// A click list whose first call fails, with a rescue or without, and what the failure leaves.
struct FailedCallCase {
    const char* name;
    bool rescued;
    int32_t steps;
    ::testing::Matcher<const std::string&> box_text;
};

// Shares one click between the rescued and the unrescued case, since both must answer 0 and report
// in exactly one box.
class WidgetFailedCall : public WidgetTest, public ::testing::WithParamInterface<FailedCallCase> {};

TEST_P(WidgetFailedCall, EndsTheListAndReportsInOneBox) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle list = event(item, VL_MOUSE_EVENTS, VL_ON_CLICK);
    call(list, "fail");
    // This call comes after the failing one and must not run. The single step of the rescued case
    // comes from the rescue itself.
    call(list, "step");
    if (GetParam().rescued) call(ensure(list, VL_RESCUE), "step");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    win32::user::answer_box("CANCEL");

    EXPECT_EQ(widget->RunEvent(VL_MOUSE_EVENTS, VL_ON_CLICK), 0);

    EXPECT_EQ(panel.steps, GetParam().steps);
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text, GetParam().box_text);
}

// A rescue that ends without retry does not heal the failure; it only changes the reported text to
// "Abnormal return". Without a rescue, the text names the failed routine.
INSTANTIATE_TEST_SUITE_P(
    Rescues, WidgetFailedCall,
    ::testing::Values(
        FailedCallCase{"RescueWithoutRetryReportsAbnormalReturn", true, 1,
                       StartsWith("\n\nException (call)\nAbnormal return")},
        FailedCallCase{"FailedCallWithoutRescueEndsTheListWithItsText", false, 0,
                       ::testing::AllOf(StartsWith("\n\nException (call)\n"), HasSubstr("PANEL.fail"))}),
    [](const ::testing::TestParamInfo<FailedCallCase>& info) { return info.param.name; });

}  // namespace

TEST_F(WidgetEvents, HandlerFailureIsClearedWithoutBoxOrSecondRun) {
    ItemHandle item = add_widget(test_static_sign);
    call(event(item, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    // The handler steps once and then fails itself. One step and one box prove that this second
    // failure neither starts the handler again nor opens a report of its own.
    ItemHandle actions = ensure(exception_handler(item, "Handled here"), VL_HANDLER_ACTIONS);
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
    exception_handler(shown, "Handled here");
    ItemHandle declined = add_widget(test_static_sign);
    call(event(declined, VL_MOUSE_EVENTS, VL_ON_CLICK), "fail");
    // A handler without a message or actions declines the failure, which is then reported as if
    // there were no handler.
    exception_handler(declined);
    CLOOMRUN_AbstractWidget* shown_widget = create(shown, test_static_sign);
    // Both widgets live in the same window, so the second takes a control id other than the
    // default 100.
    CLOOMRUN_AbstractWidget* declined_widget = create(declined, test_static_sign, 101);
    // The answers follow the order of the clicks: OK for the handler's message, CANCEL for the
    // failure report.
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
    set_int(exception_handler(item, "Fatal"), VL_HANDLER_MODE, 4);
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    // The statement runs in a child process, so the exit leaves the test program running. The
    // answer is queued inside it because the box opens there.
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
    // With no owning widget the caption is the general one and the buttons are OK and Cancel
    // instead of Yes, No and Cancel. The pending exception is still cleared afterwards.
    report_pending_exception(nullptr, u"", u"Cell Exception (update)");
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "Unhandled exception");
    EXPECT_THAT(win32::user::boxes()[0].text, StartsWith("\n\nCell Exception (update)\n"));
    EXPECT_THAT(win32::user::boxes()[0].text, HasSubstr("disk full\n\nTerminate application?"));
    EXPECT_EQ(win32::user::boxes()[0].flags & 0xF, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_FALSE(loomrun_has_exception());
}
