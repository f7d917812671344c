/*
 * Tests the scripted user together with the message boxes, menus, accelerators and MDI keys it
 * operates. A test queues answers, clicks, keys or menu picks as steps, and these are consumed by
 * a waiting message box, by pump or by a message loop in the test. Window procedures record their
 * messages in the shared MessageLog, which the tests then filter by message. A step that does not
 * fit the situation becomes an entry in the log's failures, so those are compared as well.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

// The log is one instance shared by all tests, so it is reset before each test and its windows are
// destroyed after it.
class User : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    MessageLog& log = MessageLog::instance();
};

// The answers are button names queued before the box opens, and result is the button id
// MessageBoxW returns, or 0 when the script gave no usable answer.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<const char*> answers;
    int result;
    Entries failures;
};

TEST_F(User, BoxesTakeTheirAnswerFromTheScript) {
    const BoxCase cases[] = {
        {"ok box", MB_OK, {"OK"}, IDOK, {}},
        {"yes-no box answered no", MB_YESNO | MB_ICONQUESTION, {"NO"}, IDNO, {}},
        {"answer that is no button", MB_YESNO, {"OK"}, 0, {"win32: OK is no button of message box \"Cap\""}},
        {"nothing scripted", MB_OK, {}, 0, {"win32: nothing scripted: message box \"Cap\" waits for the user"}},
    };
    for (const BoxCase& box_case : cases) {
        // Each pass expects exactly one box and its own failures, so what the previous case
        // recorded must be gone.
        log.reset();
        for (const char* answer : box_case.answers) win32::user::answer_box(answer);
        EXPECT_EQ(MessageBoxW(nullptr, u"Text", u"Cap", box_case.type), box_case.result) << box_case.name;
        EXPECT_EQ(log.failures, box_case.failures) << box_case.name;
        const auto boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), 1u) << box_case.name;
        EXPECT_EQ(boxes[0].caption, "Cap");
        EXPECT_EQ(boxes[0].text, "Text");
        EXPECT_EQ(boxes[0].flags, box_case.type);
        // A box that failed is listed too, with answer 0.
        EXPECT_EQ(boxes[0].answer, box_case.result);
    }
}

TEST_F(User, ABoxLeavesTheCaptureOfAChildOfTheWindowItDisables) {
    const HWND owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = log.create(u"child", WS_CHILD | WS_VISIBLE, owner, 1);
    // The box disables the owner but not the child itself, so the child's capture has to survive
    // it.
    SetCapture(child);
    win32::user::answer_box("OK");
    EXPECT_EQ(MessageBoxW(owner, u"Text", u"Cap", MB_OK), IDOK);
    EXPECT_EQ(GetCapture(), child);
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetCapture(), nullptr) << "a disabled window gives up its own capture";
    // The log is not cleared in between, so the single entry belongs to EnableWindow and shows
    // that the box caused no capture change.
    EXPECT_EQ(log.entries({WM_CAPTURECHANGED}), (Entries{"child WM_CAPTURECHANGED(0,0)"}));
}

TEST_F(User, AnInputStepWhereABoxWaitsIsAScriptError) {
    win32::user::click("OK");
    // The click is first in the script when the box needs an answer, so the box gives up with 0
    // and the failure names both. The umlauts check that a narrow caption reaches the failure text
    // intact.
    EXPECT_EQ(MessageBoxA(nullptr, "Prüfung", "Über", MB_OK), 0);
    EXPECT_EQ(log.failures, (Entries{"win32: step click: message box \"Über\" waits for the user, not for click"}));
}

LRESULT CALLBACK opens_a_box(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Recorded before the box opens, so that WM_APP stands in the log ahead of anything the inner
    // box causes.
    MessageLog::instance().record(window, message, wparam, lparam);
    if (message == WM_APP) MessageBoxW(window, u"inner", u"Inner", MB_YESNO);
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(User, ABoxRunsWhatIsQueuedAndAnswersBoxesOpenedMeanwhileFirst) {
    WNDCLASSW boxing{};
    boxing.lpfnWndProc = opens_a_box;
    boxing.lpszClassName = u"Boxing";
    RegisterClassW(&boxing);
    const HWND window = CreateWindowExW(0, u"Boxing", u"boxing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                        nullptr, nullptr, nullptr, nullptr);
    const HWND other = log.create(u"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Posted, not sent, so it waits until the outer box runs the queue. Inner then opens while
    // Outer is still waiting and takes the first answer, YES, which leaves NO for Outer.
    PostMessageW(window, WM_APP, 0, 0);
    win32::user::answer_box("YES");
    win32::user::answer_box("NO");
    log.clear();
    EXPECT_EQ(MessageBoxW(nullptr, u"outer", u"Outer", MB_YESNO | MB_TASKMODAL), IDNO);
    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Outer");
    EXPECT_EQ(boxes[0].answer, IDNO);
    EXPECT_EQ(boxes[1].caption, "Inner");
    EXPECT_EQ(boxes[1].answer, IDYES);
    // Two windows are disabled before WM_APP and enabled in reverse order at the end. The inner
    // box adds no WM_ENABLE of its own, since its owner is already disabled.
    EXPECT_EQ(log.entries({WM_ENABLE, WM_APP}),
              (Entries{"other WM_ENABLE(0,0)", "boxing WM_ENABLE(0,0)", "boxing WM_APP+(0,0)",
                       "boxing WM_ENABLE(1,0)", "other WM_ENABLE(1,0)"}))
        << "a task-modal box disables every top-level window while it waits";
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(GetActiveWindow(), other) << "the activation comes back";
    DestroyWindow(window);
}

LRESULT CALLBACK boxes_on_key(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The box opens in the middle of the key step, while S, Shift and Ctrl are down. Being
    // task-modal, it leaves no enabled top-level window to receive their releases.
    if (message == WM_KEYDOWN && wparam == 'S') MessageBoxW(window, u"key", u"Key", MB_OK | MB_TASKMODAL);
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(User, KeysReleasedWhileABoxDisablesEveryWindowAreUpAfterIt) {
    WNDCLASSW boxing{};
    boxing.lpfnWndProc = boxes_on_key;
    boxing.lpszClassName = u"BoxesOnKey";
    RegisterClassW(&boxing);
    const HWND window = CreateWindowExW(0, u"BoxesOnKey", u"keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                        nullptr, nullptr, nullptr, nullptr);
    SetFocus(window);
    win32::user::key("Ctrl+Shift+S");
    win32::user::answer_box("OK");
    MSG message;
    // GetMessageW waits when there is nothing to fetch, so the loop goes on only while steps or
    // queued messages remain. PM_NOREMOVE leaves the message in place for GetMessageW.
    while (win32::user::steps_left() > 0 || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!GetMessageW(&message, nullptr, 0, 0)) break;
        DispatchMessageW(&message);
    }
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    for (const int key : {VK_CONTROL, VK_SHIFT, int{'S'}}) {
        // The high bit of GetKeyState means the key is down; the toggle bit is masked out.
        EXPECT_EQ(GetKeyState(key) & 0x8000, 0) << "key " << key << " stays down";
    }
    DestroyWindow(window);
}

// Adds a window with a File menu whose Save and Exit entries start grayed. The base SetUp comes
// first because it resets the log that then creates the window, and the final clear drops the
// messages of that creation.
class Menus : public User {
protected:
    void SetUp() override {
        User::SetUp();
        file = CreatePopupMenu();
        AppendMenuW(file, MF_STRING, 100, u"&Open...\tCtrl+O");
        AppendMenuW(file, MF_STRING | MF_GRAYED, 101, u"&Save");
        AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(file, MF_STRING | MF_GRAYED, 102, u"E&xit");
        bar = CreateMenu();
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&File");
        window = log.create(u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        SetMenu(window, bar);
        log.clear();
    }

    HMENU file = nullptr;
    HMENU bar = nullptr;
    HWND window = nullptr;
};

LRESULT CALLBACK enables_exit(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(window, message, wparam, lparam);
    // WM_INITMENUPOPUP passes the popup's handle in wparam and arrives before an entry is chosen.
    // Enabling entry 102 here makes Exit pickable, while Save stays grayed.
    if (message == WM_INITMENUPOPUP) EnableMenuItem(reinterpret_cast<HMENU>(wparam), 102, MF_BYCOMMAND | MF_ENABLED);
    return DefWindowProcW(window, message, wparam, lparam);
}

// The menu handles appear in the log as decimal numbers, so the expected text is built at run
// time. In WM_COMMAND a zero high word marks a menu as the source.
TEST_F(Menus, PickingSendsInitMessagesThenPostsTheCommand) {
    win32::user::pick_menu("File/Open...");
    win32::user::pump();
    EXPECT_EQ(log.entries({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}),
              (Entries{"main WM_INITMENU(" + std::to_string(reinterpret_cast<std::uintptr_t>(bar)) + ",0)",
                       "main WM_INITMENUPOPUP(" + std::to_string(reinterpret_cast<std::uintptr_t>(file)) + ",0)",
                       "main WM_COMMAND(100,0)"}));
}

TEST_F(Menus, EntriesAreJudgedAfterTheProgramBroughtThemUpToDate) {
    // Replaces the procedure of the existing window. The new one records as well, so WM_COMMAND
    // still reaches the log.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(enables_exit));
    // A path uses the visible text without the ampersand and without the shortcut after the tab,
    // so "E&xit" is picked as "File/Exit". The last part must be an entry that issues a command,
    // not one that opens a menu.
    const struct {
        const char* path;
        Entries commands;
        Entries failures;
    } cases[] = {
        {"File/Exit", {"main WM_COMMAND(102,0)"}, {}},
        {"File/Save", {}, {"win32: step pick_menu: menu entry \"Save\" is grayed"}},
        {"File/Close", {}, {"win32: step pick_menu: no menu entry \"Close\""}},
        {"File", {}, {"win32: step pick_menu: menu entry \"File\" opens a menu"}},
    };
    for (const auto& each : cases) {
        log.clear();
        log.failures.clear();
        win32::user::pick_menu(each.path);
        win32::user::pump();
        EXPECT_EQ(log.entries({WM_COMMAND}), each.commands) << each.path;
        EXPECT_EQ(log.failures, each.failures) << each.path;
    }
}

TEST_F(Menus, SystemMenuPicksSendSysCommand) {
    win32::user::pick_system_menu("Close");
    win32::user::pump();
    // 61536 is SC_CLOSE, 0xF060. Default handling turns it into WM_CLOSE and that into the
    // destruction of the window.
    EXPECT_EQ(log.entries({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
              (Entries{"main WM_SYSCOMMAND(61536,0)", "main WM_CLOSE(0,0)", "main WM_DESTROY(0,0)"}));
    EXPECT_FALSE(IsMenu(bar)) << "the menu bar dies with its window";
    EXPECT_FALSE(IsMenu(file));
}

TEST_F(Menus, ModifyKeepsTheSubMenuAndStatesReadBack) {
    EXPECT_TRUE(ModifyMenuW(bar, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 0, u"&Datei"));
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    // For an entry with a submenu the high byte holds the submenu's item count, here 4 with the
    // separator, and the low byte the flags.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (4u << 8) | MF_POPUP | MF_GRAYED);
    // An entry that opens a submenu has no command id, which is answered with -1.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
    char16_t text[16];
    EXPECT_EQ(GetMenuStringW(bar, 0, text, 16, MF_BYPOSITION), 6);
    EXPECT_EQ(std::u16string(text), u"&Datei");
    // Searching by command descends into submenus, so entry 100 is found through the bar.
    // CheckMenuItem and EnableMenuItem answer the previous state, or -1 for an unknown id such as
    // 999.
    EXPECT_EQ(CheckMenuItem(bar, 100, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(file, 100, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(file, 1, MF_BYPOSITION | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(file, 999, MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(file, 0), 100u);
}

TEST_F(Menus, TheMenuBarTakesItsHeightFromTheClientArea) {
    RECT with_menu;
    GetClientRect(window, &with_menu);
    SetMenu(window, nullptr);
    RECT without;
    GetClientRect(window, &without);
    EXPECT_EQ(without.bottom - with_menu.bottom, GetSystemMetrics(SM_CYMENU));
    // The log was cleared at the end of SetUp, so the one WM_SIZE comes from taking the bar away.
    EXPECT_EQ(log.entries({WM_SIZE}).size(), 1u);
    // A detached bar no longer dies with the window, so it is destroyed here, and its File submenu
    // goes with it.
    DestroyMenu(bar);
}

struct AcceleratorCase {
    const char* keys;
    Entries commands;
};

TEST_F(User, AcceleratorsMatchExactModifiersAndCommandTheWindow) {
    // FVIRTKEY entries compare the virtual key and require exactly the listed modifiers, so
    // Ctrl+Shift+S does not match Ctrl+S. The entry without it compares the character of a
    // WM_CHAR.
    ACCEL entries[] = {
        {FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT, VK_CANCEL, 113},
        {FVIRTKEY | FCONTROL, 'S', 114},
        {FVIRTKEY, VK_F5, 300},
        {0, 'x', 200},
    };
    const HACCEL table = CreateAcceleratorTableW(entries, 4);
    EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 4);
    // A command from an accelerator has 1 in its high word: Ctrl+S with id 114 gives 65536 + 114 =
    // 65650.
    const AcceleratorCase cases[] = {
        {"Ctrl+S", {"main WM_COMMAND(65650,0)"}},
        {"S", {}},
        {"Ctrl+Shift+S", {}},
        {"Ctrl+Alt+Shift+Break", {"main WM_COMMAND(65649,0)"}},
        {"F5", {"main WM_COMMAND(65836,0)"}},
        {"X", {"main WM_COMMAND(65736,0)"}},
    };
    const HWND main = log.create(u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    for (const AcceleratorCase& each : cases) {
        log.clear();
        win32::user::key(each.keys);
        MSG message;
        while (win32::user::steps_left() > 0 || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!GetMessageW(&message, nullptr, 0, 0)) break;
            // A translated message must not be dispatched as well. For X, the key-down matches
            // nothing, TranslateMessage makes a WM_CHAR from it, and that one matches 'x' on a
            // later pass.
            if (!TranslateAcceleratorW(main, table, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        EXPECT_EQ(log.entries({WM_COMMAND}), each.commands) << each.keys;
    }
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
}

LRESULT CALLBACK mdi_client(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(window, message, wparam, lparam);
    if (message == WM_MDIGETACTIVE) return reinterpret_cast<LRESULT>(GetWindow(window, GW_CHILD));
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK mdi_child(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(window, message, wparam, lparam);
    // DefMDIChildProcW answers WM_CLOSE by sending WM_MDIDESTROY to the parent, where an ordinary
    // DefWindowProcW would destroy the window.
    return DefMDIChildProcW(window, message, wparam, lparam);
}

TEST_F(User, MdiKeysReachTheActiveChildAndItsCloseGoesToTheClient) {
    const std::pair<const char16_t*, WNDPROC> classes[] = {{u"FakeClient", mdi_client}, {u"FakeChild", mdi_child}};
    for (const auto& [name, procedure] : classes) {
        WNDCLASSW mdi{};
        mdi.lpfnWndProc = procedure;
        mdi.lpszClassName = name;
        RegisterClassW(&mdi);
    }
    const HWND frame = log.create(u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND client = CreateWindowExW(0, u"FakeClient", u"client", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, frame,
                                        nullptr, nullptr, nullptr);
    const HWND child = CreateWindowExW(0, u"FakeChild", u"child", WS_CHILD | WS_VISIBLE | WS_CAPTION, 0, 0, 100, 80,
                                       client, nullptr, nullptr, nullptr);
    SetFocus(child);
    win32::user::key("Ctrl+F4");
    log.clear();
    MSG message;
    while (win32::user::steps_left() > 0 || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!GetMessageW(&message, nullptr, 0, 0)) break;
        if (!TranslateMDISysAccel(client, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Ctrl+F4 becomes SC_CLOSE for the child. The log writes WM_MDIDESTROY as "other", with the
    // child's name in place of its handle.
    EXPECT_EQ(log.entries({WM_SYSCOMMAND, WM_CLOSE, WM_MDIDESTROY}),
              (Entries{"child WM_SYSCOMMAND(61536,0)", "child WM_CLOSE(0,0)", "client other(child,0)"}));
    // Called directly with a made-up size, so the client must grow from its created width of 300
    // to 400 although the frame itself was not resized.
    EXPECT_EQ(DefFrameProcW(frame, client, WM_SIZE, 0, MAKELPARAM(400, 300)), 0);
    RECT rect;
    GetClientRect(client, &rect);
    EXPECT_EQ(rect.right, 400) << "the frame keeps the client over its whole client area";
    DestroyWindow(frame);
}

}  // namespace
