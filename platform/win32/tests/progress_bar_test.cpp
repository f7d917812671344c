/*
 * Drives a progress bar through messages and checks its answers, its position and the pixels it
 * paints. Each test gets a fresh host window, whose procedure records notifications and supplies
 * the background brush, so filled and empty pixels differ by colour. The brush is made once for
 * the suite, before a host exists that could hand it out.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

constexpr int progress_id = 9;
// Must differ from the highlight colour and from RGB(1, 2, 3), or the pixel checks could not tell
// filled from empty.
constexpr COLORREF host_colour = RGB(10, 130, 10);

// Every message the host gets from its progress bar other than colour requests; none is expected.
std::vector<UINT> heard;
HBRUSH host_brush = nullptr;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_HSCROLL:
        case WM_VSCROLL: heard.push_back(message); return 0;
        // The bar asks its parent for a background with this message, so the brush returned here
        // shows wherever the bar is not filled.
        case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

class ProgressBar : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX progress{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
        // The control class has to be registered before a bar can be created.
        ASSERT_TRUE(InitCommonControlsEx(&progress));
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"ProgressHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // Destroying the host also destroys the bars still in it. The list is cleared afterwards,
        // so messages sent on the way out do not reach the next test.
        DestroyWindow(host);
        heard.clear();
    }

    // A bar of 102 by 12 at (10, 10): 100 pixels inside its border.
    HWND create(DWORD style = PBS_SMOOTH) {
        // For a child window the menu argument carries the control id.
        return CreateWindowExW(0, PROGRESS_CLASSW, u"", WS_CHILD | WS_VISIBLE | style, 10, 10, 102, 12, host,
                               reinterpret_cast<HMENU>(progress_id), nullptr, nullptr);
    }

    static COLORREF pixel(HWND bar, int x, int y) {
        // The window's own DC counts from the corner of its client area, so x and y start inside
        // the border.
        const HDC dc = GetDC(bar);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(bar, dc);
        return colour;
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

struct PositionCase {
    const char* name;
    // Runs on a bar at 40 with the default range of 0 to 100 and step of 10; the reply it returns
    // is compared with answer.
    std::function<LRESULT(HWND)> change;
    LRESULT answer;
    LRESULT position;
};

TEST_F(ProgressBar, PositionStaysInTheRangeAndEachChangeAnswersThePrevious) {
    // The range rows answer the old range, 0 in the low word and 100 in the high one, not a
    // position. A range of 50 to 60 pushes 40 up to 50, and one of -10 to 20 pulls it down to 20.
    const PositionCase cases[] = {
        {"set", [](HWND bar) { return SendMessageW(bar, PBM_SETPOS, 70, 0); }, 40, 70},
        {"set above the range", [](HWND bar) { return SendMessageW(bar, PBM_SETPOS, 170, 0); }, 40, 100},
        {"set below the range", [](HWND bar) { return SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(-3), 0); }, 40,
         0},
        {"delta", [](HWND bar) { return SendMessageW(bar, PBM_DELTAPOS, 15, 0); }, 40, 55},
        {"step", [](HWND bar) { return SendMessageW(bar, PBM_STEPIT, 0, 0); }, 40, 50},
        {"a step past the end starts over",
         [](HWND bar) {
             // 95 + 10 = 105 passes the end by 5, and the bar goes on from the start at 5.
             SendMessageW(bar, PBM_SETPOS, 95, 0);
             return SendMessageW(bar, PBM_STEPIT, 0, 0);
         },
         95, 5},
        {"a new step size",
         [](HWND bar) {
             // Setting the step answers the old one, here the default; the next step then goes
             // from 40 to 41.
             EXPECT_EQ(SendMessageW(bar, PBM_SETSTEP, 1, 0), 10);
             return SendMessageW(bar, PBM_STEPIT, 0, 0);
         },
         40, 41},
        {"a range that excludes the position moves it",
         [](HWND bar) { return SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(50, 60)); }, MAKELONG(0, 100), 50},
        {"16-bit bounds are unsigned",
         [](HWND bar) { return SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 65000)); }, MAKELONG(0, 100), 40},
        {"32-bit bounds", [](HWND bar) { return SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(-10), 20); },
         MAKELONG(0, 100), 20},
    };
    for (const PositionCase& position : cases) {
        // A new bar for each row keeps a changed range or step out of the next one.
        const HWND bar = create();
        SendMessageW(bar, PBM_SETPOS, 40, 0);
        EXPECT_EQ(position.change(bar), position.answer) << position.name;
        EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), position.position) << position.name;
        DestroyWindow(bar);
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(ProgressBar, RangeComesBackWhole) {
    const HWND bar = create();
    SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 65000));
    PBRANGE range{};
    // FALSE asks for the high limit as the answer and TRUE for the low one. Read as a signed
    // 16-bit number, 65000 would come back as -536.
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range)), 65000);
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 65000);
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, TRUE, 0), 0);
}

TEST_F(ProgressBar, FillsInProportionOnTheParentsBrush) {
    const HWND bar = create();
    // Position 50 of 200 is a quarter of the 100 pixels, so the edge of the fill must lie between
    // the probes at 25 and 28.
    SendMessageW(bar, PBM_SETRANGE32, 0, 200);
    SendMessageW(bar, PBM_SETPOS, 50, 0);
    // Paints the invalid area at once; without it the pixels read below could be those from before
    // the change.
    UpdateWindow(bar);
    const COLORREF filled = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(pixel(bar, 2, 6), filled);
    EXPECT_EQ(pixel(bar, 25, 6), filled);
    EXPECT_EQ(pixel(bar, 28, 6), host_colour);
    EXPECT_EQ(pixel(bar, 99, 6), host_colour);

    SendMessageW(bar, PBM_SETBARCOLOR, 0, RGB(1, 2, 3));
    SendMessageW(bar, PBM_SETPOS, 200, 0);
    UpdateWindow(bar);
    EXPECT_EQ(pixel(bar, 99, 6), RGB(1, 2, 3));
}

TEST_F(ProgressBar, VerticalBarsFillFromTheBottomInChunks) {
    // Built by hand because create makes a wide bar and its default style is smooth. The border
    // leaves 12 by 100 pixels inside.
    const HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, u"", WS_CHILD | WS_VISIBLE | PBS_VERTICAL, 10, 10, 14, 102,
                                     host, reinterpret_cast<HMENU>(progress_id), nullptr, nullptr);
    SendMessageW(bar, PBM_SETPOS, 50, 0);
    UpdateWindow(bar);
    const COLORREF filled = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(pixel(bar, 6, 99), filled);
    EXPECT_EQ(pixel(bar, 6, 20), host_colour);
    int gaps = 0;
    // At half the range the fill covers the lower half, so rows 60 to 99 lie within it and host
    // colour there can only be a gap between chunks.
    for (int y = 60; y < 100; ++y) gaps += pixel(bar, 6, y) == host_colour ? 1 : 0;
    EXPECT_GT(gaps, 0) << "chunks stand apart without PBS_SMOOTH";
}

TEST_F(ProgressBar, DoesNotPaintWhileRedrawIsOff) {
    const HWND bar = create();
    // The first painting is done here, so what the later UpdateWindow could paint is the new
    // position alone.
    UpdateWindow(bar);
    SendMessageW(bar, WM_SETREDRAW, FALSE, 0);
    SendMessageW(bar, PBM_SETPOS, 100, 0);
    UpdateWindow(bar);
    // A full bar would have covered the middle, so host colour means that the old picture still
    // stands.
    EXPECT_EQ(pixel(bar, 50, 6), host_colour);
}

}  // namespace
