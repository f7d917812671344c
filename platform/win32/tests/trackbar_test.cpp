/*
 * Drives the trackbar control with messages and scripted keys and mouse actions, then checks its
 * position and the scroll messages its parent hears. The host window turns each WM_HSCROLL or
 * WM_VSCROLL into a short string in the shared trace, so a whole exchange can be compared at once.
 * Since earlier steps may already have written to trace, tests clear it just before the action
 * they examine. Scripted input is followed by pump() before the results are read.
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

constexpr int trackbar_id = 6;
constexpr COLORREF host_colour = RGB(0, 0, 160);

// The scrolls the host hears, as "<h|v> <code> <high word>", with the sender checked.
Trace trace;
// Null until SetUpTestSuite creates it, which happens before the first test opens a host.
HBRUSH host_brush = nullptr;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL:
            // The sender's handle arrives in lparam. A sender with another id adds " from
            // elsewhere", which makes the comparison with the expected strings fail. Right on a
            // horizontal bar reads "h 1 0".
            trace.push_back(std::string(message == WM_HSCROLL ? "h " : "v ") + std::to_string(LOWORD(wparam)) + " " +
                            std::to_string(HIWORD(wparam)) +
                            (GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == trackbar_id ? "" : " from elsewhere"));
            return 0;
        // Answers the control's request for a background brush. The painting test looks for this
        // colour in the trackbar's corner.
        case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

class Trackbar : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX bars{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
        // Registers the trackbar's window class once for the suite, since create() can't make the
        // window without it.
        ASSERT_TRUE(InitCommonControlsEx(&bars));
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"TrackbarHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        DestroyWindow(host);
        // Cleared after the host is gone, so that nothing heard during destruction reaches the
        // next test.
        trace.clear();
    }

    // A trackbar at (10, 10) in the host's client area: 200 long, 30 across.
    HWND create(DWORD style = 0) {
        const bool vertical = (style & TBS_VERT) != 0;
        return CreateWindowExW(0, TRACKBAR_CLASSW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10,
                               vertical ? 30 : 200, vertical ? 150 : 30, host, reinterpret_cast<HMENU>(trackbar_id),
                               nullptr, nullptr);
    }

    // A point of the host's client area as the scripted user names it.
    static std::string host_point(HWND trackbar, POINT client) {
        // Goes through screen coordinates because the two windows have different origins. With the
        // trackbar at (10, 10), its point (190, 15) becomes "@200,25".
        ClientToScreen(trackbar, &client);
        ScreenToClient(GetParent(trackbar), &client);
        return "@" + std::to_string(client.x) + "," + std::to_string(client.y);
    }

    // Asks the control for the thumb's rectangle in its own client coordinates. The answer goes
    // stale as soon as the thumb moves.
    static POINT thumb_centre(HWND trackbar) {
        RECT thumb{};
        SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        return {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    }

    static LRESULT position(HWND trackbar) { return SendMessageW(trackbar, TBM_GETPOS, 0, 0); }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

// One message to send, and the position and range expected after it. The wparam of the setters
// says whether to redraw, and the value itself is in lparam.
struct ProgrammaticCase {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT position;
    LRESULT minimum;
    LRESULT maximum;
};

TEST_F(Trackbar, ProgrammaticChangesClampTheThumbSilently) {
    // The cases start from the default range 0 to 100 with the thumb at 50. In the last one the
    // low word is read as signed, giving -20 and not 65516, and the new maximum pulls the thumb
    // from 50 down to 10.
    const ProgrammaticCase cases[] = {
        {"inside the range", TBM_SETPOS, TRUE, 30, 30, 0, 100},
        {"above the maximum", TBM_SETPOS, TRUE, 250, 100, 0, 100},
        {"below the minimum", TBM_SETPOS, FALSE, -5, 0, 0, 100},
        {"a minimum above the thumb drags it along", TBM_SETRANGEMIN, TRUE, 60, 60, 60, 100},
        {"a maximum below the thumb drags it along", TBM_SETRANGEMAX, FALSE, 40, 40, 0, 40},
        {"both ends in 16 bits, signed", TBM_SETRANGE, TRUE, MAKELONG(-20, 10), 10, -20, 10},
    };
    for (const ProgrammaticCase& programmatic : cases) {
        const HWND trackbar = create();
        SendMessageW(trackbar, TBM_SETPOS, TRUE, 50);
        trace.clear();
        SendMessageW(trackbar, programmatic.message, programmatic.wparam, programmatic.lparam);
        EXPECT_EQ(position(trackbar), programmatic.position) << programmatic.name;
        EXPECT_EQ(SendMessageW(trackbar, TBM_GETRANGEMIN, 0, 0), programmatic.minimum) << programmatic.name;
        EXPECT_EQ(SendMessageW(trackbar, TBM_GETRANGEMAX, 0, 0), programmatic.maximum) << programmatic.name;
        // The host must hear nothing: scroll messages report what the user does, not what the
        // program sets.
        EXPECT_TRUE(trace.empty()) << programmatic.name;
        DestroyWindow(trackbar);
    }
}

TEST_F(Trackbar, KeepsSelectionAndSizesAsGiven) {
    const HWND trackbar = create(TBS_ENABLESELRANGE);
    // The default page is a fifth of the default range of 100, and a line is one unit.
    EXPECT_EQ(SendMessageW(trackbar, TBM_GETPAGESIZE, 0, 0), 20);
    EXPECT_EQ(SendMessageW(trackbar, TBM_GETLINESIZE, 0, 0), 1);
    EXPECT_EQ(SendMessageW(trackbar, TBM_SETPAGESIZE, 0, 9), 20) << "answers the previous size";
    EXPECT_EQ(SendMessageW(trackbar, TBM_GETPAGESIZE, 0, 0), 9);
    SendMessageW(trackbar, TBM_SETSELSTART, FALSE, 15);
    SendMessageW(trackbar, TBM_SETSELEND, TRUE, 85);
    EXPECT_EQ(SendMessageW(trackbar, TBM_GETSELSTART, 0, 0), 15);
    EXPECT_EQ(SendMessageW(trackbar, TBM_GETSELEND, 0, 0), 85);
    EXPECT_TRUE(trace.empty());
}

struct KeyCase {
    const char* key;
    LRESULT position;
    Trace trace;
};

TEST_F(Trackbar, KeysSendTheirCodeThenEndTrackAtRelease) {
    // From 50, a line key moves by 1, a page key by 20, and Home and End go to the ends of the
    // range. Each stroke gives two messages: the key's own code at the press and code 8, end of
    // tracking, at the release.
    const KeyCase cases[] = {
        {"Right", 51, {"h 1 0", "h 8 0"}}, {"Down", 51, {"h 1 0", "h 8 0"}}, {"Left", 49, {"h 0 0", "h 8 0"}},
        {"Up", 49, {"h 0 0", "h 8 0"}},    {"PgDn", 70, {"h 3 0", "h 8 0"}}, {"PgUp", 30, {"h 2 0", "h 8 0"}},
        {"Home", 0, {"h 6 0", "h 8 0"}},   {"End", 100, {"h 7 0", "h 8 0"}},
    };
    for (const KeyCase& key_case : cases) {
        const HWND trackbar = create();
        SendMessageW(trackbar, TBM_SETPOS, TRUE, 50);
        // Keys go to the window with the focus, so the trackbar needs it before the first stroke.
        SetFocus(trackbar);
        trace.clear();
        win32::user::key(key_case.key);
        win32::user::pump();
        EXPECT_EQ(position(trackbar), key_case.position) << key_case.key;
        EXPECT_EQ(trace, key_case.trace) << key_case.key;
        EXPECT_TRUE(log.failures.empty()) << key_case.key;
        DestroyWindow(trackbar);
    }
}

TEST_F(Trackbar, KeysAtTheEndStillReportAndVerticalOnesScrollVertically) {
    const HWND trackbar = create(TBS_VERT);
    SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELONG(0, 10));
    SendMessageW(trackbar, TBM_SETPOS, TRUE, 10);
    SetFocus(trackbar);
    win32::user::key("Down");
    win32::user::key("Up");
    win32::user::pump();
    // Down finds the thumb already at the maximum of 10, yet still sends its code and the end of
    // tracking. Only Up moves the thumb, to 9. The "v" shows that a vertical bar sends WM_VSCROLL.
    EXPECT_EQ(trace, (Trace{"v 1 0", "v 8 0", "v 0 0", "v 8 0"}));
    EXPECT_EQ(position(trackbar), 9);
    // This answer keeps a dialog from taking the arrow keys for moving between controls.
    EXPECT_EQ(SendMessageW(trackbar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(Trackbar, ThumbDragTracksThenReportsThePositionAtRelease) {
    const HWND trackbar = create();
    const POINT thumb = thumb_centre(trackbar);
    // The target x of 250 lies beyond the 200-long bar, so the drag must end at the maximum.
    win32::user::drag(host_point(trackbar, thumb), host_point(trackbar, {250, thumb.y}));
    win32::user::pump();
    ASSERT_EQ(trace.size(), 4u) << testing::PrintToString(trace);
    EXPECT_TRUE(trace[0].starts_with("h 5 ")) << trace[0];
    // Skips "h 5 " to reach the position in the high word. The first report depends on where the
    // thumb is along the way, so only its bounds are checked, while the remaining three are exact.
    const int halfway = std::stoi(trace[0].substr(4));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    EXPECT_EQ(Trace(trace.begin() + 1, trace.end()), (Trace{"h 5 100", "h 4 100", "h 8 0"}));
    EXPECT_EQ(position(trackbar), 100);
    EXPECT_EQ(GetFocus(), trackbar);
    // A capture still held after the release would keep sending mouse input to the trackbar.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Trackbar, ChannelClickPagesTowardsThePointButNotPastIt) {
    const HWND trackbar = create();
    SendMessageW(trackbar, TBM_SETPOS, TRUE, 50);
    const POINT thumb = thumb_centre(trackbar);
    // The click is far to the right of the thumb, so there is room for a full page, from 50 to 70.
    win32::user::click(host_point(trackbar, {190, thumb.y}));
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"h 3 0", "h 8 0"}));
    EXPECT_EQ(position(trackbar), 70);

    trace.clear();
    const POINT moved = thumb_centre(trackbar);
    // Only 12 pixels left of the thumb's new centre, so a full page back to 50 would pass the
    // point. The thumb must stop between the two values.
    win32::user::click(host_point(trackbar, {moved.x - 12, moved.y}));
    win32::user::pump();
    EXPECT_EQ(trace, (Trace{"h 2 0", "h 8 0"}));
    EXPECT_GT(position(trackbar), 50) << "stops where the click was";
    EXPECT_LT(position(trackbar), 70);
}

TEST_F(Trackbar, PaintsWithTheParentsBrushUnlessRedrawIsOff) {
    const HWND trackbar = create();
    const auto corner = [trackbar] {
        const HDC dc = GetDC(trackbar);
        const COLORREF colour = GetPixel(dc, 1, 1);
        ReleaseDC(trackbar, dc);
        return colour;
    };
    UpdateWindow(trackbar);
    EXPECT_EQ(corner(), host_colour);

    SendMessageW(trackbar, WM_SETREDRAW, FALSE, 0);
    const HDC dc = GetDC(trackbar);
    const RECT all{0, 0, 200, 30};
    // Paints the area white by hand while redraw is off. If the new position or UpdateWindow made
    // the control paint, the corner would turn back to the host's colour.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(trackbar, dc);
    SendMessageW(trackbar, TBM_SETPOS, TRUE, 80);
    UpdateWindow(trackbar);
    EXPECT_EQ(corner(), RGB(255, 255, 255));
}

}  // namespace
