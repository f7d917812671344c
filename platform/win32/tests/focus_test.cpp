/*
 * Checks activation, focus, mouse capture and scripted mouse input by comparing the messages that
 * windows receive with exact lists of text. The fixture opens two top-level windows with one child
 * each and empties the log, so a test sees just what it causes itself. Steps given to win32::user
 * are followed by pump() before the log is read. An entry reads "window MESSAGE(wparam,lparam)",
 * with window handles shown by name and null as 0. The expected coordinates put each client area
 * at its window's own corner, so the rectangles given to create() can be subtracted directly.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

// Given to entries() as a filter; the result keeps the order in which the messages arrived, not
// the order listed here. At namespace scope the array behind the list lives as long as the
// program.
constexpr std::initializer_list<UINT> activation = {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS};

class Focus : public testing::Test {
protected:
    // The window second is shown last, so it is active and holds the focus when a test begins;
    // neither child has it yet. The final clear() drops the messages that creation and activation
    // caused.
    void SetUp() override {
        log.reset();
        first = log.create(u"first", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, {0, 0, 400, 300});
        edit = log.create(u"edit", WS_CHILD | WS_VISIBLE, first, 1, 0, {10, 10, 110, 40});
        second = log.create(u"second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, {500, 0, 900, 300});
        button = log.create(u"button", WS_CHILD | WS_VISIBLE, second, 2, 0, {10, 10, 110, 40});
        log.clear();
    }
    void TearDown() override { log.destroy_all(); }

    // One instance is shared by the tests, so entries and failures would carry over without the
    // reset in SetUp.
    MessageLog& log = MessageLog::instance();
    HWND first = nullptr;
    HWND edit = nullptr;
    HWND second = nullptr;
    HWND button = nullptr;
};

TEST_F(Focus, ShowingAWindowActivatesItAndMovesTheFocus) {
    ASSERT_EQ(GetActiveWindow(), second);
    const HWND third = log.create(u"third", WS_POPUP | WS_VISIBLE);
    // The old window loses its activation before the new one gains it, and the focus moves after
    // both.
    EXPECT_EQ(log.entries(activation),
              (Entries{"second WM_NCACTIVATE(0,third)", "second WM_ACTIVATE(0,third)", "third WM_NCACTIVATE(1,second)",
                       "third WM_ACTIVATE(1,second)", "second WM_KILLFOCUS(third,0)", "third WM_SETFOCUS(second,0)"}));
    EXPECT_EQ(GetForegroundWindow(), third);
}

TEST_F(Focus, FocusingIntoAnInactiveWindowActivatesItFirst) {
    // The result is the holder from before the call, second, although first holds the focus for a
    // moment: activation gives it to first, and the edit then takes it from there.
    EXPECT_EQ(SetFocus(edit), second);
    EXPECT_EQ(log.entries(activation),
              (Entries{"second WM_NCACTIVATE(0,first)", "second WM_ACTIVATE(0,first)", "first WM_NCACTIVATE(1,second)",
                       "first WM_ACTIVATE(1,second)", "second WM_KILLFOCUS(first,0)", "first WM_SETFOCUS(second,0)",
                       "first WM_KILLFOCUS(edit,0)", "edit WM_SETFOCUS(first,0)"}));
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(Focus, FocusToNothingOnlyKillsTheOldFocus) {
    SetFocus(button);
    log.clear();
    EXPECT_EQ(SetFocus(nullptr), button);
    EXPECT_EQ(log.entries(activation), (Entries{"button WM_KILLFOCUS(0,0)"}));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), second);
}

TEST_F(Focus, DisabledWindowsTakeNeitherFocusNorActivation) {
    EnableWindow(first, FALSE);
    log.clear();
    // The edit itself is enabled; its disabled parent is enough to refuse the focus.
    EXPECT_EQ(SetFocus(edit), nullptr);
    EXPECT_EQ(SetActiveWindow(first), nullptr);
    EXPECT_TRUE(log.entries(activation).empty());
    EXPECT_EQ(GetActiveWindow(), second);
}

TEST_F(Focus, AHiddenOrDeadFocusWindowHandsTheFocusToItsParent) {
    SetFocus(button);
    log.clear();
    ShowWindow(button, SW_HIDE);
    EXPECT_EQ(log.entries(activation), (Entries{"button WM_KILLFOCUS(second,0)", "second WM_SETFOCUS(button,0)"}));

    ShowWindow(button, SW_SHOW);
    // Hiding the button left the focus with second, so the button must get it again before its
    // destruction can be tested.
    SetFocus(button);
    log.clear();
    DestroyWindow(button);
    EXPECT_EQ(GetFocus(), second);
    // WM_DESTROY is in the filter to pin the order: the focus leaves the button before it is told
    // of its end.
    EXPECT_EQ(log.entries({WM_KILLFOCUS, WM_SETFOCUS, WM_DESTROY}),
              (Entries{"button WM_KILLFOCUS(second,0)", "second WM_SETFOCUS(button,0)", "button WM_DESTROY(0,0)"}));
}

TEST_F(Focus, AClickActivatesWithClickActiveThenDeliversTheButton) {
    // The edit of the inactive window, in the active window's client coordinates.
    win32::user::click("@-440,25");
    win32::user::pump();
    // The click is 440 left of second's edge at 500, so at screen (60,25), which is (50,15) in the
    // edit at (10,10). Button messages pack y above x: 15 * 65536 + 50 = 983090. WM_SETCURSOR
    // packs the mouse message above the hit code: 0x0201 * 65536 + 1 = 33619969 for the press in a
    // client area, and 0x0202 gives 33685505. WM_ACTIVATE carries 2, WA_CLICKACTIVE, instead of 1.
    EXPECT_EQ(log.entries({WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (Entries{"second WM_NCACTIVATE(0,first)", "second WM_ACTIVATE(0,first)", "first WM_NCACTIVATE(1,second)",
                       "first WM_ACTIVATE(2,second)", "edit WM_SETCURSOR(edit,33619969)",
                       "first WM_SETCURSOR(edit,33619969)", "edit WM_LBUTTONDOWN(1,983090)",
                       "edit WM_SETCURSOR(edit,33685505)", "first WM_SETCURSOR(edit,33685505)",
                       "edit WM_LBUTTONUP(0,983090)"}))
        << "the click lands in the middle of the edit, (50,15) in its client area";
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Focus, ACapturedMouseReportsSignedClientCoordinatesWithoutCursorMessages) {
    SetCapture(edit);
    win32::user::click("@450,5");
    win32::user::pump();
    // Screen (950,5) less the edit's corner (10,10) is (940,-5). As 16 bits -5 is 65531, and 65531
    // * 65536 + 940 = 4294640556, so a receiver must read both halves as signed.
    EXPECT_EQ(log.entries({WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (Entries{"edit WM_LBUTTONDOWN(1,4294640556)", "edit WM_LBUTTONUP(0,4294640556)"}))
        << "the point lies in another window, yet the capture window gets it at (940,-5)";
    EXPECT_EQ(GetActiveWindow(), second) << "captured clicks activate nothing";
}

TEST_F(Focus, MouseStepsGiveOneInputEachAtTheTargetOrWhereTheLastWent) {
    win32::user::mouse("down", "#2");
    win32::user::mouse("move", "@60,30");
    // Without a target, this step and the next stay at (60,30), which is (50,20) in the button: 20
    // * 65536 + 50 = 1310770.
    win32::user::mouse("up");
    win32::user::mouse("rdown");
    win32::user::mouse("rup", "@200,100");
    win32::user::pump();
    EXPECT_EQ(log.entries({WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}),
              (Entries{"button WM_LBUTTONDOWN(1,983090)", "button WM_MOUSEMOVE(1,1310770)",
                       "button WM_LBUTTONUP(0,1310770)", "button WM_RBUTTONDOWN(2,1310770)",
                       "second WM_RBUTTONUP(0,6553800)"}))
        << "down in the middle of the button, (50,15); the rest at (50,20) until the last names (200,100)";
    // An unknown kind of step throws from the call itself and adds nothing to log.failures.
    EXPECT_THROW(win32::user::mouse("wiggle"), std::invalid_argument);
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(Focus, CaptureChangesAreToldToTheLoser) {
    EXPECT_EQ(SetCapture(edit), nullptr);
    EXPECT_EQ(SetCapture(button), edit);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // The loser finds the new holder in lparam, or 0 when the capture was simply released.
    EXPECT_EQ(log.entries({WM_CAPTURECHANGED}),
              (Entries{"edit WM_CAPTURECHANGED(0,button)", "button WM_CAPTURECHANGED(0,0)"}));
}

TEST_F(Focus, DoubleClicksNeedTheClassStyle) {
    win32::user::dblclick("#2");
    win32::user::pump();
    // The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN, and each
    // press still has its release.
    EXPECT_EQ(log.entries({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}),
              (Entries{"button WM_LBUTTONDOWN(1,983090)", "button WM_LBUTTONUP(0,983090)",
                       "button WM_LBUTTONDBLCLK(1,983090)", "button WM_LBUTTONUP(0,983090)"}));
}

TEST_F(Focus, SwitchingAwayDeactivatesAndTakesTheCaptureAndSwitchingBackRestores) {
    SetCapture(button);
    win32::user::switch_away();
    win32::user::pump();
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(log.entries({WM_CAPTURECHANGED}), (Entries{"button WM_CAPTURECHANGED(0,0)"}));
    win32::user::switch_back();
    win32::user::pump();
    EXPECT_EQ(GetForegroundWindow(), second);
    // The log was not cleared in between, so it holds the loss and the return. The other window is
    // 0 both times, as none of this program's windows takes part.
    EXPECT_EQ(log.entries({WM_ACTIVATE}), (Entries{"second WM_ACTIVATE(0,0)", "second WM_ACTIVATE(1,0)"}));
}

TEST_F(Focus, ScriptTargetsMustNameOneEnabledWindow) {
    // The ampersand does not count when a caption is matched, so "Twin" fits this window and the
    // next.
    log.create(u"&Twin", WS_CHILD | WS_VISIBLE, second, 3, 0, {10, 50, 60, 70});
    log.create(u"Twin", WS_CHILD | WS_VISIBLE, second, 4, 0, {70, 50, 120, 70});
    const HWND off = log.create(u"Off", WS_CHILD | WS_VISIBLE | WS_DISABLED, second, 5, 0, {130, 50, 180, 70});
    (void)off;
    const struct {
        const char* target;
        const char* failure;
    } cases[] = {
        {"Missing", "win32: step click: no window \"Missing\" in the active window"},
        {"Twin", "win32: step click: \"Twin\" names 2 windows"},
        {"Off", "win32: step click: \"Off\" is disabled"},
        {"#77", "win32: step click: no window #77 in the active window"},
    };
    for (const auto& each : cases) {
        // Failures pile up, and each case compares the whole list.
        log.failures.clear();
        win32::user::click(each.target);
        win32::user::pump();
        EXPECT_EQ(log.failures, (Entries{each.failure})) << each.target;
    }
}

TEST_F(Focus, ARepeatedIdNamesTheWindowNearestTheActiveOne) {
    // Two ids are repeated on purpose. Id 2 belongs to the button, a child of second, and to a
    // window one level deeper, so the nearer one wins. Id 5 occurs twice at the same depth under
    // different parents, which leaves no winner.
    const HWND page = log.create(u"page", WS_CHILD | WS_VISIBLE, second, 8, 0, {10, 50, 200, 150});
    log.create(u"inner", WS_CHILD | WS_VISIBLE, page, 2, 0, {0, 0, 50, 20});
    const HWND twin_page = log.create(u"twin page", WS_CHILD | WS_VISIBLE, second, 9, 0, {210, 50, 390, 150});
    log.create(u"twin", WS_CHILD | WS_VISIBLE, page, 5, 0, {60, 0, 110, 20});
    log.create(u"twin", WS_CHILD | WS_VISIBLE, twin_page, 5, 0, {0, 0, 50, 20});
    log.clear();
    win32::user::click("#2");
    win32::user::pump();
    EXPECT_EQ(log.entries({WM_LBUTTONDOWN}), (Entries{"button WM_LBUTTONDOWN(1,983090)"}))
        << "the button is a child of the active window, the other #2 a grandchild";
    EXPECT_TRUE(log.failures.empty());
    win32::user::click("#5");
    win32::user::pump();
    EXPECT_EQ(log.failures, (Entries{"win32: step click: #5 names 2 windows"})) << "both are grandchildren";
}

}  // namespace
