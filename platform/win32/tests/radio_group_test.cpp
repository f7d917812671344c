/*
 * Drives radio buttons with window messages and keys, then compares focus, check marks, click
 * reports and painted pixels with what is expected. The fixture builds a host holding the group
 * between two push buttons; tests set a starting state by message, run keys through the dialog
 * loop and read the outcome back as short strings. Clicks come by another path: the host's window
 * procedure appends ids to a trace that outlives the window, so it has to be emptied before the
 * next comparison.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "testing/dialog_loop.h"
#include "win32/user.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int before_id = 10;
constexpr int first_radio_id = 11;  // A, B and C follow each other
constexpr int after_id = 14;
constexpr int radio_height = 20;

// The clicks the buttons report to the host, by id.
Trace clicks;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The notification code sits in the high word of wparam and the control id in the low word, so
    // a click on C is recorded as "13".
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) clicks.push_back(std::to_string(LOWORD(wparam)));
    return DefWindowProcW(window, message, wparam, lparam);
}

// A push button, the radio group A, B, C and another push button, each group starting with
// WS_GROUP and WS_TABSTOP as dialog editors lay them out.
class RadioGroup : public testing::Test {
protected:
    void TearDown() override {
        DestroyWindow(host);
        clicks.clear();
    }

    void create(DWORD radio_style) {
        host = create_control_host(u"RadioGroupHost", host_procedure);
        ASSERT_NE(host, nullptr);
        // A group runs in creation order from one WS_GROUP control up to the next. B and C go
        // without the style and so belong to A's group, and After closes it, which is why Down
        // from C wraps to A.
        const DWORD group_start = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
        add(u"Before", before_id, group_start | BS_PUSHBUTTON, 10);
        add(u"A", first_radio_id, group_start | radio_style, 40);
        add(u"B", first_radio_id + 1, WS_CHILD | WS_VISIBLE | radio_style, 60);
        add(u"C", first_radio_id + 2, WS_CHILD | WS_VISIBLE | radio_style, 80);
        add(u"After", after_id, group_start | BS_PUSHBUTTON, 110);
    }

    void add(const char16_t* text, int id, DWORD style, int top) const {
        CreateWindowExW(0, u"Button", text, style, 10, top, 80, radio_height, host, reinterpret_cast<HMENU>(id),
                        nullptr, nullptr);
    }

    HWND radio(char name) const { return GetDlgItem(host, first_radio_id + (name - 'A')); }

    // The names of the checked radio buttons.
    std::string checked() const {
        std::string names;
        for (const char name : {'A', 'B', 'C'}) {
            if (SendMessageW(radio(name), BM_GETCHECK, 0, 0) == BST_CHECKED) names += name;
        }
        return names;
    }

    std::string focus() const {
        // The buffer starts zeroed, so the result is an empty string if no text is written. Each
        // UTF-16 unit is narrowed to a char below, which suits the ASCII captions used here.
        char16_t text[16] = {};
        GetWindowTextW(GetFocus(), text, 16);
        return std::string(text, text + std::char_traits<char16_t>::length(text));
    }

    // The keys go through IsDialogMessageW, as the loop of a form takes them.
    void press(const std::vector<const char*>& keys) const {
        for (const char* key : keys) win32::user::key(key);
        run_dialog_loop(host);
    }

    HWND host = nullptr;
};

struct ArrowCase {
    std::vector<const char*> keys;
    const char* focus;
    const char* checked;
    Trace clicks;
};

TEST_F(RadioGroup, ArrowKeysMoveTheCheckRoundTheGroup) {
    // Each case starts with B checked and focused. Down twice goes to C and then wraps to A, so
    // the trace is 13, 11 and the check ends up where the focus does.
    const ArrowCase cases[] = {
        {{"Down"}, "C", "C", {"13"}},
        {{"Right"}, "C", "C", {"13"}},
        {{"Up"}, "A", "A", {"11"}},
        {{"Left"}, "A", "A", {"11"}},
        {{"Down", "Down"}, "A", "A", {"13", "11"}},
        {{"Up", "Up"}, "C", "C", {"11", "13"}},
    };
    for (const ArrowCase& arrow : cases) {
        SCOPED_TRACE(arrow.keys.back() + std::string(" of ") + std::to_string(arrow.keys.size()));
        create(BS_AUTORADIOBUTTON);
        // BM_SETCHECK sends no BN_CLICKED, so the trace holds only the clicks that the keys cause.
        SendMessageW(radio('B'), BM_SETCHECK, BST_CHECKED, 0);
        SetFocus(radio('B'));
        press(arrow.keys);
        EXPECT_EQ(focus(), arrow.focus);
        EXPECT_EQ(checked(), arrow.checked);
        EXPECT_EQ(clicks, arrow.clicks);
        DestroyWindow(host);
        clicks.clear();
    }
}

TEST_F(RadioGroup, ArrowKeysPassOverDisabledAndHiddenButtons) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        create(BS_AUTORADIOBUTTON);
        if (hide) {
            ShowWindow(radio('C'), SW_HIDE);
        } else {
            EnableWindow(radio('C'), FALSE);
        }
        // With C out of play nothing is left below B in the group, so Down has to wrap to A.
        SetFocus(radio('B'));
        press({"Down"});
        EXPECT_EQ(focus(), "A");
        EXPECT_EQ(checked(), "A");
        DestroyWindow(host);
    }
}

// A plain radio button reports the click and leaves its check to the parent.
TEST_F(RadioGroup, PlainRadioButtonsLeaveTheCheckToTheParent) {
    create(BS_RADIOBUTTON);
    SendMessageW(radio('B'), BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(radio('B'));
    press({"Down"});
    EXPECT_EQ(focus(), "C");
    EXPECT_EQ(checked(), "B");
    EXPECT_EQ(clicks, Trace{"13"});
}

TEST_F(RadioGroup, ClickingAnAutomaticButtonUnchecksTheRestOfItsGroupOnly) {
    create(BS_AUTORADIOBUTTON);
    // After already has id 14, so D takes 15. Its WS_GROUP starts a second group, and as checked()
    // asks only A, B and C, the state of D is read separately.
    add(u"D", first_radio_id + 4, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 140);
    const HWND other_group = GetDlgItem(host, first_radio_id + 4);
    SendMessageW(other_group, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(radio('A'), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(radio('C'), BM_CLICK, 0, 0);
    EXPECT_EQ(checked(), "C");
    EXPECT_EQ(SendMessageW(other_group, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// The checked button is the group's one tab stop, so Tab enters the group at the choice made.
TEST_F(RadioGroup, TabEntersTheGroupAtItsCheckedButton) {
    create(BS_AUTORADIOBUTTON);
    // A was created with WS_TABSTOP. BM_SETCHECK makes the tab stop of a radio button follow its
    // check, so this call takes the style from A and the next one gives it to C.
    SendMessageW(radio('A'), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(radio('C'), BM_SETCHECK, BST_CHECKED, 0);
    for (const char name : {'A', 'B', 'C'}) {
        EXPECT_EQ((GetWindowLongW(radio(name), GWL_STYLE) & WS_TABSTOP) != 0, name == 'C') << name;
    }
    SetFocus(GetDlgItem(host, before_id));
    press({"Tab"});
    EXPECT_EQ(focus(), "C");
    press({"Tab"});
    EXPECT_EQ(focus(), "After");
    press({"Shift+Tab"});
    EXPECT_EQ(focus(), "C");
    EXPECT_EQ(checked(), "C");
}

// The mark is round: the corner of its box keeps the background, the ring is shaded, and only
// the checked button has its dot.
TEST_F(RadioGroup, DotFollowsTheCheckOnAnArrowKey) {
    create(BS_AUTORADIOBUTTON);
    SendMessageW(radio('B'), BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(radio('B'));
    // (20 - 13) / 2 is 3 in whole numbers, so the samples below lie in rows 3, 8 and 9.
    const int top = (radio_height - 13) / 2;
    const auto pixels = [&](char name) {
        const HWND button = radio(name);
        // Pending painting has to happen first, or the pixels could still show the state before
        // the key.
        UpdateWindow(button);
        const HDC dc = GetDC(button);
        const std::vector<COLORREF> seen{GetPixel(dc, 0, top), GetPixel(dc, 0, top + 5), GetPixel(dc, 11, top + 5),
                                         GetPixel(dc, 2, top + 5), GetPixel(dc, 5, top + 5), GetPixel(dc, 6, top + 6)};
        ReleaseDC(button, dc);
        return seen;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF inside = GetSysColor(COLOR_WINDOW);
    const COLORREF dot = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The order is that of the samples: corner, left ring, right ring, gap inside the ring, then
    // two points of the dot.
    const std::vector<COLORREF> empty{face, shadow, highlight, inside, inside, inside};
    const std::vector<COLORREF> chosen{face, shadow, highlight, inside, dot, dot};
    EXPECT_EQ(pixels('A'), empty);
    EXPECT_EQ(pixels('B'), chosen);
    EXPECT_EQ(pixels('C'), empty);
    press({"Down"});
    EXPECT_EQ(pixels('A'), empty);
    EXPECT_EQ(pixels('B'), empty);
    EXPECT_EQ(pixels('C'), chosen);
}

}  // namespace
