/*
 * Checks the tab control's items, selection, notifications, layout and painting. Each test creates
 * controls inside a host window that traces the notifications it receives and can refuse a change
 * of tab. Simulated clicks and keys go through win32::user and are pumped before the trace is
 * compared, while changes made by message must leave the trace empty. The layout tests run over a
 * table with one entry for each side the tabs can be on, and the painting tests read pixels back
 * from the window.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "control_host.h"
#include "message_log.h"

namespace {

using Trace = std::vector<std::string>;

constexpr int tabs_id = 4;
constexpr COLORREF host_colour = RGB(0, 90, 90);

// The host traces each notification with the item current while it is sent, and clicks that
// reach it; it refuses changes while `refuse` is set.
Trace trace;
bool refuse = false;
HBRUSH host_brush = nullptr;

// Notification codes are small negative numbers held in a UINT, so the cast makes an unexpected
// one readable: NM_CLICK appears as \"notify -2\". Such an entry then fails the comparison of the
// trace.
std::string notice_name(UINT code) {
    switch (code) {
        case TCN_SELCHANGING: return "selchanging";
        case TCN_SELCHANGE: return "selchange";
        case TCN_KEYDOWN: return "keydown";
        default: return "notify " + std::to_string(static_cast<int>(code));
    }
}

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
            EXPECT_EQ(header.idFrom, static_cast<UINT_PTR>(tabs_id));
            EXPECT_EQ(wparam, static_cast<WPARAM>(tabs_id));
            // Asking for the selection while the notification is being handled shows the order of
            // events: \"selchanging\" must still see the old item and \"selchange\" the new one.
            std::string entry =
                notice_name(header.code) + " " + std::to_string(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0));
            if (header.code == TCN_KEYDOWN) {
                entry += " key " + std::to_string(reinterpret_cast<const NMTCKEYDOWN*>(lparam)->wVKey);
            }
            trace.push_back(entry);
            // A nonzero answer to TCN_SELCHANGING keeps the current tab; for the other codes this
            // gives 0.
            return header.code == TCN_SELCHANGING && refuse;
        }
        case WM_LBUTTONDOWN: trace.push_back("host click"); return 0;
        case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(host_brush);
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

// Answers the new item's index, or -1 when the control refuses it.
LRESULT add(HWND tabs, int index, const char16_t* text, LPARAM data = 0) {
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<LPWSTR>(text);
    item.lParam = data;
    return SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

LRESULT current(HWND tabs) { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0); }

RECT item_rect(HWND tabs, int index) {
    RECT rect{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

class TabControl : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX tabs{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&tabs));
        host_brush = CreateSolidBrush(host_colour);
    }

    void SetUp() override {
        log.reset();
        host = create_control_host(u"TabControlHost", host_procedure);
        ASSERT_NE(host, nullptr);
    }
    // refuse is reset as well, because it is global and would otherwise block tab changes in the
    // next test.
    void TearDown() override {
        DestroyWindow(host);
        trace.clear();
        refuse = false;
    }

    // A tab control at (10, 10), 240 by 150, with the tabs One, Two and Three when filled.
    HWND create(DWORD style = 0, bool filled = true) {
        const HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | style, 10, 10, 240, 150, host,
                                          reinterpret_cast<HMENU>(tabs_id), nullptr, nullptr);
        if (filled) {
            add(tabs, 0, u"One", 11);
            add(tabs, 1, u"Two", 22);
            add(tabs, 2, u"Three", 33);
        }
        return tabs;
    }

    // Turns a point in the control into the \"@x,y\" text that the simulated click takes, counted
    // from the host's client area. The control lies at (10, 10), so its point (5, 5) becomes
    // \"@15,15\".
    static std::string host_point(HWND tabs, POINT client) {
        ClientToScreen(tabs, &client);
        ScreenToClient(GetParent(tabs), &client);
        return "@" + std::to_string(client.x) + "," + std::to_string(client.y);
    }

    static std::string tab_point(HWND tabs, int index) {
        const RECT rect = item_rect(tabs, index);
        return host_point(tabs, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }

    win32_test::MessageLog& log = win32_test::MessageLog::instance();
    HWND host = nullptr;
};

struct ItemCase {
    const char* name;
    std::function<LRESULT(HWND)> change;
    LRESULT answer;
    LRESULT current;
    LRESULT count;
};

TEST_F(TabControl, ProgrammaticChangesKeepTheCurrentItemSilently) {
    // Each case starts with three items and item 1 current. Inserting at 0 therefore moves the
    // current item to 2, deleting item 0 moves it to 0, and deleting item 1 leaves -1. An
    // insertion at 9 lands at index 3, the end of the list.
    const ItemCase cases[] = {
        {"an empty control has none", [](HWND tabs) { return SendMessageW(tabs, TCM_DELETEALLITEMS, 0, 0); }, TRUE, -1,
         0},
        {"the first item becomes current",
         [](HWND tabs) {
             SendMessageW(tabs, TCM_DELETEALLITEMS, 0, 0);
             return add(tabs, 0, u"Only");
         },
         0, 0, 1},
        {"an insertion before the current item moves it", [](HWND tabs) { return add(tabs, 0, u"Zero"); }, 0, 2, 4},
        {"an insertion past the end appends", [](HWND tabs) { return add(tabs, 9, u"Nine"); }, 3, 1, 4},
        {"a negative index is refused", [](HWND tabs) { return add(tabs, -1, u"Bad"); }, -1, 1, 3},
        {"select answers the previous item", [](HWND tabs) { return SendMessageW(tabs, TCM_SETCURSEL, 2, 0); }, 1, 2,
         3},
        {"select out of range changes nothing", [](HWND tabs) { return SendMessageW(tabs, TCM_SETCURSEL, 3, 0); }, -1,
         1, 3},
        {"deleting before the current item moves it",
         [](HWND tabs) { return SendMessageW(tabs, TCM_DELETEITEM, 0, 0); }, TRUE, 0, 2},
        {"deleting the current item leaves none", [](HWND tabs) { return SendMessageW(tabs, TCM_DELETEITEM, 1, 0); },
         TRUE, -1, 2},
        {"with no current item an insertion selects none",
         [](HWND tabs) {
             // Two items remain but none is current, and the insertion must not select one. That
             // differs from the emptied control above, where the first item becomes current.
             SendMessageW(tabs, TCM_DELETEITEM, 1, 0);
             return add(tabs, 0, u"Zero");
         },
         0, -1, 3},
    };
    for (const ItemCase& item_case : cases) {
        const HWND tabs = create();
        SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
        trace.clear();
        EXPECT_EQ(item_case.change(tabs), item_case.answer) << item_case.name;
        EXPECT_EQ(current(tabs), item_case.current) << item_case.name;
        EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), item_case.count) << item_case.name;
        EXPECT_TRUE(trace.empty()) << item_case.name;
        DestroyWindow(tabs);
    }
}

TEST_F(TabControl, ItemsGiveBackTheirFieldsWithinTheBuffer) {
    const HWND tabs = create();
    // Room for three characters and the terminator, so \"Three\" comes back as \"Thr\".
    char16_t text[4] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.cchTextMax = 4;
    ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::u16string(text), u"Thr");
    EXPECT_EQ(item.lParam, 33);
    EXPECT_FALSE(SendMessageW(tabs, TCM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)));
}

struct ClickCase {
    const char* name;
    DWORD style;
    int tab;
    bool refuse;
    Trace trace;
    LRESULT current;
    bool focused;
};

TEST_F(TabControl, ClickAsksTheParentThenChanges) {
    // A click on the current tab notifies nothing but still takes the focus, and so does a refused
    // one. Only TCS_FOCUSNEVER leaves the focus where it was.
    const ClickCase cases[] = {
        {"another tab", 0, 2, false, {"selchanging 0", "selchange 2"}, 2, true},
        {"refused", 0, 1, true, {"selchanging 0"}, 0, true},
        {"the current tab", 0, 0, false, {}, 0, true},
        {"never focused", TCS_FOCUSNEVER, 1, false, {"selchanging 0", "selchange 1"}, 1, false},
    };
    for (const ClickCase& click_case : cases) {
        const HWND tabs = create(click_case.style);
        // The focus starts on the host, so finding it on the tabs later is the click's doing.
        SetFocus(host);
        refuse = click_case.refuse;
        trace.clear();
        win32::user::click(tab_point(tabs, click_case.tab));
        win32::user::pump();
        EXPECT_EQ(trace, click_case.trace) << click_case.name;
        EXPECT_EQ(current(tabs), click_case.current) << click_case.name;
        EXPECT_EQ(GetFocus() == tabs, click_case.focused) << click_case.name;
        EXPECT_TRUE(log.failures.empty()) << click_case.name;
        DestroyWindow(tabs);
    }
}

TEST_F(TabControl, ArrowKeysMoveTheSelectionAfterReportingTheKey) {
    const HWND tabs = create();
    SetFocus(tabs);
    trace.clear();
    win32::user::key("Right");
    win32::user::key("Left");
    win32::user::key("Left");
    win32::user::pump();
    // Key 39 is Right and 37 is Left. Each key is reported before the selection moves, so the
    // second keydown still sees item 1. The last Left finds item 0 current and does not wrap
    // round, hence no further entries.
    EXPECT_EQ(trace, (Trace{"keydown 0 key 39", "selchanging 0", "selchange 1", "keydown 1 key 37", "selchanging 1",
                            "selchange 0", "keydown 0 key 37"}));
    EXPECT_EQ(current(tabs), 0);
}

TEST_F(TabControl, ThePagesAndTheWindowBelowTakeClicksOutsideTheTabs) {
    const HWND tabs = create();
    RECT display{0, 0, 240, 150};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // The page is a child of the tab control itself and sits in the top left corner of the display
    // area.
    const HWND page = CreateWindowExW(0, u"Button", u"Page", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, display.left,
                                      display.top, 60, 20, tabs, reinterpret_cast<HMENU>(50), nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    win32::user::click(host_point(tabs, {display.left + 5, display.top + 5}));
    // This point lies in the display area but outside the page. The control lets the click through
    // to the host, which gives the one \"host click\"; the focus stays on the page.
    win32::user::click(host_point(tabs, {display.right - 5, display.bottom - 5}));
    win32::user::pump();
    EXPECT_EQ(GetFocus(), page);
    EXPECT_EQ(trace, (Trace{"host click"}));
}

struct SideCase {
    const char* name;
    DWORD style;
    LONG RECT::*display_edge;  // the display area's edge that faces the tabs
    LONG RECT::*tab_edge;      // each tab's edge that faces the display area
    int toward_tabs;           // +1 when the tabs lie at greater coordinates than the display area
};

// TCS_BOTTOM and TCS_RIGHT are the same bit; TCS_VERTICAL decides which of the two it means.
// TCS_VERTICAL is valid only together with TCS_MULTILINE.
const SideCase side_cases[] = {
    {"top", 0, &RECT::top, &RECT::bottom, -1},
    {"bottom", TCS_BOTTOM, &RECT::bottom, &RECT::top, 1},
    {"left", TCS_VERTICAL | TCS_MULTILINE, &RECT::left, &RECT::right, -1},
    {"right", TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE, &RECT::right, &RECT::left, 1},
};

TEST_F(TabControl, DisplayAreaLeavesTheTabsOnTheirSide) {
    for (const SideCase& side : side_cases) {
        const HWND tabs = create(side.style);
        const RECT window{0, 0, 240, 150};
        RECT display = window;
        SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
        EXPECT_GT(display.right - display.left, 0) << side.name;
        EXPECT_GT(display.bottom - display.top, 0) << side.name;
        // The tabs take their room from this edge, so its gap must be larger than that of the
        // other three.
        const LONG tab_side_gap = std::abs(display.*side.display_edge - window.*side.display_edge);
        for (LONG RECT::*edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom}) {
            if (edge != side.display_edge) {
                EXPECT_LT(std::abs(display.*edge - window.*edge), tab_side_gap) << side.name;
            }
        }
        for (int index = 0; index < 3; ++index) {
            const RECT tab = item_rect(tabs, index);
            // The sign lets one check serve all four sides. For tabs on top, a tab ending at 20
            // and a display area starting at 24 give -1 * (20 - 24) = 4; an overlap would make it
            // negative.
            EXPECT_GE(side.toward_tabs * (tab.*side.tab_edge - display.*side.display_edge), 0)
                << side.name << " tab " << index;
        }
        RECT back = display;
        // TRUE asks for the reverse, from display area to window, and must lead back to exactly
        // the starting rectangle.
        SendMessageW(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&back));
        EXPECT_EQ(back.left, window.left) << side.name;
        EXPECT_EQ(back.top, window.top) << side.name;
        EXPECT_EQ(back.right, window.right) << side.name;
        EXPECT_EQ(back.bottom, window.bottom) << side.name;
        DestroyWindow(tabs);
    }
}

// The frame's outer line is light on the left and top and dark on the right and bottom, its inner
// line one step nearer the middle. Each edge is looked at three quarters along, away from the tab.
TEST_F(TabControl, PaneFrameShowsAllFourEdges) {
    for (const SideCase& side : side_cases) {
        SCOPED_TRACE(side.name);
        // Created empty and given a single tab, so that the points three quarters along the edges
        // stay clear of it.
        const HWND tabs = create(side.style, false);
        add(tabs, 0, u"One");
        UpdateWindow(tabs);
        RECT display{0, 0, 240, 150};
        SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
        // Away from the tabs the frame lies on the control's edge; on their side two pixels outside the display area.
        RECT frame{0, 0, 240, 150};
        // The sign moves the edge outwards: a display area starting at 24 below the tabs puts the
        // frame's top at 22, and with tabs at the bottom the 2 is added instead.
        frame.*side.display_edge = display.*side.display_edge + 2 * side.toward_tabs;
        const int across = frame.left + (frame.right - frame.left) * 3 / 4;
        const int down = frame.top + (frame.bottom - frame.top) * 3 / 4;
        // Right and bottom are exclusive in a RECT, so the outer line there is at minus 1 and the
        // inner one at minus 2.
        const struct {
            const char* edge;
            POINT outer;
            POINT inner;
            int outer_colour;
            int inner_colour;
        } edges[] = {
            {"left", {frame.left, down}, {frame.left + 1, down}, COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT},
            {"top", {across, frame.top}, {across, frame.top + 1}, COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT},
            {"right", {frame.right - 1, down}, {frame.right - 2, down}, COLOR_3DDKSHADOW, COLOR_BTNSHADOW},
            {"bottom", {across, frame.bottom - 1}, {across, frame.bottom - 2}, COLOR_3DDKSHADOW, COLOR_BTNSHADOW},
        };
        const HDC dc = GetDC(tabs);
        for (const auto& edge : edges) {
            SCOPED_TRACE(edge.edge);
            EXPECT_EQ(GetPixel(dc, edge.outer.x, edge.outer.y), GetSysColor(edge.outer_colour));
            EXPECT_EQ(GetPixel(dc, edge.inner.x, edge.inner.y), GetSysColor(edge.inner_colour));
        }
        ReleaseDC(tabs, dc);
        DestroyWindow(tabs);
    }
}

TEST_F(TabControl, MultilineTabsWrapIntoRowsWhereSingleLineOnesDoNot) {
    for (const DWORD style : {DWORD{0}, DWORD{TCS_MULTILINE}}) {
        // Made here rather than with create(), because 80 pixels across are too few for two of the
        // labels side by side; with TCS_MULTILINE each therefore gets a row of its own.
        const HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 100, host,
                                          reinterpret_cast<HMENU>(tabs_id), nullptr, nullptr);
        for (int index = 0; index < 4; ++index) add(tabs, index, u"Wide label");
        const LRESULT rows = SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0);
        const RECT first = item_rect(tabs, 0);
        const RECT last = item_rect(tabs, 3);
        if (style & TCS_MULTILINE) {
            EXPECT_EQ(rows, 4);
            EXPECT_EQ(last.left, first.left);
            EXPECT_NE(last.top, first.top);
        } else {
            EXPECT_EQ(rows, 1);
            EXPECT_EQ(last.top, first.top);
            // In a single line the tabs run on past the control's right edge instead of wrapping.
            EXPECT_GT(last.left, first.right);
        }
        DestroyWindow(tabs);
    }
}

TEST_F(TabControl, PaintsWithTheParentsBrushUnlessRedrawIsOff) {
    const HWND tabs = create();
    const auto corner = [tabs] {
        const HDC dc = GetDC(tabs);
        // A point at the top right, beside the tabs and above the pane, where just the background
        // shows.
        const COLORREF colour = GetPixel(dc, 238, 1);
        ReleaseDC(tabs, dc);
        return colour;
    };
    UpdateWindow(tabs);
    EXPECT_EQ(corner(), host_colour);

    SendMessageW(tabs, WM_SETREDRAW, FALSE, 0);
    const HDC dc = GetDC(tabs);
    const RECT all{0, 0, 240, 150};
    // White is painted straight into the window behind the control's back. Selecting another tab
    // would normally repaint it; if the corner is still white afterwards, the control has drawn
    // nothing while redraw was off.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(tabs, dc);
    SendMessageW(tabs, TCM_SETCURSEL, 2, 0);
    UpdateWindow(tabs);
    EXPECT_EQ(corner(), RGB(255, 255, 255));
}

}  // namespace
