/*
 * Exercises the MDI client window with real frame, client and child windows: creation, activation,
 * the window menu, destruction and arrangement. The fixture builds a frame with a menu bar and a
 * client inside it before each test, and children are then made by sending WM_MDICREATE to that
 * client. The child procedure writes activation messages to a trace shared by the file before
 * passing them on, and the tests compare the trace, the child positions and the menu text with
 * expected values. Creating a child also writes to the trace, so a test clears it just before the
 * step it examines.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <text/utf.h>

#include <map>
#include <string>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

// What the children receive of activation, as "<child> <message>(<from>,<to>)", and the
// parameter their creation carried.
Entries activation_trace;
// Filled at WM_CREATE and emptied for each test, so a handle value that is used again cannot carry
// an old name.
std::map<HWND, std::string> child_names;
LPARAM created_with = 0;
// A window procedure cannot see the fixture, so SetUp also stores the client here for
// frame_procedure.
HWND the_client = nullptr;

// A value that is no known child is printed as a number, so a null handle shows as "0".
std::string name_of(LPARAM window) {
    const auto found = child_names.find(reinterpret_cast<HWND>(window));
    return found == child_names.end() ? std::to_string(window) : found->second;
}

LRESULT CALLBACK child_procedure(HWND child, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: {
            // For an MDI child, lpCreateParams points to the MDICREATESTRUCTW and not to the
            // caller's own value, which is why lParam is one step further away.
            const auto& creation = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
            created_with = static_cast<const MDICREATESTRUCTW*>(creation.lpCreateParams)->lParam;
            child_names[child] = text::utf16_to_utf8(creation.lpszName);
            break;
        }
        case WM_NCACTIVATE:
            activation_trace.push_back(child_names[child] + " WM_NCACTIVATE(" + std::to_string(wparam) + ")");
            break;
        case WM_CHILDACTIVATE: activation_trace.push_back(child_names[child] + " WM_CHILDACTIVATE"); break;
        // The child losing activation comes in wparam and the one gaining it in lparam, so a
        // switch from one to two reads "WM_MDIACTIVATE(one,two)" in both children.
        case WM_MDIACTIVATE:
            activation_trace.push_back(child_names[child] + " WM_MDIACTIVATE(" + name_of(static_cast<LPARAM>(wparam)) +
                                       "," + name_of(lparam) + ")");
            break;
        default: break;
    }
    // The trace only observes: traced messages also go on to DefMDIChildProcW, which carries out
    // the behaviour under test.
    return DefMDIChildProcW(child, message, wparam, lparam);
}

// DefFrameProcW needs the client to act on window-menu commands; a WM_COMMAND with a child's id
// reaches that child this way.
LRESULT CALLBACK frame_procedure(HWND frame, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefFrameProcW(frame, the_client, message, wparam, lparam);
}

class MdiClient : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        activation_trace.clear();
        child_names.clear();
        // A class name can be registered only once in a process, so this runs for the first test
        // and later ones reuse the result.
        static const bool registered = [] {
            WNDCLASSW child_class{};
            child_class.lpfnWndProc = child_procedure;
            child_class.lpszClassName = u"MdiChild";
            WNDCLASSW frame_class{};
            frame_class.lpfnWndProc = frame_procedure;
            frame_class.lpszClassName = u"MdiFrame";
            return RegisterClassW(&child_class) && RegisterClassW(&frame_class);
        }();
        ASSERT_TRUE(registered);
        window_menu = CreatePopupMenu();
        AppendMenuW(window_menu, MF_STRING, 10, u"&Tile");
        HMENU bar = CreateMenu();
        // The popup now belongs to the bar, and the bar to the frame below, so destroying the
        // frame frees both menus.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window_menu), u"&Window");
        frame = CreateWindowExW(0, u"MdiFrame", u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                bar, nullptr, nullptr);
        // The client lists its children in window_menu and numbers them from 4000, which must stay
        // clear of the menu's own id 10.
        CLIENTCREATESTRUCT client_creation{window_menu, 4000};
        the_client = client =
            CreateWindowExW(0, u"MDICLIENT", nullptr,
                            WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES | WS_VISIBLE, 0,
                            0, 0, 0, frame, reinterpret_cast<HMENU>(3244), nullptr, &client_creation);
        ASSERT_TRUE(client);
        // The client is created with no size. The tile and cascade expectations divide this area
        // of 600 by 400.
        MoveWindow(client, 0, 0, 600, 400, TRUE);
    }
    void TearDown() override {
        // Takes the client and the remaining children with it, as they are its descendants.
        DestroyWindow(frame);
        log.destroy_all();
    }

    // x serves as both coordinates, so a child placed at 50 has its corner at 50,50; the default
    // leaves the placing to the client. The structure may be local because SendMessageW returns
    // only after the creation is done.
    HWND create(const char16_t* title, LPARAM param = 0, int x = CW_USEDEFAULT, int width = 200) {
        MDICREATESTRUCTW creation{u"MdiChild", title, nullptr, x, x, width, 100, WS_OVERLAPPEDWINDOW, param};
        return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation)));
    }

    HWND active() const { return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)); }

    // Gives the child's rectangle in client coordinates. Only the corner is converted; the width
    // and height are added back from the screen rectangle.
    RECT placed(HWND child) const {
        RECT rect;
        GetWindowRect(child, &rect);
        POINT corner{rect.left, rect.top};
        ScreenToClient(client, &corner);
        return {corner.x, corner.y, corner.x + rect.right - rect.left, corner.y + rect.bottom - rect.top};
    }

    // The window menu as "<text>" per entry, "*" after a checked one, "-" for a separator.
    Entries menu_entries() const {
        Entries entries;
        for (int position = 0; position < GetMenuItemCount(window_menu); ++position) {
            // Entries are looked up by position, since a separator has no useful id to ask for.
            const UINT state = GetMenuState(window_menu, position, MF_BYPOSITION);
            if (state & MF_SEPARATOR) {
                entries.push_back("-");
                continue;
            }
            WCHAR text[64] = {};
            GetMenuStringW(window_menu, position, text, 64, MF_BYPOSITION);
            entries.push_back(text::utf16_to_utf8(text) + (state & MF_CHECKED ? "*" : "") + " " +
                              std::to_string(GetMenuItemID(window_menu, position)));
        }
        return entries;
    }

    MessageLog& log = MessageLog::instance();
    HMENU window_menu = nullptr;
    HWND frame = nullptr;
    HWND client = nullptr;
};

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(MdiClient, CreatesCascadedChildrenWithIdsAndMenuEntriesAndActivatesEach) {
    const HWND one = create(u"one", 77);
    EXPECT_EQ(created_with, 77) << "the child's creation data is the MDICREATESTRUCTW";
    // Drops what the creation of the first child wrote, leaving only the handover to the second.
    activation_trace.clear();
    const HWND two = create(u"two");
    // Default placement moves the next child right and down by this much. With a step of 24 the
    // second child would cover 24,24 to 224,124.
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_TRUE(same(placed(one), RECT{0, 0, 200, 100}));
    EXPECT_TRUE(same(placed(two), RECT{step, step, step + 200, step + 100}));
    EXPECT_EQ(GetDlgCtrlID(one), 4000);
    EXPECT_EQ(GetDlgCtrlID(two), 4001);
    EXPECT_EQ(GetParent(two), client);
    EXPECT_TRUE(GetWindowLongW(two, GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_EQ(active(), two);
    // The old child hears of its deactivation before the new one hears anything.
    EXPECT_EQ(activation_trace, (Entries{"one WM_NCACTIVATE(0)", "one WM_MDIACTIVATE(one,two)", "two WM_NCACTIVATE(1)",
                                         "two WM_CHILDACTIVATE", "two WM_MDIACTIVATE(one,two)"}));
    EXPECT_EQ(menu_entries(), (Entries{"&Tile 10", "-", "&1 one 4000", "&2 two* 4001"}));
}

TEST_F(MdiClient, ActivatesNextAndPreviousAndByTheWindowMenu) {
    const HWND one = create(u"one");
    const HWND two = create(u"two");
    const HWND three = create(u"three");
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    EXPECT_EQ(active(), one);
    // Without a child in wparam the step starts from the active one, so one is followed by two.
    SendMessageW(client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(active(), two);
    // A nonzero lparam asks for the previous child instead of the next.
    SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(one), 1);
    EXPECT_EQ(active(), three) << "the one before the first is the last";
    // 4000 is the id of the first child, sent to the frame as a menu choice would be.
    SendMessageW(frame, WM_COMMAND, 4000, 0);
    EXPECT_EQ(active(), one) << "a window-menu entry activates its child";
    activation_trace.clear();
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    EXPECT_EQ(activation_trace, Entries{}) << "the active child is left alone";
}

TEST_F(MdiClient, DestroyingRenumbersTheRestAndActivatesAnother) {
    const HWND one = create(u"one");
    const HWND two = create(u"two");
    const HWND three = create(u"three");
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(two), 0);
    activation_trace.clear();
    SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(two), 0);
    EXPECT_FALSE(IsWindow(two));
    EXPECT_EQ(active(), three);
    EXPECT_EQ(activation_trace,
              (Entries{"three WM_NCACTIVATE(1)", "three WM_CHILDACTIVATE", "three WM_MDIACTIVATE(two,three)"}))
        << "the destroyed child hears nothing more";
    // The third child had 4002 and moves down to close the gap, keeping the ids in step with the
    // numbers in the menu.
    EXPECT_EQ(GetDlgCtrlID(three), 4001);
    EXPECT_EQ(menu_entries(), (Entries{"&Tile 10", "-", "&1 one 4000", "&2 three* 4001"}));
    SendMessageW(three, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(three)) << "a child closes through the client";
    EXPECT_EQ(active(), one);
    SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(one), 0);
    EXPECT_EQ(active(), nullptr);
    EXPECT_EQ(menu_entries(), Entries{"&Tile 10"}) << "no separator is left behind";
}

// One arrangement message with its wparam, and where both children must lie afterwards, in client
// coordinates.
struct ArrangeCase {
    const char* name;
    UINT message;
    WPARAM how;
    RECT first;
    RECT second;
};

TEST_F(MdiClient, TilesAndCascadesTheChildren) {
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // In a cascade both children are one step smaller than the client, so the second ends exactly
    // at its lower right corner. With a step of 24 each measures 576 by 376.
    const ArrangeCase cases[] = {
        {"vertical tiles stand side by side", WM_MDITILE, MDITILE_VERTICAL, {0, 0, 300, 400}, {300, 0, 600, 400}},
        {"horizontal tiles lie one above the other",
         WM_MDITILE,
         MDITILE_HORIZONTAL,
         {0, 0, 600, 200},
         {0, 200, 600, 400}},
        {"cascading steps by a caption", WM_MDICASCADE, 0, {0, 0, 600 - step, 400 - step}, {step, step, 600, 400}},
    };
    // Both children start away from every expected place, so an arrangement that did nothing would
    // fail.
    const HWND one = create(u"one", 0, 50, 100);
    const HWND two = create(u"two", 0, 70, 100);
    for (const ArrangeCase& arrange_case : cases) {
        SendMessageW(client, arrange_case.message, arrange_case.how, 0);
        EXPECT_TRUE(same(placed(one), arrange_case.first)) << arrange_case.name;
        EXPECT_TRUE(same(placed(two), arrange_case.second)) << arrange_case.name;
    }
    ShowWindow(one, SW_MINIMIZE);
    SendMessageW(client, WM_MDITILE, MDITILE_VERTICAL, 0);
    EXPECT_TRUE(same(placed(two), RECT{0, 0, 600, 400})) << "minimized children are left out of tiles";
    SendMessageW(client, WM_MDIICONARRANGE, 0, 0);
    const RECT icon = placed(one);
    // Only the left and bottom edges are checked, which leaves the size of an icon open.
    EXPECT_EQ(icon.left, 0);
    EXPECT_EQ(icon.bottom, 400) << "icons line up along the bottom";
}

}  // namespace
