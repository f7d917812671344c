/*
 * Drives a common-controls up-down inside a host window and compares what the host hears, where
 * the position ends and what the buddy edit shows. The fixture makes a fresh host per test, and
 * create adds an edit and then an up-down to it. The control's notifications and scroll messages
 * arrive in host_procedure, which writes them as text into the shared trace. Mouse and key input
 * is queued as script steps and takes effect when pump runs them, so a trace is compared after the
 * pump.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int up_down_id = 7;
constexpr int edit_id = 8;
constexpr COLORREF host_colour = RGB(150, 30, 30);

// What the host hears from the up-down: "deltapos <position> <delta>" and "<v|h> <code> <high word>";
// it refuses steps while `refuse` is set.
Trace trace;
// Becomes the answer to UDN_DELTAPOS, where a nonzero result cancels the step. It outlives a test,
// so TearDown sets it back to false.
bool refuse = false;
HBRUSH host_brush = nullptr;

// A window procedure has no access to the fixture, which is why the trace, the flag and the brush
// live at namespace scope.
LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto& notice = *reinterpret_cast<const NMUPDOWN*>(lparam);
            EXPECT_EQ(notice.hdr.code, UDN_DELTAPOS);
            EXPECT_EQ(notice.hdr.idFrom, static_cast<UINT_PTR>(up_down_id));
            trace.push_back("deltapos " + std::to_string(notice.iPos) + " " + std::to_string(notice.iDelta));
            return refuse;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            EXPECT_EQ(GetDlgCtrlID(reinterpret_cast<HWND>(lparam)), up_down_id);
            // The low word is the scroll code: 4 is SB_THUMBPOSITION and 8 is SB_ENDSCROLL. The
            // high word carries a signed position, so without the cast to short a step to -4 would
            // be recorded as 65532.
            trace.push_back(std::string(message == WM_HSCROLL ? "h " : "v ") + std::to_string(LOWORD(wparam)) + " " +
                            std::to_string(static_cast<short>(HIWORD(wparam))));
            return 0;
        // The control asks its parent for a background brush, and the paint test later looks for
        // this colour in the arrow.
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT position(HWND up_down) { return SendMessageW(up_down, UDM_GETPOS, 0, 0); }

std::u16string text_of(HWND window) {
    char16_t text[32] = {};
    GetWindowTextW(window, text, 32);
    return text;
}

// GetWindowRect answers in screen coordinates, so both corners are mapped into the parent's client
// area. An up-down created at (150, 10) with 16 by 24 comes back as {150, 10, 166, 34}, wherever
// the host stands on the screen.
RECT rect_in_host(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    for (POINT& corner : corners) ScreenToClient(GetParent(window), &corner);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

class UpDown : public testing::Test {
protected:
    // Runs once before the first test of the suite, because the up-down class must be registered
    // before create can use it.
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX up_downs{sizeof(INITCOMMONCONTROLSEX), ICC_UPDOWN_CLASS};
        ASSERT_TRUE(InitCommonControlsEx(&up_downs));
        host_brush = CreateSolidBrush(host_colour);
    }

    // A failed ASSERT here keeps the test body from running without a host.
    void SetUp() override {
        log.reset();
        host = create_control_host(u"UpDownHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    // Destroying the host takes its child windows along, so a test with a single pair need not
    // call destroy. The trace is cleared afterwards, so that nothing sent during destruction
    // reaches the next test.
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
        refuse = false;
    }

    // An edit at (10, 10), 80 by 20, and after it an up-down of 16 by 24 at (150, 10).
    HWND create(DWORD style) {
        // The edit has to exist before the up-down, since UDS_AUTOBUDDY picks the previous sibling
        // as buddy.
        edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 20, host,
                               reinterpret_cast<HMENU>(edit_id), nullptr, nullptr);
        return CreateWindowExW(0, UPDOWN_CLASSW, u"", WS_CHILD | WS_VISIBLE | style, 150, 10, 16, 24, host,
                               reinterpret_cast<HMENU>(up_down_id), nullptr, nullptr);
    }

    // For tests that loop over cases: a pair left behind would share ids and coordinates with the
    // next one and could catch its clicks.
    void destroy(HWND up_down) {
        DestroyWindow(up_down);
        DestroyWindow(edit);
    }

    // The middle of the up-down's upper or lower (right or left) half, as the scripted user names it.
    static std::string arrow_point(HWND up_down, bool up) {
        const RECT rect = rect_in_host(up_down);
        const bool horizontal = (GetWindowLongW(up_down, GWL_STYLE) & UDS_HORZ) != 0;
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        // At the created place, {150, 10, 166, 34}, up gives "@158,16" and down "@158,28". With
        // UDS_HORZ, up means the right half and gives "@162,22". The rectangle is read afresh
        // because alignment to a buddy moves the control.
        const int x = rect.left + (horizontal ? (up ? width * 3 / 4 : width / 4) : width / 2);
        const int y = rect.top + (horizontal ? height / 2 : (up ? height / 4 : height * 3 / 4));
        return "@" + std::to_string(x) + "," + std::to_string(y);
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
    HWND edit = nullptr;
};

struct ProgrammaticCase {
    const char* name;
    LPARAM range;  // MAKELONG(upper, lower); 0 keeps the default
    LPARAM set;    // UDM_SETPOS's lParam
    short position;
    std::u16string buddy_text;
};

TEST_F(UpDown, ProgrammaticChangesClampSilentlyAndShowInTheBuddy) {
    // Negative values go through WORD and are read back as signed: -60 travels as 65476, is below
    // the lower limit -50 and ends there.
    const ProgrammaticCase cases[] = {
        {"inside the default range", 0, 40, 40, u"40"},
        {"the default range runs from 100 down to 0", 0, 200, 100, u"100"},
        {"inside a set range", MAKELONG(10, 0), 7, 7, u"7"},
        {"above the upper limit", MAKELONG(10, 0), 11, 10, u"10"},
        {"limits are signed 16 bits", MAKELONG(10, static_cast<WORD>(-50)), static_cast<WORD>(-60), -50, u"-50"},
        {"only the low word counts", MAKELONG(10, 0), MAKELONG(3, 9), 3, u"3"},
        {"thousands are separated", MAKELONG(30000, 0), 12345, 12345, u"12,345"},
    };
    for (const ProgrammaticCase& programmatic : cases) {
        const HWND up_down = create(UDS_SETBUDDYINT | UDS_AUTOBUDDY);
        if (programmatic.range) SendMessageW(up_down, UDM_SETRANGE, 0, programmatic.range);
        // Gives the next UDM_SETPOS a known previous position to answer. The value 1 lies inside
        // all ranges of the table, so it is not clamped itself.
        SendMessageW(up_down, UDM_SETPOS, 0, 1);
        trace.clear();
        EXPECT_EQ(SendMessageW(up_down, UDM_SETPOS, 0, programmatic.set), 1) << "answers the previous position";
        EXPECT_EQ(static_cast<short>(LOWORD(position(up_down))), programmatic.position) << programmatic.name;
        // The high word of UDM_GETPOS is an error flag. With UDS_SETBUDDYINT the position is read
        // from the buddy's text, so zero also shows that "12,345" is understood again with its
        // separator.
        EXPECT_EQ(HIWORD(position(up_down)), 0) << programmatic.name;
        EXPECT_EQ(text_of(edit), programmatic.buddy_text) << programmatic.name;
        EXPECT_TRUE(trace.empty()) << programmatic.name;
        destroy(up_down);
    }
}

TEST_F(UpDown, RangeComesBackAsUpperAndLower) {
    const HWND up_down = create(0);
    // The low word is the upper limit and the high word the lower one. By default upper is 0 and
    // lower 100, so an up arrow counts downwards.
    EXPECT_EQ(SendMessageW(up_down, UDM_GETRANGE, 0, 0), MAKELONG(0, 100));
    SendMessageW(up_down, UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(-5), 20));
    EXPECT_EQ(SendMessageW(up_down, UDM_GETRANGE, 0, 0), MAKELONG(static_cast<WORD>(-5), 20));
    int lower = 0;
    int upper = 0;
    // The 32-bit query writes through the two pointers, lower limit first, and must deliver -5
    // with its sign rather than 65531.
    SendMessageW(up_down, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 20);
    EXPECT_EQ(upper, -5);
    EXPECT_EQ(SendMessageW(up_down, UDM_GETBUDDY, 0, 0), 0) << "no buddy without UDS_AUTOBUDDY";
}

struct ArrowCase {
    const char* name;
    DWORD style;
    LPARAM range;  // MAKELONG(upper, lower)
    int start;
    bool up;
    bool refuse;
    Trace trace;
    short position;
};

// The notification carries the old position and the intended delta, before limits or wrapping
// apply. At limit 10 the host therefore still hears "deltapos 10 1", and the scroll messages then
// report 10, or 0 with UDS_WRAP. A refused step ends after the notification.
TEST_F(UpDown, ArrowClickAsksTheParentThenScrollsWithTheNewPosition) {
    const LPARAM zero_to_ten = MAKELONG(10, 0);
    const ArrowCase cases[] = {
        {"up", 0, zero_to_ten, 5, true, false, {"deltapos 5 1", "v 4 6", "v 8 6"}, 6},
        {"down", 0, zero_to_ten, 5, false, false, {"deltapos 5 -1", "v 4 4", "v 8 4"}, 4},
        {"up towards a lower upper limit", 0, MAKELONG(0, 10), 5, true, false, {"deltapos 5 -1", "v 4 4", "v 8 4"}, 4},
        {"up at the limit", 0, zero_to_ten, 10, true, false, {"deltapos 10 1", "v 4 10", "v 8 10"}, 10},
        {"up at the limit, wrapping", UDS_WRAP, zero_to_ten, 10, true, false, {"deltapos 10 1", "v 4 0", "v 8 0"}, 0},
        {"down at the limit, wrapping",
         UDS_WRAP,
         zero_to_ten,
         0,
         false,
         false,
         {"deltapos 0 -1", "v 4 10", "v 8 10"},
         10},
        {"refused", 0, zero_to_ten, 5, true, true, {"deltapos 5 1"}, 5},
        {"horizontal", UDS_HORZ, zero_to_ten, 5, true, false, {"deltapos 5 1", "h 4 6", "h 8 6"}, 6},
        {"negative positions",
         0,
         MAKELONG(0, static_cast<WORD>(-9)),
         -3,
         false,
         false,
         {"deltapos -3 -1", "v 4 -4", "v 8 -4"},
         -4},
    };
    for (const ArrowCase& arrow : cases) {
        const HWND up_down = create(arrow.style);
        SendMessageW(up_down, UDM_SETRANGE, 0, arrow.range);
        SendMessageW(up_down, UDM_SETPOS, 0, static_cast<WORD>(arrow.start));
        // The focus is put on the edit first, so that a click which moved it to the up-down would
        // be noticed.
        SetFocus(edit);
        refuse = arrow.refuse;
        trace.clear();
        win32::user::click(arrow_point(up_down, arrow.up));
        win32::user::pump();
        EXPECT_EQ(trace, arrow.trace) << arrow.name;
        EXPECT_EQ(static_cast<short>(LOWORD(position(up_down))), arrow.position) << arrow.name;
        EXPECT_EQ(GetFocus(), edit) << arrow.name << ": a click leaves the focus where it was";
        EXPECT_TRUE(log.failures.empty()) << arrow.name;
        destroy(up_down);
    }
}

TEST_F(UpDown, ArrowKeysStepOnlyWithUdsArrowKeys) {
    for (const DWORD style : {DWORD{0}, DWORD{UDS_ARROWKEYS}}) {
        const HWND up_down = create(style);
        SendMessageW(up_down, UDM_SETRANGE, 0, MAKELONG(10, 0));
        SendMessageW(up_down, UDM_SETPOS, 0, 5);
        SetFocus(up_down);
        trace.clear();
        win32::user::key("Down");
        win32::user::pump();
        // Down steps towards the lower limit, from 5 to 4, with the same messages as a click.
        // Without the style the key must leave no trace.
        EXPECT_EQ(trace, style ? (Trace{"deltapos 5 -1", "v 4 4", "v 8 4"}) : Trace{}) << style;
        destroy(up_down);
    }
}

struct AlignCase {
    const char* name;
    DWORD style;
    RECT buddy;
    RECT up_down;
};

TEST_F(UpDown, AutoBuddyTakesThePreviousSiblingAndSitsAtItsEdge) {
    // An aligned up-down takes its 16 pixels of width out of the buddy: on the right the edit ends
    // at 90 - 16 = 74, on the left it starts at 10 + 16 = 26. It also takes the edit's height, 20
    // instead of 24. Unaligned, both keep their created rectangles.
    const AlignCase cases[] = {
        {"right", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, {10, 10, 74, 30}, {74, 10, 90, 30}},
        {"left", UDS_AUTOBUDDY | UDS_ALIGNLEFT, {26, 10, 90, 30}, {10, 10, 26, 30}},
        {"unaligned", UDS_AUTOBUDDY, {10, 10, 90, 30}, {150, 10, 166, 34}},
    };
    for (const AlignCase& align : cases) {
        const HWND up_down = create(align.style);
        EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(up_down, UDM_GETBUDDY, 0, 0)), edit) << align.name;
        const RECT buddy = rect_in_host(edit);
        const RECT own = rect_in_host(up_down);
        EXPECT_EQ(buddy.left, align.buddy.left) << align.name;
        EXPECT_EQ(buddy.right, align.buddy.right) << align.name;
        EXPECT_EQ(buddy.bottom, align.buddy.bottom) << align.name;
        EXPECT_EQ(own.left, align.up_down.left) << align.name;
        EXPECT_EQ(own.top, align.up_down.top) << align.name;
        EXPECT_EQ(own.right, align.up_down.right) << align.name;
        EXPECT_EQ(own.bottom, align.up_down.bottom) << align.name;
        destroy(up_down);
    }
}

TEST_F(UpDown, SetBuddyIntReadsTheBuddyBeforeAStepAndWritesItAfter) {
    const HWND up_down = create(UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT);
    SendMessageW(up_down, UDM_SETRANGE, 0, MAKELONG(2000, 0));
    EXPECT_EQ(text_of(edit), u"0") << "attaching shows the position";
    SetFocus(edit);
    // The edit shows "0" after attaching, so it is emptied before typing; otherwise the digits
    // would join the old text.
    SetWindowTextW(edit, u"");
    win32::user::type("999");
    win32::user::click(arrow_point(up_down, true));
    win32::user::pump();
    // The trace was not cleared since creation, so this also shows that attaching, setting the
    // range and typing send the host no notification or scroll message.
    EXPECT_EQ(trace, (Trace{"deltapos 999 1", "v 4 1000", "v 8 1000"}));
    EXPECT_EQ(text_of(edit), u"1,000");

    SetWindowTextW(edit, u"12x");
    EXPECT_EQ(position(up_down), MAKELONG(1000, 1)) << "text that is no number keeps the position and flags it";
    SetWindowTextW(edit, u"1,500");
    EXPECT_EQ(position(up_down), MAKELONG(1500, 0));
}

TEST_F(UpDown, PaintsWithTheParentsBrushUnlessRedrawIsOff) {
    const HWND up_down = create(0);
    const auto inside_upper_arrow = [up_down] {
        const HDC dc = GetDC(up_down);
        // A point in the upper half of the 16 by 24 control, read back from its own device
        // context.
        const COLORREF colour = GetPixel(dc, 3, 3);
        ReleaseDC(up_down, dc);
        return colour;
    };
    UpdateWindow(up_down);
    EXPECT_EQ(inside_upper_arrow(), host_colour);

    SendMessageW(up_down, WM_SETREDRAW, FALSE, 0);
    const HDC dc = GetDC(up_down);
    const RECT all{0, 0, 16, 24};
    // White serves as a marker: if the control still painted while redraw is off, the forced
    // update below would replace it with the host's colour.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(up_down, dc);
    InvalidateRect(up_down, nullptr, TRUE);
    UpdateWindow(up_down);
    EXPECT_EQ(inside_upper_arrow(), RGB(255, 255, 255));
}

}  // namespace
