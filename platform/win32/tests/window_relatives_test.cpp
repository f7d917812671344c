/*
 * Checks the Win32 calls that relate windows to one another: reparenting, child enumeration, Z
 * order, minimising and the mapping of points between client areas. The tests build small window
 * trees through the shared MessageLog, call the API directly and compare handles, names or
 * coordinates with values worked out by hand. The log is one instance used by all the tests, so
 * the fixture resets it before each test and calls destroy_all after it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_log.h"

namespace {

using win32_test::MessageLog;
using Names = std::vector<std::string>;

class WindowRelatives : public testing::Test {
protected:
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    // The windows the enumeration hands its procedure, by name, until the procedure is told to
    // stop at one.
    Names enumerated(HWND parent, const std::string& stop_at = {}) {
        // The enumeration procedure must be a plain function pointer, so its lambda can't capture
        // anything. What it needs travels through the LPARAM as a pointer to this struct, which
        // can live on the stack because EnumChildWindows returns only after the last call.
        struct Walk {
            MessageLog* log;
            std::string stop_at;
            Names names;
        } walk{&log, stop_at, {}};
        const BOOL whole = EnumChildWindows(
            parent,
            [](HWND window, LPARAM lparam) -> BOOL {
                auto& walk = *reinterpret_cast<Walk*>(lparam);
                walk.names.push_back(walk.log->name_of(window));
                // The name is stored before the comparison, so the window that stops the walk is
                // itself in the result: stopping at "inner" gives first, inner, stopped.
                return walk.names.back() == walk.stop_at ? FALSE : TRUE;
            },
            reinterpret_cast<LPARAM>(&walk));
        // The return value becomes the last entry, so one comparison checks both the order of the
        // windows and whether the walk ran to its end.
        walk.names.push_back(whole ? "whole" : "stopped");
        return walk.names;
    }

    MessageLog& log = MessageLog::instance();
};

// The child leaves its old parent whole: the parent's ids, its children and its destruction no
// longer reach it, and it keeps its place in client coordinates.
TEST_F(WindowRelatives, SetParentMovesTheChildWithItsPlace) {
    const HWND old_parent = log.create(u"old", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {0, 0, 300, 200});
    const HWND new_parent = log.create(u"new", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {400, 300, 700, 500});
    // Created in the new parent before the move, so that the child has a sibling to land beneath.
    const HWND sibling = log.create(u"sibling", WS_CHILD | WS_VISIBLE, new_parent, 4);
    const HWND child = log.create(u"child", WS_CHILD | WS_VISIBLE, old_parent, 5, 0, {20, 30, 60, 50});

    EXPECT_EQ(SetParent(child, new_parent), old_parent);
    EXPECT_EQ(GetParent(child), new_parent);
    EXPECT_EQ(GetDlgItem(new_parent, 5), child);
    EXPECT_EQ(GetDlgItem(old_parent, 5), nullptr);
    EXPECT_EQ(GetWindow(sibling, GW_HWNDNEXT), child) << "a child joins the bottom of its new siblings";
    RECT rect;
    GetWindowRect(child, &rect);
    // A popup without a border has its client area at its window corner, so the child's place (20,
    // 30) now counts from (400, 300): 400 + 20 = 420 and 300 + 30 = 330.
    EXPECT_EQ(rect.left, 420);
    EXPECT_EQ(rect.top, 330);

    // Destroying a window destroys its children too, so the child survives only if the old parent
    // has really let it go.
    DestroyWindow(old_parent);
    EXPECT_TRUE(IsWindow(child));

    EXPECT_EQ(SetParent(child, nullptr), new_parent);
    EXPECT_EQ(GetAncestor(child, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetTopWindow(nullptr), child) << "a window given to the desktop joins the top";
    EXPECT_EQ(GetDlgItem(new_parent, 5), nullptr);
}

TEST_F(WindowRelatives, SetParentRefusesLoopsAndMissingWindows) {
    const HWND top = log.create(u"top", WS_POPUP);
    const HWND child = log.create(u"child", WS_CHILD, top);
    const HWND grandchild = log.create(u"grandchild", WS_CHILD, child);
    const HWND gone = log.create(u"gone", WS_POPUP);
    // The handle keeps its value after this, which gives the table a stale handle to use both as
    // window and as parent.
    DestroyWindow(gone);
    const struct {
        const char* why;
        HWND window;
        HWND parent;
    } cases[] = {
        {"under itself", child, child},
        {"under its own child", top, child},
        {"under a child further down", top, grandchild},
        {"a window that is gone", gone, top},
        {"under a window that is gone", child, gone},
        {"the desktop", GetDesktopWindow(), top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SetParent(c.window, c.parent), nullptr);
    }
    // The rows share the same windows, so a refused call must leave the tree as it was; otherwise
    // the later rows would test a different tree.
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(grandchild), child);
}

TEST_F(WindowRelatives, EnumChildWindowsWalksEachChildBeforeTheNext) {
    const HWND parent = log.create(u"parent", WS_POPUP);
    const HWND first = log.create(u"first", WS_CHILD, parent);
    log.create(u"inner", WS_CHILD, first);
    log.create(u"second", WS_CHILD, parent);

    EXPECT_EQ(enumerated(parent), (Names{"first", "inner", "second", "whole"}));
    EXPECT_EQ(enumerated(parent, "inner"), (Names{"first", "inner", "stopped"}));
    // The window the walk starts from is not part of the result, only what lies below it.
    EXPECT_EQ(enumerated(first), (Names{"inner", "whole"}));
    const Names top_level = enumerated(nullptr);
    // Other top-level windows may exist on the desktop, so the list is searched for the name and
    // not compared as a whole.
    EXPECT_NE(std::find(top_level.begin(), top_level.end(), "parent"), top_level.end());
    EXPECT_EQ(std::find(top_level.begin(), top_level.end(), "first"), top_level.end()) << "no children without a parent";
}

TEST_F(WindowRelatives, EnumChildWindowsPassesOverWindowsDestroyedOnTheWay) {
    const HWND parent = log.create(u"parent", WS_POPUP);
    const HWND first = log.create(u"first", WS_CHILD, parent);
    // Static because the procedure can't capture a local and its LPARAM already carries the
    // visited list.
    static HWND doomed = nullptr;
    doomed = log.create(u"doomed", WS_CHILD, parent);
    std::vector<HWND> visited;
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM lparam) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lparam)->push_back(window);
            // The first visit destroys the second child before its turn. The walk must then skip
            // it, which leaves one entry in the list.
            DestroyWindow(doomed);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visited));
    EXPECT_EQ(visited, std::vector<HWND>{first});
}

TEST_F(WindowRelatives, GetTopWindowFollowsTheZOrder) {
    const HWND parent = log.create(u"parent", WS_POPUP);
    EXPECT_EQ(GetTopWindow(parent), nullptr);
    const HWND first = log.create(u"first", WS_CHILD, parent);
    const HWND second = log.create(u"second", WS_CHILD, parent);
    EXPECT_EQ(GetTopWindow(parent), first);
    // The two flags make the call ignore the zero position and size, so only the Z order changes.
    SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(parent), second);
}

TEST_F(WindowRelatives, CloseWindowMinimisesAndOpenIconRestores) {
    const HWND window = log.create(u"window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, {50, 60, 250, 160});
    // The window has to be active first, or the check that minimising takes the activation away
    // would prove nothing.
    SetActiveWindow(window);
    EXPECT_TRUE(CloseWindow(window));
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsIconic(window));
    EXPECT_NE(GetActiveWindow(), window);

    EXPECT_TRUE(OpenIcon(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(GetActiveWindow(), window);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 50);
    EXPECT_EQ(rect.right, 250);

    DestroyWindow(window);
    EXPECT_FALSE(CloseWindow(window));
    EXPECT_FALSE(OpenIcon(window));
}

// The shift between two client areas, the screen counting as one at (0, 0).
TEST_F(WindowRelatives, MapWindowPointsShiftsBetweenClientAreasAndTheScreen) {
    const HWND top = log.create(u"top", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {100, 200, 500, 600});
    const HWND child = log.create(u"child", WS_CHILD | WS_VISIBLE, top, 0, 0, {30, 40, 130, 140});
    const HWND other = log.create(u"other", WS_POPUP | WS_VISIBLE, nullptr, 0, 0, {300, 50, 400, 150});
    const struct {
        const char* why;
        HWND from;
        HWND to;
        int dx;
        int dy;
    } cases[] = {
        {"child to its parent", child, top, 30, 40},
        {"parent to its child", top, child, -30, -40},
        {"child to the screen", child, nullptr, 130, 240},
        {"screen to the child", nullptr, child, -130, -240},
        {"child to another top-level window", child, other, -170, 190},
        {"a window to itself", top, top, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RECT rect{1, 2, 11, 22};
        // A RECT is laid out as two POINTs, hence the count of 2: both corners move by the same
        // shift.
        const int shift = MapWindowPoints(c.from, c.to, reinterpret_cast<POINT*>(&rect), 2);
        // The shift comes back packed, x in the low word and y in the high one. The cast to short
        // brings back the sign: -30 is 65506 as an unsigned word. For child to other the client
        // origins are (130, 240) and (300, 50), which gives -170 and 190.
        EXPECT_EQ(static_cast<short>(LOWORD(shift)), c.dx);
        EXPECT_EQ(static_cast<short>(HIWORD(shift)), c.dy);
        EXPECT_EQ(rect.left, 1 + c.dx);
        EXPECT_EQ(rect.top, 2 + c.dy);
        EXPECT_EQ(rect.right, 11 + c.dx);
        EXPECT_EQ(rect.bottom, 22 + c.dy);
    }
    POINT point{5, 5};
    ClientToScreen(child, &point);
    EXPECT_EQ(point.x, 135) << "the same shift as ClientToScreen";
    DestroyWindow(other);
    // A result of 0 also stands for a shift of nothing, so the point itself is checked as well.
    EXPECT_EQ(MapWindowPoints(child, other, &point, 1), 0);
    EXPECT_EQ(point.x, 135) << "nothing moves when a window is gone";
}

}  // namespace
