/*
 * Checks the core life of windows through the Win32 API: creation and destruction messages,
 * handles, properties, styles, subclassing, text conversion, ownership, frame arithmetic and hit
 * testing. Most tests create windows through MessageLog, and those about messages clear the log
 * after the setup, act, and compare the recorded entries with the expected sequence. A window
 * procedure has no parameter for test state, so procedures and tests meet in the single log
 * instance, in window properties or in static variables.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

class Windows : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    // The same instance that refuse_creation records into, so its messages can be read here along
    // with those of windows made by the log.
    MessageLog& log = MessageLog::instance();
};

// Records each message before deciding on it. Returning -1 from WM_CREATE makes CreateWindowExW
// destroy the window and return null. Everything else, WM_NCCREATE included, goes to the default
// procedure, so creation gets as far as the refusal.
LRESULT CALLBACK refuse_creation(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(window, message, wparam, lparam);
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(Windows, CreationMessagesReachTheClassProcedureInOrder) {
    const HWND parent = log.create(u"parent", WS_POPUP);
    // Drops the parent's own creation messages, so that the comparison below sees the child's
    // alone.
    log.clear();
    const HWND child = log.create(u"child", WS_CHILD, parent, 5);
    ASSERT_NE(child, nullptr);
    // Both sizes and positions are packed as high word times 65536 plus low word: 100 * 65536 +
    // 200 = 6553800 and 10 * 65536 + 10 = 655370.
    EXPECT_EQ(log.entries(), (Entries{"child WM_NCCREATE(0,ptr)", "child WM_CREATE(0,ptr)", "child WM_SIZE(0,6553800)",
                                      "child WM_MOVE(0,655370)"}))
        << "WM_SIZE carries 200x100, WM_MOVE the position 10,10";
    EXPECT_EQ(GetDlgCtrlID(child), 5);
    EXPECT_EQ(GetDlgItem(parent, 5), child);
}

TEST_F(Windows, CreationFailsWithoutClassParentOrConsent) {
    EXPECT_EQ(log.create(u"orphan", WS_CHILD), nullptr) << "a child needs a parent";
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);

    WNDCLASSW refusing{};
    refusing.lpfnWndProc = refuse_creation;
    refusing.lpszClassName = u"Refusing";
    ASSERT_NE(RegisterClassW(&refusing), 0);
    EXPECT_EQ(RegisterClassW(&refusing), 0) << "a name is registered once";
    EXPECT_EQ(CreateWindowExW(0, u"REFUSING", u"refused", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr)
        << "class names ignore case";
    // The refused window existed by the time WM_CREATE was answered, so it is torn down with both
    // destruction messages although the caller never got a handle.
    EXPECT_EQ(log.entries({WM_DESTROY, WM_NCDESTROY}), (Entries{"refused WM_DESTROY(0,0)", "refused WM_NCDESTROY(0,0)"}));
    // Class registrations outlast the test's windows, so the name is given back here; this also
    // shows that unregistering ignores case.
    EXPECT_TRUE(UnregisterClassW(u"refusing", nullptr));
}

TEST_F(Windows, ChildrenJoinTheBottomOfTheZOrder) {
    const HWND parent = log.create(u"parent", WS_POPUP);
    const HWND first = log.create(u"first", WS_CHILD, parent);
    const HWND second = log.create(u"second", WS_CHILD, parent);
    const HWND third = log.create(u"third", WS_CHILD, parent);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
    // The flags keep position and size, so the zeros don't matter. GW_CHILD gives the topmost
    // child, which is why the raised window becomes the answer.
    SetWindowPos(third, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), third);
}

TEST_F(Windows, DestroyTakesOwnedPopupsFirstThenParentBeforeChildrenAndNcDestroyBottomUp) {
    const HWND parent = log.create(u"parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND first = log.create(u"first", WS_CHILD | WS_VISIBLE, parent);
    log.create(u"second", WS_CHILD | WS_VISIBLE, parent);
    log.create(u"grandchild", WS_CHILD | WS_VISIBLE, first);
    // With WS_POPUP the parent argument makes an owner and not a parent, so this window is no
    // child of the tree below it and is destroyed by a separate rule.
    const HWND popup = log.create(u"popup", WS_POPUP | WS_VISIBLE, parent);
    ASSERT_EQ(GetWindow(popup, GW_OWNER), parent);
    // Left in the queue on purpose, so that the last check can show that it is gone once its
    // window is destroyed.
    PostMessageW(first, WM_APP, 0, 0);
    log.clear();

    ASSERT_TRUE(DestroyWindow(parent));
    // The owned popup finishes both messages before the parent gets its first. WM_DESTROY then
    // runs from the parent downwards, each child followed by its own children, and WM_NCDESTROY
    // runs in the other direction, so a window gets its last message after its children have had
    // theirs.
    EXPECT_EQ(log.entries({WM_DESTROY, WM_NCDESTROY}),
              (Entries{"popup WM_DESTROY(0,0)", "popup WM_NCDESTROY(0,0)", "parent WM_DESTROY(0,0)",
                       "first WM_DESTROY(0,0)", "grandchild WM_DESTROY(0,0)", "second WM_DESTROY(0,0)",
                       "grandchild WM_NCDESTROY(0,0)", "first WM_NCDESTROY(0,0)", "second WM_NCDESTROY(0,0)",
                       "parent WM_NCDESTROY(0,0)"}));
    MSG message;
    // The null handle looks at messages for every window of the thread, and the filter narrows the
    // search to WM_APP alone.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE)) << "posted messages die with the window";
}

TEST_F(Windows, DestroyingTheActiveWindowActivatesItsOwner) {
    const HWND owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // A second top-level window gives the activation somewhere else to go, so the test shows that
    // ownership decides.
    log.create(u"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND popup = log.create(u"popup", WS_POPUP | WS_VISIBLE, owner);
    ASSERT_EQ(GetActiveWindow(), popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
}

TEST_F(Windows, StaleHandlesFailCleanlyAndAreNotReused) {
    const HWND window = log.create(u"window", WS_POPUP);
    // Set while the window lives, so that the null read further down shows the property can't be
    // reached through the stale handle.
    SetPropW(window, u"Resp", reinterpret_cast<HANDLE>(1));
    DestroyWindow(window);
    log.clear();

    EXPECT_FALSE(IsWindow(window));
    // A procedure could return 0 too, so the empty log is what proves that none ran.
    EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 0);
    EXPECT_TRUE(log.entries().empty()) << "no procedure runs for a stale handle";
    EXPECT_EQ(GetPropW(window, u"Resp"), nullptr);
    EXPECT_FALSE(SetWindowTextW(window, u"x"));
    EXPECT_FALSE(PostMessageW(window, WM_APP, 0, 0));
    EXPECT_FALSE(DestroyWindow(window));

    std::set<HWND> handles;
    for (int round = 0; round < 3000; ++round) {
        const HWND fresh = log.create(u"fresh", WS_POPUP);
        ASSERT_NE(fresh, window) << "round " << round;
        // A handle below 2^31 stays positive when it is stored in a signed 32-bit integer and
        // comes back unchanged.
        EXPECT_LT(reinterpret_cast<std::uintptr_t>(fresh), std::uintptr_t{1} << 31);
        handles.insert(fresh);
        DestroyWindow(fresh);
    }
    // A set drops duplicates, so its size equals the number of rounds only if no handle came up
    // twice, even though each window is destroyed before the next is created.
    EXPECT_EQ(handles.size(), 3000u) << "freed handles wait before they come back";
}

TEST_F(Windows, PropertiesAreOneListIgnoringCase) {
    const HWND window = log.create(u"window", WS_POPUP);
    EXPECT_TRUE(SetPropW(window, u"Resp", reinterpret_cast<HANDLE>(1)));
    // The other variant and another spelling reach the same entry, so this replaces 1 with 2 and
    // adds nothing.
    EXPECT_TRUE(SetPropA(window, "RESP", reinterpret_cast<HANDLE>(2)));
    // An atom is a small number in place of the string pointer, so it is a key of its own and must
    // not disturb the named entry.
    EXPECT_TRUE(SetPropW(window, MAKEINTATOM(7), reinterpret_cast<HANDLE>(3)));
    EXPECT_EQ(GetPropW(window, u"resp"), reinterpret_cast<HANDLE>(2));
    EXPECT_EQ(GetPropA(window, "Resp"), reinterpret_cast<HANDLE>(2));
    EXPECT_EQ(GetPropW(window, MAKEINTATOM(7)), reinterpret_cast<HANDLE>(3));
    // Removal hands back the stored value, and since there was a single entry, nothing is left
    // under the other spellings.
    EXPECT_EQ(RemovePropW(window, u"rEsP"), reinterpret_cast<HANDLE>(2));
    EXPECT_EQ(GetPropW(window, u"Resp"), nullptr);
    EXPECT_EQ(RemovePropA(window, "Resp"), nullptr);
}

TEST_F(Windows, StyleReadsShowStateAndWritesActAtOnce) {
    const HWND window = log.create(u"window", WS_POPUP);
    EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE);
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window, SW_SHOWNA);
    EnableWindow(window, FALSE);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_TRUE(style & WS_DISABLED);

    // Clearing the two bits has to do the work of EnableWindow and ShowWindow, so the result is
    // read through the state functions and not from the style.
    SetWindowLongW(window, GWL_STYLE, style & ~(WS_DISABLED | WS_VISIBLE));
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_FALSE(IsWindowVisible(window));
}

// Answers WM_APP itself and passes the rest to the procedure kept in the window's "previous"
// property, which therefore has to stay set for as long as this procedure is installed.
LRESULT CALLBACK subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_APP) return 42;
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, u"previous"));
    return CallWindowProcW(previous, window, message, wparam, lparam);
}

TEST_F(Windows, SubclassingChainsThroughCallWindowProc) {
    const HWND window = log.create(u"window", WS_POPUP);
    const auto previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass));
    // Has to follow directly on the swap, because the next message other than WM_APP already needs
    // the property.
    SetPropW(window, u"previous", reinterpret_cast<HANDLE>(previous));
    log.clear();
    EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 42);
    SendMessageW(window, WM_APP + 1, 3, 4);
    // Only the second message reaches the recording procedure; the first ended in the subclass.
    EXPECT_EQ(log.entries(), (Entries{"window WM_APP+(3,4)"}));
}

TEST_F(Windows, TextTravelsAsUtf8ForAClassOfTheAVariant) {
    static std::string received;
    WNDCLASSA narrow{};
    narrow.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        // The window belongs to a class registered with the A variant, so the text set through the
        // W call arrives here as UTF-8 bytes.
        if (message == WM_SETTEXT) received = reinterpret_cast<const char*>(lparam);
        return DefWindowProcA(window, message, wparam, lparam);
    };
    narrow.lpszClassName = "NarrowText";
    RegisterClassA(&narrow);
    const HWND window = CreateWindowExA(0, "NarrowText", "Über", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                        nullptr);
    char16_t text[16];
    // Lengths count UTF-16 units: the word is 4 units long but 5 bytes in UTF-8.
    EXPECT_EQ(GetWindowTextW(window, text, 16), 4);
    EXPECT_EQ(std::u16string(text), u"Über");
    SetWindowTextW(window, u"Prüfung");
    EXPECT_EQ(received, "Prüfung");
    EXPECT_EQ(GetWindowTextW(window, text, 4), 3) << "cut to the buffer with its NUL";
    EXPECT_EQ(std::u16string(text), u"Prü");
    // Made directly and not through the log, so the test destroys it itself.
    DestroyWindow(window);
}

TEST_F(Windows, GetParentGivesTheOwnerOfAPopupOnly) {
    const HWND main = log.create(u"main", WS_OVERLAPPEDWINDOW);
    const HWND child = log.create(u"child", WS_CHILD, main);
    // An owner has to be a top-level window, so naming a child makes the system climb to the
    // window at its root, here main.
    const HWND popup = log.create(u"popup", WS_POPUP, child);
    const HWND owned = log.create(u"owned", WS_OVERLAPPED, main);
    EXPECT_EQ(GetParent(child), main);
    EXPECT_EQ(GetParent(popup), main) << "the owner is the top-level window";
    // GetParent reports an owner only for WS_POPUP windows. This one is overlapped, so its owner
    // shows through GW_OWNER alone.
    EXPECT_EQ(GetParent(owned), nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), main);
    EXPECT_EQ(GetParent(main), nullptr);
}

// One combination of frame parts, given alike to AdjustWindowRectEx and to the creation of the
// window so that both work from the same frame.
struct FrameCase {
    DWORD style;
    DWORD ex_style;
    bool menu;
};

TEST_F(Windows, AdjustWindowRectIsTheInverseOfGetClientRect) {
    const FrameCase cases[] = {
        {WS_OVERLAPPED, 0, false},          {WS_OVERLAPPEDWINDOW, 0, true},       {WS_POPUP, 0, false},
        {WS_POPUP | WS_CAPTION, 0, false},  {WS_POPUP | WS_DLGFRAME, 0, false},   {WS_POPUP | WS_BORDER, 0, false},
        {WS_POPUP | WS_THICKFRAME, WS_EX_CLIENTEDGE, true}, {WS_POPUP, WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE, false},
    };
    for (const FrameCase& frame : cases) {
        // The wanted client area in screen coordinates: 420 - 100 = 320 wide and 290 - 50 = 240
        // high. The call grows it outwards by the frame, and a window of the grown size must give
        // back exactly this area at (100, 50).
        RECT rect{100, 50, 420, 290};
        AdjustWindowRectEx(&rect, frame.style, frame.menu, frame.ex_style);
        const HWND window = CreateWindowExW(frame.ex_style, u"Recorded", u"framed", frame.style, rect.left, rect.top,
                                            rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                            frame.menu ? CreateMenu() : nullptr, nullptr, nullptr);
        RECT client;
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, 320) << std::hex << frame.style << " " << frame.ex_style;
        EXPECT_EQ(client.bottom, 240) << std::hex << frame.style << " " << frame.ex_style;
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        EXPECT_EQ(origin.x, 100);
        EXPECT_EQ(origin.y, 50);
        DestroyWindow(window);
    }
}

TEST_F(Windows, ChildCoordinatesFollowTheParentsClientArea) {
    const HWND parent = log.create(u"parent", WS_POPUP | WS_BORDER, nullptr, 0, 0, {100, 100, 400, 300});
    const HWND child = log.create(u"child", WS_CHILD, parent, 1, 0, {20, 30, 70, 50});
    RECT rect;
    GetWindowRect(child, &rect);
    // The border is one pixel wide, so the parent's client area starts at (101, 101): 101 + 20 =
    // 121, 101 + 30 = 131, and on the right 101 + 70 = 171.
    EXPECT_EQ(rect.left, 121);
    EXPECT_EQ(rect.top, 131);
    EXPECT_EQ(rect.right, 171);
    POINT point{125, 135};
    ScreenToClient(child, &point);
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(point.y, 4);
}

// HTTRANSPARENT tells the hit test to go on with the windows of the same thread that lie
// underneath.
LRESULT CALLBACK transparent(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcW(window, message, wparam, lparam);
}

TEST_F(Windows, WindowFromPointHitsChildrenFirstAndPassesTransparentOnes) {
    WNDCLASSW see_through{};
    see_through.lpfnWndProc = transparent;
    see_through.lpszClassName = u"SeeThrough";
    RegisterClassW(&see_through);
    const HWND parent = log.create(u"parent", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {0, 0, 300, 300});
    // Created before the other children, so it lies on top of them. It covers (10, 10) to (210,
    // 210), which includes both points tested for passing through.
    const HWND group = CreateWindowExW(0, u"SeeThrough", u"group", WS_CHILD | WS_VISIBLE, 10, 10, 200, 200, parent,
                                       nullptr, nullptr, nullptr);
    const HWND below = log.create(u"below", WS_CHILD | WS_VISIBLE, parent, 2, 0, {50, 50, 100, 100});
    const HWND disabled =
        log.create(u"disabled", WS_CHILD | WS_VISIBLE | WS_DISABLED, parent, 3, 0, {220, 220, 260, 260});

    EXPECT_EQ(WindowFromPoint({60, 60}), below) << "the transparent group box passes the point on";
    EXPECT_EQ(WindowFromPoint({20, 20}), parent);
    EXPECT_EQ(WindowFromPoint({230, 230}), parent) << "a disabled child is passed over";
    EXPECT_EQ(WindowFromPoint({400, 400}), nullptr);
    EXPECT_EQ(ChildWindowFromPointEx(parent, {230, 230}, CWP_ALL), disabled);
    EXPECT_EQ(ChildWindowFromPointEx(parent, {230, 230}, CWP_SKIPDISABLED), parent);
    // This lookup goes by rectangles and its flags, so the answer to WM_NCHITTEST plays no part
    // and the group is found where WindowFromPoint gave the parent.
    EXPECT_EQ(ChildWindowFromPointEx(parent, {20, 20}, CWP_ALL), group);
    // Takes the group along, which was created directly and not through the log.
    DestroyWindow(parent);
}

}  // namespace
