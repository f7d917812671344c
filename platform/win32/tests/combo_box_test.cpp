/*
 * Drives a combo box as a user and as a program would, and checks its selection, what it tells its
 * parent and what it paints. The fixture gives each test a fresh host window with a drop-down list
 * of three colours. The host turns each WM_COMMAND into a line of the shared trace, and the tests
 * compare the trace as a whole, so order and count matter as much as content. Simulated input is
 * followed by a pump before its results are read.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"
#include "picture_looks.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int combo_id = 4;

Trace trace;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        trace.push_back(command_trace(wparam));
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class ComboBox : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        host = create_control_host(u"ComboBoxHost", host_procedure);
        ASSERT_NE(host, nullptr);
        // The field spans y 10-29 of the host; dropped rows follow 16 pixels each: red, green, blue.
        combo = CreateWindowExW(0, u"combobox", u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 100, 100, host,
                                reinterpret_cast<HMENU>(combo_id), nullptr, nullptr);
        ASSERT_NE(combo, nullptr);
        for (const char16_t* colour : {u"red", u"green", u"blue"}) {
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
        }
    }
    void TearDown() override {
        // Destroying the host takes the combo box with it. The trace is global, so it is cleared
        // afterwards: a notification sent during the destruction would otherwise open the next
        // test's trace.
        DestroyWindow(host);
        trace.clear();
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
    HWND combo = nullptr;
};

TEST_F(ComboBox, PickingWithTheMouseOpensChoosesAndCloses) {
    win32::user::click("@20,15");
    win32::user::pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    // y 65 is 35 pixels below the field's end at 30, and 35 / 16 gives row 2, counted from 0:
    // blue.
    win32::user::click("@20,65");
    win32::user::pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    // The codes are CBN_SETFOCUS (3), CBN_DROPDOWN (7), CBN_SELCHANGE (1) and CBN_CLOSEUP (8): the
    // choice is reported before the list closes.
    EXPECT_EQ(trace, (Trace{"command 4 3", "command 4 7", "command 4 1", "command 4 8"}));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(ComboBox, BelowAClosedFieldClicksPassThrough) {
    RECT on_screen;
    GetWindowRect(combo, &on_screen);
    // WM_NCHITTEST takes screen coordinates. 40 pixels down is inside the 100-pixel window but
    // below its 20-pixel field, so the answer depends on whether the list is dropped.
    const LPARAM below_field = MAKELPARAM(on_screen.left + 5, on_screen.top + 40);
    EXPECT_EQ(SendMessageW(combo, WM_NCHITTEST, 0, below_field), HTTRANSPARENT);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(SendMessageW(combo, WM_NCHITTEST, 0, below_field), HTCLIENT);
}

TEST_F(ComboBox, ArrowsChangeTheSelectionUntilTheEnd) {
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    trace.clear();
    win32::user::key("Down");
    win32::user::key("Down");
    win32::user::key("Up");
    win32::user::pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    // From row 1 the first Down goes to row 2, the second finds no further row and reports
    // nothing, and Up returns to row 1: two CBN_SELCHANGE for three keys.
    EXPECT_EQ(trace, (Trace{"command 4 1", "command 4 1"}));
}

TEST_F(ComboBox, LosingTheFocusClosesTheListThenNotifies) {
    SetFocus(combo);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    trace.clear();
    SetFocus(host);
    EXPECT_EQ(trace, (Trace{"command 4 8", "command 4 4"}));
}

TEST_F(ComboBox, ProgrammaticChangesAreSilent) {
    trace.clear();
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 1, 0), 1);
    char16_t text[16];
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_EQ(std::u16string(text), u"green");
    // Index -1 clears the selection, and CB_ERR is the answer even though that succeeds.
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(trace.empty());
}

// The closed field ends in a button with a down arrow, except in a simple combo box; the dropped
// list of the 100 by 100 window is framed on every side.
TEST_F(ComboBox, ADropDownShowsItsButtonAndItsDroppedListAFrame) {
    const TempFolder folder;
    const struct {
        const char* name;
        DWORD type;
        bool button;
    } cases[] = {{"drop-down list", CBS_DROPDOWNLIST, true}, {"drop-down", CBS_DROPDOWN, true}, {"simple", CBS_SIMPLE, false}};
    const int side = GetSystemMetrics(SM_CXVSCROLL);
    const RECT button{100 - 2 - side, 2, 100 - 2, 18};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The type sits in the lowest two style bits, so these are cleared before the new type
        // goes in; the other bits, such as WS_VISIBLE, stay.
        SetWindowLongW(combo, GWL_STYLE, (GetWindowLongW(combo, GWL_STYLE) & ~0x3) | c.type);
        const Png closed = picture_of(combo, folder);
        EXPECT_EQ(count_of(closed, button, GetSysColor(COLOR_BTNTEXT)) > 0, c.button) << "the arrow";
        EXPECT_EQ(count_of(closed, button, GetSysColor(COLOR_BTNFACE)) > 0, c.button) << "the button's face";
    }
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const Png dropped = picture_of(combo, folder);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // Rectangles leave out their right and bottom edges: the list runs from y 20 to 99, so a side
    // one pixel wide holds 80 pixels.
    EXPECT_EQ(count_of(dropped, {0, 20, 1, 100}, frame), 80) << "left";
    EXPECT_EQ(count_of(dropped, {99, 20, 100, 100}, frame), 80) << "right";
    EXPECT_EQ(count_of(dropped, {0, 20, 100, 21}, frame), 100) << "top";
    EXPECT_EQ(count_of(dropped, {0, 99, 100, 100}, frame), 100) << "bottom";
}

// While it has the focus, a drop-down list shows its chosen text on the highlight colour.
TEST_F(ComboBox, AFocusedDropDownListMarksItsChosenText) {
    const TempFolder folder;
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    const RECT text{2, 2, 60, 18};
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(count_of(picture_of(combo, folder), text, highlight), 0);
    SetFocus(combo);
    EXPECT_GT(count_of(picture_of(combo, folder), text, highlight), 0);
}

}  // namespace
