/*
 * Tests the built-in button class from the outside: its presses, check states, notifications,
 * dialog codes and painting. Each test makes a fresh host window and puts buttons in it. Both the
 * host procedure and a subclass around the button append short strings to one global trace, so its
 * order shows how presses and parent notifications interleave. Since creation, focus and painting
 * can also write there, tests clear the trace just before the action they measure.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

// The tests also write this number out, in "#5" for the simulated input and as the first number in
// "command 5 0"; change them together.
constexpr int button_id = 5;
constexpr COLORREF host_colour = RGB(200, 0, 0);

// What the host and the subclassed button see: notifications of the button and the presses it
// sends itself.
Trace trace;
// The class's own procedure, saved when create installs the subclass. It is global because a
// window procedure has no access to the fixture.
WNDPROC button_class_procedure = nullptr;
HBRUSH host_brush = nullptr;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            trace.push_back(command_trace(wparam));
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            // Records the control type and the full state bits, so an unexpected extra bit fails
            // the comparison as well.
            trace.push_back("drawitem " + std::to_string(item.CtlType) + " " + std::to_string(item.itemState));
            return TRUE;
        }
        // The button paints its background with this brush, which is how the pixel tests tell
        // background from caption.
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK recording_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Only BM_SETSTATE is recorded, and the message still goes on to the class, so watching does
    // not alter the button's behaviour.
    if (message == BM_SETSTATE) trace.push_back("setstate " + std::to_string(wparam));
    return CallWindowProcW(button_class_procedure, window, message, wparam, lparam);
}

class Button : public testing::Test {
protected:
    static void SetUpTestSuite() {
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"ButtonHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // Destroying the host also destroys the buttons left in it. The trace is cleared
        // afterwards because messages sent during destruction may still add to it.
        DestroyWindow(host);
        trace.clear();
    }

    // A button of the class, subclassed so its presses show in the trace.
    HWND create(DWORD style, const char16_t* class_name = u"Button") {
        const HWND button = CreateWindowExW(0, class_name, u"Press", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 24,
                                            host, reinterpret_cast<HMENU>(button_id), nullptr, nullptr);
        if (!button) return nullptr;
        // The subclass goes in after creation, so the messages of creation itself bypass the
        // recording.
        button_class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_subclass)));
        return button;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

TEST_F(Button, ExistsWithoutRegistrationUnderAnyCase) {
    for (const char16_t* name : {u"Button", u"BUTTON", u"button"}) {
        const HWND button = create(BS_PUSHBUTTON, name);
        EXPECT_NE(button, nullptr);
        DestroyWindow(button);
    }
}

// One row of the click table: the check state set beforehand, the exact trace the click must leave
// and the check state it must end in.
struct ClickCase {
    const char* name;
    DWORD style;
    WPARAM check_before;
    Trace trace;
    LRESULT check_after;
};

TEST_F(Button, UserClickPressesReleasesThenToggles) {
    // A click presses, releases and then sends the parent BN_CLICKED, which is 0. Manual boxes
    // notify just like automatic ones but keep their check. With BS_NOTIFY the focus notification,
    // 6, comes before the press.
    const Trace clicked{"setstate 1", "setstate 0", "command 5 0"};
    const ClickCase cases[] = {
        {"push button", BS_PUSHBUTTON, BST_UNCHECKED, clicked, BST_UNCHECKED},
        {"notifying push button",
         BS_PUSHBUTTON | BS_NOTIFY,
         BST_UNCHECKED,
         {"command 5 6", "setstate 1", "setstate 0", "command 5 0"},
         BST_UNCHECKED},
        {"auto check box, unchecked", BS_AUTOCHECKBOX, BST_UNCHECKED, clicked, BST_CHECKED},
        {"auto check box, checked", BS_AUTOCHECKBOX, BST_CHECKED, clicked, BST_UNCHECKED},
        {"auto three-state, checked", BS_AUTO3STATE, BST_CHECKED, clicked, BST_INDETERMINATE},
        {"auto three-state, indeterminate", BS_AUTO3STATE, BST_INDETERMINATE, clicked, BST_UNCHECKED},
        {"manual check box", BS_CHECKBOX, BST_UNCHECKED, clicked, BST_UNCHECKED},
        {"manual radio button", BS_RADIOBUTTON, BST_UNCHECKED, clicked, BST_UNCHECKED},
        {"auto radio button", BS_AUTORADIOBUTTON, BST_UNCHECKED, clicked, BST_CHECKED},
        {"group box", BS_GROUPBOX, BST_UNCHECKED, {}, BST_UNCHECKED},
    };
    for (const ClickCase& click_case : cases) {
        const HWND button = create(click_case.style);
        SendMessageW(button, BM_SETCHECK, click_case.check_before, 0);
        // Drops whatever creation and BM_SETCHECK recorded, so the trace holds the click alone.
        trace.clear();
        win32::user::click("#5");
        win32::user::pump();
        EXPECT_EQ(trace, click_case.trace) << click_case.name;
        EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), click_case.check_after) << click_case.name;
        EXPECT_TRUE(log.failures.empty()) << click_case.name;
        // The next row uses the same id, so this button must be gone before "#5" is clicked again.
        DestroyWindow(button);
    }
}

TEST_F(Button, PressEndsWithoutClickWhenReleasedOutsideOrFocusIsLost) {
    const HWND button = create(BS_AUTOCHECKBOX);
    // The drop point has to lie outside the 80 by 24 button, or the release would count as a click
    // and toggle the box.
    win32::user::drag("#5", "@200,150");
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"setstate 1", "setstate 0"}));

    trace.clear();
    SetFocus(button);
    SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
    // Losing the focus while space is down must release the press, so the key-up that follows
    // finds nothing to complete. The unchecked state at the end covers both the drag and this
    // case.
    SetFocus(host);
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(trace, (Trace{"setstate 1", "setstate 0"}));
    EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Button, SpaceClicksTheFocusedButton) {
    const HWND button = create(BS_AUTOCHECKBOX);
    SetFocus(button);
    // The focus change comes before the clearing, which leaves just the key press in the trace.
    trace.clear();
    win32::user::key("Space");
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"setstate 1", "setstate 0", "command 5 0"}));
    EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), BST_CHECKED);
}

struct ProgrammaticCase {
    const char* name;
    DWORD style;
    UINT message;
    WPARAM wparam;
    LRESULT check_after;
};

// Setting check, style, text or press state from code must not notify the parent. The rows also
// fix which check values a type accepts: indeterminate becomes checked on a two-state box, and a
// push button stays unchecked.
TEST_F(Button, ProgrammaticMessagesNotifyNothing) {
    const ProgrammaticCase cases[] = {
        {"check a check box", BS_CHECKBOX, BM_SETCHECK, BST_CHECKED, BST_CHECKED},
        {"indeterminate on a two-state box checks it", BS_AUTOCHECKBOX, BM_SETCHECK, BST_INDETERMINATE, BST_CHECKED},
        {"indeterminate on a three-state box", BS_3STATE, BM_SETCHECK, BST_INDETERMINATE, BST_INDETERMINATE},
        {"check a radio button", BS_RADIOBUTTON, BM_SETCHECK, BST_CHECKED, BST_CHECKED},
        {"a push button has no check", BS_PUSHBUTTON, BM_SETCHECK, BST_CHECKED, BST_UNCHECKED},
        {"restyle", BS_PUSHBUTTON, BM_SETSTYLE, BS_AUTOCHECKBOX, BST_UNCHECKED},
        {"new text", BS_AUTOCHECKBOX, WM_SETTEXT, 0, BST_UNCHECKED},
    };
    for (const ProgrammaticCase& programmatic : cases) {
        const HWND button = create(programmatic.style);
        // Puts the class procedure back in place of the recorder. Otherwise the BM_SETSTATE
        // messages the test sends below would fill the trace, which must show host notifications
        // alone.
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(button_class_procedure));
        trace.clear();
        // lparam is the new text for WM_SETTEXT; for BM_SETSTYLE the TRUE asks for a redraw.
        SendMessageW(button, programmatic.message, programmatic.wparam,
                     programmatic.message == WM_SETTEXT ? reinterpret_cast<LPARAM>(u"Other") : TRUE);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);
        SendMessageW(button, BM_SETSTATE, FALSE, 0);
        EXPECT_TRUE(trace.empty()) << programmatic.name;
        EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), programmatic.check_after) << programmatic.name;
        DestroyWindow(button);
    }
}

TEST_F(Button, StateReportsCheckPressAndFocus) {
    const HWND button = create(BS_3STATE);
    SendMessageW(button, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageW(button, BM_SETSTATE, TRUE, 0);
    SetFocus(button);
    // The state is one combined value: indeterminate 2, pushed 4 and focus 8 make 14, and no other
    // bit may be set.
    EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0), BST_INDETERMINATE | BST_PUSHED | BST_FOCUS);
}

struct TypeCase {
    DWORD style;
    LRESULT dialog_code;
    LRESULT hit;
};

// The button type is a number in the low bits of the style, not a set of flags, so it has to be
// compared as a whole.
TEST_F(Button, DialogCodeAndHitTestFollowTheTypeValue) {
    const TypeCase cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON, HTCLIENT},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON, HTCLIENT},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON, HTCLIENT},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON, HTCLIENT},
        {BS_AUTOCHECKBOX, DLGC_BUTTON, HTCLIENT},
        // 0xB has the bits of BS_DEFPUSHBUTTON and BS_AUTOCHECKBOX yet is neither.
        {BS_OWNERDRAW, DLGC_BUTTON, HTCLIENT},
        {BS_GROUPBOX, DLGC_STATIC, HTTRANSPARENT},
    };
    for (const TypeCase& type : cases) {
        const HWND button = create(type.style);
        RECT on_screen;
        GetWindowRect(button, &on_screen);
        // WM_NCHITTEST takes screen coordinates, so the point is built from the window rectangle;
        // 5 pixels in from the corner is inside the button.
        const LPARAM inside = MAKELPARAM(on_screen.left + 5, on_screen.top + 5);
        EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), type.dialog_code) << type.style;
        EXPECT_EQ(SendMessageW(button, WM_NCHITTEST, 0, inside), type.hit) << type.style;
        DestroyWindow(button);
    }
}

TEST_F(Button, ReadsItsTypeLiveFromTheStyle) {
    const HWND button = create(BS_PUSHBUTTON);
    // Replaces the whole style, so WS_CHILD and WS_VISIBLE are given again. No BM_SETSTYLE is
    // sent: the click and the dialog code must follow the changed style by themselves.
    SetWindowLongW(button, GWL_STYLE, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX);
    win32::user::click("#5");
    win32::user::pump();
    EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

// One row of the owner-draw table: prepare brings the button into a state, and state is the
// complete set of ODS bits the parent must then be told.
struct OwnerDrawCase {
    const char* name;
    std::function<void(HWND)> prepare;
    UINT state;
};

TEST_F(Button, OwnerDrawnButtonTellsItsStateToTheParent) {
    const OwnerDrawCase cases[] = {
        {"plain", [](HWND) {}, 0},
        {"pressed", [](HWND button) { SendMessageW(button, BM_SETSTATE, TRUE, 0); }, ODS_SELECTED},
        {"focused", [](HWND button) { SetFocus(button); }, ODS_FOCUS},
        {"disabled", [](HWND button) { EnableWindow(button, FALSE); }, ODS_DISABLED},
    };
    for (const OwnerDrawCase& owner_draw : cases) {
        const HWND button = create(BS_OWNERDRAW);
        // Gets the first painting out of the way before the state changes.
        UpdateWindow(button);
        owner_draw.prepare(button);
        // prepare may itself record a press or cause a drawing; clearing here leaves the one
        // drawing forced below.
        trace.clear();
        InvalidateRect(button, nullptr, TRUE);
        UpdateWindow(button);
        // The 4 is ODT_BUTTON. A pressed button, for example, must give exactly "drawitem 4 1".
        EXPECT_EQ(trace, (Trace{"drawitem 4 " + std::to_string(owner_draw.state)})) << owner_draw.name;
        DestroyWindow(button);
    }
}

TEST_F(Button, PaintsWithTheParentsBrushUnlessRedrawIsOff) {
    const HWND button = create(BS_PUSHBUTTON);
    // Samples a point near the top of the 80 by 24 button, where the test expects plain
    // background. It takes a fresh DC each time, so it reads what is on the window at that moment.
    const auto pixel = [button] {
        const HDC dc = GetDC(button);
        const COLORREF colour = GetPixel(dc, 40, 4);
        ReleaseDC(button, dc);
        return colour;
    };
    UpdateWindow(button);
    EXPECT_EQ(pixel(), host_colour);

    const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const HDC dc = GetDC(button);
    const RECT all{0, 0, 80, 24};
    // Paints the button white by hand. With redraw off, the invalidation and update below must
    // leave this white; a repaint would bring the host colour back.
    FillRect(dc, &all, white);
    ReleaseDC(button, dc);
    SendMessageW(button, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(button, nullptr, TRUE);
    UpdateWindow(button);
    EXPECT_EQ(pixel(), RGB(255, 255, 255));
}

// Where a caption's ink lies in a button of 150 by 90 pixels, in thirds: 0 left or top, 1 middle,
// 2 right or bottom; lines counts the rows of ink that are separated by a clear row.
struct CaptionPlace {
    // Both places stay at -1 when no ink is found, which matches no expected third.
    int across = -1;
    int down = -1;
    int lines = 0;
};

// Scans the button for pixels that differ from the background, then turns the middle of their
// bounding box into thirds. A middle at x 75 gives 75 * 3 / 150 = 1, one at 20 gives 0 and one at
// 130 gives 2.
CaptionPlace caption_place(HWND button) {
    constexpr int width = 150;
    constexpr int height = 90;
    // Leaves out a margin on each side, so the button's border is not taken for ink.
    constexpr int edge = 4;
    const HDC dc = GetDC(button);
    // Starts inside out, with left beyond right, so the first inked pixel sets all four edges.
    RECT ink{width, height, 0, 0};
    CaptionPlace place;
    bool previous_row_inked = false;
    for (int y = edge; y < height - edge; ++y) {
        bool row_inked = false;
        for (int x = edge; x < width - edge; ++x) {
            if (GetPixel(dc, x, y) == host_colour) continue;
            row_inked = true;
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                   std::max<LONG>(ink.bottom, y)};
        }
        // Counts a line where ink begins after a clear row: rows clear, inked, inked, clear, inked
        // make two lines.
        if (row_inked && !previous_row_inked) ++place.lines;
        previous_row_inked = row_inked;
    }
    ReleaseDC(button, dc);
    // Without ink the box is still inside out, and its middle would mean nothing.
    if (place.lines == 0) return place;
    place.across = (ink.left + ink.right) / 2 * 3 / width;
    place.down = (ink.top + ink.bottom) / 2 * 3 / height;
    return place;
}

TEST_F(Button, PushCaptionTakesItsPlaceFromTheAlignmentBits) {
    // One row of the caption table; across and down are the thirds that caption_place returns.
    struct Case {
        const char* name;
        DWORD style;
        const char16_t* caption;
        int across;
        int down;
        int lines;
    };
    const Case cases[] = {
        {"no bits", 0, u"Press", 1, 1, 1},
        {"left", BS_LEFT, u"Press", 0, 1, 1},
        {"right", BS_RIGHT, u"Press", 2, 1, 1},
        {"centre", BS_CENTER, u"Press", 1, 1, 1},
        {"top", BS_TOP, u"Press", 1, 0, 1},
        {"bottom", BS_BOTTOM, u"Press", 1, 2, 1},
        {"bottom right", BS_BOTTOM | BS_RIGHT, u"Press", 2, 2, 1},
        {"one line", 0, u"Press the button here now", 1, 1, 1},
        {"several lines", BS_MULTILINE, u"Press the button here now", 1, 1, 2},
        {"several lines at the top", BS_MULTILINE | BS_TOP, u"Press the button here now", 1, 0, 2},
        {"several lines at the bottom", BS_MULTILINE | BS_BOTTOM, u"Press the button here now", 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made directly rather than with create, because the caption varies and the size must
        // equal the width and height that caption_place assumes.
        const HWND button = CreateWindowExW(0, u"Button", c.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | c.style, 10,
                                            10, 150, 90, host, reinterpret_cast<HMENU>(button_id), nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        UpdateWindow(button);
        const CaptionPlace place = caption_place(button);
        EXPECT_EQ(place.across, c.across);
        EXPECT_EQ(place.down, c.down);
        if (c.lines == 1) {
            EXPECT_EQ(place.lines, 1);
        } else {
            // How often the text wraps depends on the width of the font, so several lines are
            // checked as a minimum, while a single line must be exact.
            EXPECT_GE(place.lines, c.lines);
        }
        DestroyWindow(button);
    }
}

}  // namespace
