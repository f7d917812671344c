/*
 * Drives LISTBOX controls through messages and scripted input and checks selection, scrolling and
 * the notifications their parent gets. The fixture creates a host window whose procedure turns
 * each WM_COMMAND into a line of the shared trace; a test creates a list in it, acts, pumps the
 * messages where input was scripted, and then compares trace or list state. The trace is global
 * because the window procedure has no access to the fixture, so it has to be emptied between
 * tests.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int list_id = 3;

Trace trace;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        // The lines read "command 3 4": control id, then notification code, where 4 is
        // LBN_SETFOCUS and 1 is LBN_SELCHANGE.
        trace.push_back(command_trace(wparam));
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class ListBox : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        host = create_control_host(u"ListBoxHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // Destroyed before the trace is cleared, so that nothing the window still sends reaches
        // the next test.
        DestroyWindow(host);
        trace.clear();
    }

    // A list box of red, green, blue (in that order unless sorted), 16 pixels a row.
    HWND create(DWORD style) {
        // For a child window the menu argument carries the control id. The height of 80 shows five
        // rows.
        const HWND list = CreateWindowExW(0, u"LISTBOX", u"", WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 80, host,
                                          reinterpret_cast<HMENU>(list_id), nullptr, nullptr);
        for (const char16_t* colour : {u"red", u"green", u"blue"}) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
        }
        return list;
    }

    static std::vector<int> selected(HWND list) {
        std::vector<int> indices;
        for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETSEL answers LB_ERR, which is negative, on failure, so only a positive answer
            // counts.
            if (SendMessageW(list, LB_GETSEL, i, 0) > 0) indices.push_back(i);
        }
        return indices;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

TEST_F(ListBox, SortedListsPlaceNewItemsIgnoringCase) {
    const HWND list = create(LBS_SORT);
    // Ignoring case Cyan goes between blue and green, index 1; by character code the capital would
    // come first, at 0.
    EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Cyan")), 1);
    char16_t text[16];
    for (const auto& [index, expected] :
         std::vector<std::pair<int, std::u16string>>{{0, u"blue"}, {1, u"Cyan"}, {2, u"green"}, {3, u"red"}}) {
        EXPECT_EQ(SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text)),
                  static_cast<LRESULT>(expected.size()));
        EXPECT_EQ(std::u16string(text), expected);
    }
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

// A list style, the clicks made on it in order, and the selection and notices they must leave.
struct ClickCase {
    const char* name;
    DWORD style;
    std::vector<const char*> clicks;  // points in the host's client area
    std::vector<int> selected;
    Trace trace;
};

// Taking the focus is told even without LBS_NOTIFY; selection changes are not. Clicking the
// selected row again adds no notice, while in the toggling list red goes on, blue on and red off,
// which makes three notices and leaves only row 2.
TEST_F(ListBox, UserSelectionNotifiesOnlyWithLbsNotify) {
    // Rows start at y 10 in the host: red 10-25, green 26-41, blue 42-57.
    const ClickCase cases[] = {
        {"single, silent", 0, {"@20,30"}, {1}, {"command 3 4"}},
        {"single, notifying", LBS_NOTIFY, {"@20,30", "@20,50"}, {2}, {"command 3 4", "command 3 1", "command 3 1"}},
        {"same item twice", LBS_NOTIFY, {"@20,30", "@20,30"}, {1}, {"command 3 4", "command 3 1"}},
        {"multiple toggles",
         LBS_NOTIFY | LBS_MULTIPLESEL,
         {"@20,15", "@20,50", "@20,15"},
         {2},
         {"command 3 4", "command 3 1", "command 3 1", "command 3 1"}},
        {"extended replaces",
         LBS_NOTIFY | LBS_EXTENDEDSEL,
         {"@20,15", "@20,50"},
         {2},
         {"command 3 4", "command 3 1", "command 3 1"}},
    };
    for (const ClickCase& click_case : cases) {
        const HWND list = create(click_case.style);
        trace.clear();
        for (const char* point : click_case.clicks) win32::user::click(point);
        win32::user::pump();
        EXPECT_EQ(selected(list), click_case.selected) << click_case.name;
        EXPECT_EQ(trace, click_case.trace) << click_case.name;
        EXPECT_TRUE(log.failures.empty()) << click_case.name;
        DestroyWindow(list);
    }
}

TEST_F(ListBox, ArrowKeysMoveTheSelection) {
    const HWND list = create(LBS_NOTIFY);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    trace.clear();
    // From row 0 to 1, to 2, and then no further: the third press is at the last row and sends
    // nothing.
    win32::user::key("Down");
    win32::user::key("Down");
    win32::user::key("Down");
    win32::user::pump();
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(trace, (Trace{"command 3 1", "command 3 1"}));
}

TEST_F(ListBox, ProgrammaticSelectionIsSilentAndFollowsTheSelectionMode) {
    const HWND single = create(LBS_NOTIFY);
    trace.clear();
    EXPECT_EQ(SendMessageW(single, LB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessageW(single, LB_GETCURSEL, 0, 0), 1);
    // -1 clears the selection, and LB_ERR is the answer even though that worked.
    EXPECT_EQ(SendMessageW(single, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
    EXPECT_EQ(SendMessageW(single, LB_GETCURSEL, 0, 0), LB_ERR);
    // These two belong to multiple selection lists, as LB_SETCURSEL below belongs to single ones.
    EXPECT_EQ(SendMessageW(single, LB_SETSEL, TRUE, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(single, LB_GETSELCOUNT, 0, 0), LB_ERR);

    const HWND multiple = create(LBS_NOTIFY | LBS_EXTENDEDSEL);
    EXPECT_EQ(SendMessageW(multiple, LB_SETCURSEL, 1, 0), LB_ERR);
    // Index -1 means every row.
    EXPECT_EQ(SendMessageW(multiple, LB_SETSEL, TRUE, -1), LB_OKAY);
    EXPECT_EQ(SendMessageW(multiple, LB_GETSELCOUNT, 0, 0), 3);
    SendMessageW(multiple, LB_SETSEL, FALSE, 1);
    int items[3] = {};
    EXPECT_EQ(SendMessageW(multiple, LB_GETSELITEMS, 3, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ListBox, ItemRectsFollowTheTopIndex) {
    const HWND list = create(0);
    RECT row{};
    ASSERT_EQ(SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row)), LB_OKAY);
    EXPECT_EQ(row.top, 32);
    SendMessageW(list, LB_SETTOPINDEX, 1, 0);
    SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(row.top, 16);
    trace.clear();
    // Host y 15 is 5 in the list, so the first visible row is hit, now row 1.
    win32::user::click("@20,15");
    win32::user::pump();
    EXPECT_EQ(selected(list), std::vector<int>{1});
}

// A way to scroll a fresh list of twenty rows and the first visible row it must lead to.
struct TopCase {
    const char* name;
    std::function<void(HWND)> move;
    int top;
};

TEST_F(ListBox, TheBarAndTheFirstVisibleItemFollowEachOther) {
    const auto send = [](UINT message, WPARAM wparam) {
        return [message, wparam](HWND list) { SendMessageW(list, message, wparam, 0); };
    };
    const auto keys = [](std::vector<const char*> names) {
        return [names](HWND list) {
            SetFocus(list);
            for (const char* name : names) win32::user::key(name);
            win32::user::pump();
        };
    };
    // The list shows five of its twenty rows; its bar's down arrow is at the bottom right.
    const int arrow = GetSystemMetrics(SM_CXVSCROLL) / 2;
    // The list spans 10 to 110 by 10 to 90 in the host; a bar 16 wide would put the click at
    // 102,82.
    const std::string down_arrow = "@" + std::to_string(110 - arrow) + "," + std::to_string(90 - arrow);
    const TopCase cases[] = {
        {"top index set", send(LB_SETTOPINDEX, 7), 7},
        {"selection set below the view", send(LB_SETCURSEL, 12), 8},
        {"selection set above the view",
         [&](HWND list) {
             send(LB_SETTOPINDEX, 10)(list);
             send(LB_SETCURSEL, 3)(list);
         },
         3},
        {"End", keys({"End"}), 15},
        {"Down past the last shown row", keys({"Down", "Down", "Down", "Down", "Down", "Down"}), 2},
        {"page down on the bar", send(WM_VSCROLL, SB_PAGEDOWN), 5},
        {"thumb dragged", send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 9)), 9},
        {"bar to the bottom", send(WM_VSCROLL, SB_BOTTOM), 15},
        {"down arrow clicked",
         [&](HWND) {
             win32::user::click(down_arrow);
             win32::user::pump();
         },
         1},
    };
    // The top index ends at 20 - 5 = 15. Selecting row 12 scrolls just far enough to make it the
    // last of rows 8 to 12, and six Downs bring rows 2 to 6 into view.
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND list = CreateWindowExW(0, u"LISTBOX", u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 10, 10, 100, 80, host,
                                          reinterpret_cast<HMENU>(list_id), nullptr, nullptr);
        for (int row = 0; row < 20; ++row) {
            const std::u16string text = u"row " + std::u16string(1, static_cast<char16_t>(u'a' + row));
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        c.move(list);
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_ALL;
        GetScrollInfo(list, SB_VERT, &bar);
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), c.top);
        EXPECT_EQ(bar.nPos, c.top);
        // The range runs to the last row index, 19, and with a page of 5 the position can reach 19
        // - 5 + 1 = 15.
        EXPECT_EQ(bar.nMax, 19);
        EXPECT_EQ(bar.nPage, 5u);
        DestroyWindow(list);
    }
}

}  // namespace
