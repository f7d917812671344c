/*
 * Checks how the static control treats clicks, owner drawing, text changes and its parent's
 * background brush. Each test creates controls inside a host window whose procedure writes the
 * messages it receives into a shared trace. A test clears the trace after creating the control,
 * acts on it and then compares the trace with the expected lines, so an extra message fails it as
 * much as a missing one.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int static_id = 7;
constexpr COLORREF host_colour = RGB(0, 120, 0);

// Global because the window procedure is a plain function that has no access to the fixture.
Trace trace;
HBRUSH host_brush = nullptr;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            trace.push_back(command_trace(wparam));
            return 0;
        case WM_DRAWITEM:
            trace.push_back("drawitem " + std::to_string(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->CtlType));
            return TRUE;
        case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

class Static : public testing::Test {
protected:
    static void SetUpTestSuite() {
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"StaticHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    // The trace is emptied after the host is gone, so messages sent during destruction do not
    // reach the next test.
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
    }

    HWND create(DWORD style, const char16_t* class_name = u"Static") {
        return CreateWindowExW(0, class_name, u"Name:", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 24, host,
                               reinterpret_cast<HMENU>(static_id), nullptr, nullptr);
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

struct ClickCase {
    const char* name;
    DWORD style;
    LRESULT hit;
    Trace trace;
};

TEST_F(Static, ClicksPassThroughUnlessItNotifies) {
    // The single click gives the first \"command 7 0\" (STN_CLICKED). The double click gives the
    // other two, a click again and then code 1 (STN_DBLCLK). Without SS_NOTIFY the hit test
    // answers HTTRANSPARENT and nothing is reported.
    const ClickCase cases[] = {
        {"plain text", SS_LEFT, HTTRANSPARENT, {}},
        {"notifying text", SS_LEFT | SS_NOTIFY, HTCLIENT, {"command 7 0", "command 7 0", "command 7 1"}},
        {"notifying sunken frame",
         SS_ETCHEDFRAME | SS_SUNKEN | SS_NOTIFY,
         HTCLIENT,
         {"command 7 0", "command 7 0", "command 7 1"}},
    };
    for (const ClickCase& click_case : cases) {
        const HWND control = create(click_case.style);
        RECT on_screen;
        GetWindowRect(control, &on_screen);
        EXPECT_EQ(SendMessageW(control, WM_NCHITTEST, 0, MAKELPARAM(on_screen.left + 5, on_screen.top + 5)),
                  click_case.hit)
            << click_case.name;
        trace.clear();
        win32::user::click("#7");
        win32::user::dblclick("#7");
        win32::user::pump();
        EXPECT_EQ(trace, click_case.trace) << click_case.name;
        EXPECT_NE(GetFocus(), control) << click_case.name;
        EXPECT_TRUE(log.failures.empty()) << click_case.name;
        DestroyWindow(control);
    }
}

TEST_F(Static, ExistsUnderAnyCaseAndAnswersStaticToTheDialogManager) {
    for (const char16_t* name : {u"Static", u"STATIC", u"static"}) {
        const HWND control = create(SS_LEFT, name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(SendMessageW(control, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
        DestroyWindow(control);
    }
}

TEST_F(Static, OnlyTheOwnerDrawTypeAsksTheParentToDraw) {
    for (const DWORD style : {SS_LEFT, SS_SIMPLE, SS_OWNERDRAW, SS_OWNERDRAW | SS_SUNKEN, SS_ETCHEDFRAME}) {
        const HWND control = create(style);
        trace.clear();
        UpdateWindow(control);
        // The type sits in the low bits of the style and has to be masked out: SS_OWNERDRAW |
        // SS_SUNKEN is still owner-drawn. The 5 in the trace is ODT_STATIC.
        const bool owner_drawn = (style & SS_TYPEMASK) == SS_OWNERDRAW;
        EXPECT_EQ(trace, owner_drawn ? Trace{"drawitem 5"} : Trace{}) << style;
        DestroyWindow(control);
    }
}

TEST_F(Static, TextChangesNotifyNothingAndRepaintWithTheParentsBrush) {
    // SS_NOTIFY is set so that the empty trace below means something: this control is allowed to
    // notify.
    const HWND control = create(SS_CENTER | SS_NOTIFY);
    trace.clear();
    SetWindowTextW(control, u"Other");
    SendMessageW(control, WM_SETFONT, 0, TRUE);
    EXPECT_TRUE(trace.empty());
    UpdateWindow(control);
    const HDC dc = GetDC(control);
    // A pixel near the corner, away from the centred text, shows the background.
    EXPECT_EQ(GetPixel(dc, 1, 1), host_colour);
    ReleaseDC(control, dc);
}

}  // namespace
