/*
 * Builds a list of named cases that check the window functions in the `wndf` table against the
 * Win32 functions of the same purpose. Where a call only reads, both routes are asked about the
 * same window. Where a call changes something, the table's call usually goes to one window and the
 * direct call to its twin, so that both start from equal state. Many cases then compare with a
 * known value as well, because two equal answers could both be failures. Nearly every case works
 * on its own Family of real windows, destroyed when the case returns.
 */
#include "forward_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forwards;

// Bound once, when this file's globals are initialised, so Server::wndf() has to be callable by
// then. At namespace scope it can be used by the cases below without a capture.
const WindowFunctions& wndf = Server::wndf();

// A framed top-level window with two children, gone with the test.
struct Family {
    // Must stay the first member: members are initialised in declaration order, and both children
    // take `top` as their parent. The left edge 40 is the value the wndf.get_window_rect case
    // expects.
    HWND top = top_window(u"top", {40, 50, 240, 170}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
    HWND first = child_window(top, u"first", 5);
    // The text, the id and the place are all relied on below: "second" has the six characters that
    // the text cases count, and a left edge at 80 keeps this child away from the point {12, 22}
    // used by the hit tests.
    HWND second = child_window(top, u"second", 6, {80, 20, 120, 40});
    // Destroying a window destroys its children too, so `top` is enough, even when a case has
    // already destroyed a child or moved it to another parent.
    ~Family() { DestroyWindow(top); }
};

// Gives a handle that did name a window and no longer does, for checking the answer about a dead
// window.
HWND gone_window() {
    const HWND window = top_window(u"gone");
    DestroyWindow(window);
    return window;
}

// The result is in screen coordinates, so two children compare equal only when they cover the same
// place. The rectangle starts zeroed, so a call that fails without writing leaves zeros instead of
// garbage.
RECT window_rect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool same_rect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Collects the children through either route with the same callback, so a difference between the
// two lists can only come from the enumeration itself. The order of the calls is kept.
std::vector<HWND> children_by(bool forward, HWND parent) {
    std::vector<HWND> found;
    // A lambda converts to a plain WNDENUMPROC only if it captures nothing, so the address of
    // `found` travels through the LPARAM. That is sound because the enumeration finishes before
    // `found` goes out of scope.
    const WNDENUMPROC note = [](HWND window, LPARAM lparam) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lparam)->push_back(window);
        // TRUE asks for the next child; FALSE would end the enumeration after the first.
        return TRUE;
    };
    if (forward) {
        wndf.enum_child_windows(parent, note, reinterpret_cast<LPARAM>(&found));
    } else {
        EnumChildWindows(parent, note, reinterpret_cast<LPARAM>(&found));
    }
    return found;
}

}  // namespace

// Each entry pairs a name with a body that captures nothing and holds its own assertions. To cover
// another function, add an entry that makes its own windows, so that it depends on no other case.
std::vector<ForwardCase> window_forward_cases() {
    return {
        {"wndf.create_window_ex",
         [] {
             Family family;
             // For a WS_CHILD window the menu argument carries the child's id. The two windows
             // differ only there, 77 against 78, so parent, text and rectangle must come out
             // equal.
             const HWND forward = wndf.create_window_ex(0, u"Static", u"made", WS_CHILD | WS_VISIBLE, 1, 2, 30, 40,
                                                        family.top, reinterpret_cast<HMENU>(77), nullptr, nullptr);
             const HWND own = CreateWindowExW(0, u"Static", u"made", WS_CHILD | WS_VISIBLE, 1, 2, 30, 40, family.top,
                                              reinterpret_cast<HMENU>(78), nullptr, nullptr);
             // ASSERT leaves the lambda at once, so a null handle never reaches the checks below;
             // the Family is still destroyed on the way out.
             ASSERT_NE(forward, nullptr);
             EXPECT_EQ(GetParent(forward), GetParent(own));
             EXPECT_EQ(text_of(forward), text_of(own));
             EXPECT_TRUE(same_rect(window_rect(forward), window_rect(own)));
             EXPECT_EQ(GetDlgCtrlID(forward), 77);
         }},
        {"wndf.destroy_window",
         [] {
             Family family;
             // A window can be destroyed only once, so each route gets its own child.
             EXPECT_EQ(wndf.destroy_window(family.first), DestroyWindow(family.second));
             EXPECT_FALSE(IsWindow(family.first));
             // Both handles are dead by now, so this compares how the two routes report failure.
             EXPECT_EQ(wndf.destroy_window(family.first), DestroyWindow(family.second));
         }},
        {"wndf.is_window",
         [] {
             Family family;
             EXPECT_EQ(wndf.is_window(family.top), IsWindow(family.top));
             EXPECT_EQ(wndf.is_window(gone_window()), FALSE);
         }},
        {"wndf.get_parent",
         [] {
             Family family;
             EXPECT_EQ(wndf.get_parent(family.first), GetParent(family.first));
             EXPECT_EQ(wndf.get_parent(family.first), family.top);
         }},
        {"wndf.set_parent",
         [] {
             Family family;
             Family other;
             // SetParent returns the previous parent. Both children start under family.top, so
             // both calls should return that handle.
             EXPECT_EQ(wndf.set_parent(family.first, other.top), SetParent(family.second, other.top));
             EXPECT_EQ(GetParent(family.first), other.top);
             EXPECT_EQ(GetParent(family.second), other.top);
         }},
        {"wndf.is_child",
         [] {
             Family family;
             EXPECT_EQ(wndf.is_child(family.top, family.first), IsChild(family.top, family.first));
             // The reversed pair catches swapped arguments, which a comparison of a true answer
             // alone might not.
             EXPECT_EQ(wndf.is_child(family.first, family.top), FALSE);
         }},
        {"wndf.get_ancestor",
         [] {
             Family family;
             // GA_ROOT climbs to the top of the parent chain and GA_PARENT goes up one step. With
             // only two levels, both end at family.top.
             EXPECT_EQ(wndf.get_ancestor(family.first, GA_ROOT), GetAncestor(family.first, GA_ROOT));
             EXPECT_EQ(wndf.get_ancestor(family.first, GA_PARENT), family.top);
         }},
        {"wndf.get_window",
         [] {
             Family family;
             EXPECT_EQ(wndf.get_window(family.first, GW_HWNDNEXT), GetWindow(family.first, GW_HWNDNEXT));
             // GW_HWNDNEXT means the next sibling down in the Z order; children start in the order
             // they were created, so `first` is followed by `second`.
             EXPECT_EQ(wndf.get_window(family.first, GW_HWNDNEXT), family.second);
         }},
        {"wndf.get_desktop_window", [] { EXPECT_EQ(wndf.get_desktop_window(), GetDesktopWindow()); }},
        {"wndf.get_top_window",
         [] {
             Family family;
             // Raises `second` above `first`, so the expected answer differs from the starting
             // order. SWP_NOMOVE and SWP_NOSIZE make the four zeros ignored.
             SetWindowPos(family.second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
             EXPECT_EQ(wndf.get_top_window(family.top), GetTopWindow(family.top));
             EXPECT_EQ(wndf.get_top_window(family.top), family.second);
         }},
        {"wndf.enum_child_windows",
         [] {
             Family family;
             EXPECT_EQ(children_by(true, family.top), children_by(false, family.top));
             EXPECT_EQ(children_by(true, family.top), (std::vector<HWND>{family.first, family.second}));
         }},
        {"wndf.show_window",
         [] {
             Family family;
             // ShowWindow returns whether the window was visible before, not whether the call
             // worked. Twins are needed because a second call on the same window would see the
             // state left by the first.
             EXPECT_EQ(wndf.show_window(family.first, SW_HIDE), ShowWindow(family.second, SW_HIDE));
             EXPECT_FALSE(IsWindowVisible(family.first));
             EXPECT_EQ(wndf.show_window(family.first, SW_SHOW), ShowWindow(family.second, SW_SHOW));
             EXPECT_TRUE(IsWindowVisible(family.first));
         }},
        {"wndf.is_window_visible",
         [] {
             Family family;
             ShowWindow(family.first, SW_HIDE);
             EXPECT_EQ(wndf.is_window_visible(family.first), IsWindowVisible(family.first));
             EXPECT_EQ(wndf.is_window_visible(family.second), IsWindowVisible(family.second));
             // One child is hidden and the other shown, so a function that always gave the same
             // answer would fail here.
             EXPECT_NE(wndf.is_window_visible(family.first), wndf.is_window_visible(family.second));
         }},
        {"wndf.is_iconic",
         [] {
             Family family;
             ShowWindow(family.top, SW_MINIMIZE);
             EXPECT_EQ(wndf.is_iconic(family.top), IsIconic(family.top));
             EXPECT_EQ(wndf.is_iconic(family.top), TRUE);
         }},
        {"wndf.is_zoomed",
         [] {
             Family family;
             ShowWindow(family.top, SW_SHOWMAXIMIZED);
             EXPECT_EQ(wndf.is_zoomed(family.top), IsZoomed(family.top));
             EXPECT_EQ(wndf.is_zoomed(family.top), TRUE);
         }},
        {"wndf.close_window",
         [] {
             Family family;
             Family other;
             // CloseWindow minimises a window and does not destroy it, which is why the handle
             // must still be valid afterwards.
             EXPECT_EQ(wndf.close_window(family.top), CloseWindow(other.top));
             EXPECT_TRUE(IsIconic(family.top));
             EXPECT_TRUE(IsWindow(family.top));
         }},
        {"wndf.open_icon",
         [] {
             Family family;
             Family other;
             // Both windows are minimised first, so that each OpenIcon call has something to
             // restore.
             CloseWindow(family.top);
             CloseWindow(other.top);
             EXPECT_EQ(wndf.open_icon(family.top), OpenIcon(other.top));
             EXPECT_FALSE(IsIconic(family.top));
         }},
        {"wndf.enable_window",
         [] {
             Family family;
             // EnableWindow returns whether the window was disabled before. Both children start
             // enabled, so both calls should return zero although they succeed.
             EXPECT_EQ(wndf.enable_window(family.first, FALSE), EnableWindow(family.second, FALSE));
             EXPECT_FALSE(IsWindowEnabled(family.first));
         }},
        {"wndf.is_window_enabled",
         [] {
             Family family;
             EnableWindow(family.first, FALSE);
             EXPECT_EQ(wndf.is_window_enabled(family.first), IsWindowEnabled(family.first));
             EXPECT_EQ(wndf.is_window_enabled(family.second), TRUE);
         }},
        {"wndf.move_window",
         [] {
             Family family;
             // Child positions are relative to the parent's client area. Both children share a
             // parent, so the same numbers must give the same screen rectangle.
             EXPECT_EQ(wndf.move_window(family.first, 3, 4, 25, 26, TRUE), MoveWindow(family.second, 3, 4, 25, 26, TRUE));
             EXPECT_TRUE(same_rect(window_rect(family.first), window_rect(family.second)));
         }},
        {"wndf.set_window_pos",
         [] {
             Family family;
             // SWP_NOZORDER makes the null second argument ignored; without it, null would mean
             // HWND_TOP and raise the window.
             EXPECT_EQ(wndf.set_window_pos(family.first, nullptr, 7, 8, 9, 10, SWP_NOZORDER),
                       SetWindowPos(family.second, nullptr, 7, 8, 9, 10, SWP_NOZORDER));
             EXPECT_TRUE(same_rect(window_rect(family.first), window_rect(family.second)));
         }},
        {"wndf.bring_window_to_top",
         [] {
             Family family;
             EXPECT_EQ(wndf.bring_window_to_top(family.second), BringWindowToTop(family.first));
             // The order in which the two arguments above are evaluated is unspecified, so either
             // child may have ended on top. Raising `second` again settles it before the check.
             wndf.bring_window_to_top(family.second);
             EXPECT_EQ(GetTopWindow(family.top), family.second);
         }},
        {"wndf.get_window_rect",
         [] {
             Family family;
             RECT forward{}, own{};
             EXPECT_EQ(wndf.get_window_rect(family.top, &forward), GetWindowRect(family.top, &own));
             EXPECT_TRUE(same_rect(forward, own));
             EXPECT_EQ(forward.left, 40);
         }},
        {"wndf.get_client_rect",
         [] {
             Family family;
             RECT forward{}, own{};
             EXPECT_EQ(wndf.get_client_rect(family.top, &forward), GetClientRect(family.top, &own));
             EXPECT_TRUE(same_rect(forward, own));
             EXPECT_EQ(forward.left, 0);
         }},
        {"wndf.adjust_window_rect",
         [] {
             // The call rewrites its rectangle in place, so each route needs its own copy of the
             // same starting values.
             RECT forward{0, 0, 10, 10}, own{0, 0, 10, 10};
             EXPECT_EQ(wndf.adjust_window_rect(&forward, WS_CAPTION, TRUE), AdjustWindowRect(&own, WS_CAPTION, TRUE));
             EXPECT_TRUE(same_rect(forward, own));
         }},
        {"wndf.adjust_window_rect_ex",
         [] {
             RECT forward{0, 0, 10, 10}, own{0, 0, 10, 10};
             EXPECT_EQ(wndf.adjust_window_rect_ex(&forward, WS_BORDER, FALSE, WS_EX_CLIENTEDGE),
                       AdjustWindowRectEx(&own, WS_BORDER, FALSE, WS_EX_CLIENTEDGE));
             EXPECT_TRUE(same_rect(forward, own));
             // The left edge starts at 0 and moves outward. WS_BORDER alone accounts for one
             // pixel, so a value below -1 shows that the extended style was passed on as well.
             EXPECT_LT(forward.left, -1) << "the edge counts";
         }},
        {"wndf.window_from_point",
         [] {
             Family family;
             RECT second = window_rect(family.second);
             // One pixel in from the corner of `second`, in the screen coordinates that
             // WindowFromPoint expects. The ChildWindowFromPoint cases below use the parent's
             // client coordinates instead.
             const POINT inside{second.left + 1, second.top + 1};
             EXPECT_EQ(wndf.window_from_point(inside), WindowFromPoint(inside));
             EXPECT_EQ(wndf.window_from_point(inside), family.top) << "a static control lets the point through";
         }},
        {"wndf.child_window_from_point",
         [] {
             Family family;
             EXPECT_EQ(wndf.child_window_from_point(family.top, {12, 22}), ChildWindowFromPoint(family.top, {12, 22}));
             EXPECT_EQ(wndf.child_window_from_point(family.top, {12, 22}), family.first);
         }},
        {"wndf.child_window_from_point_ex",
         [] {
             Family family;
             // With `first` hidden and skipped, no child is left at {12, 22}, so the parent itself
             // is the answer. Without the flag the hidden child would still be found.
             ShowWindow(family.first, SW_HIDE);
             EXPECT_EQ(wndf.child_window_from_point_ex(family.top, {12, 22}, CWP_SKIPINVISIBLE),
                       ChildWindowFromPointEx(family.top, {12, 22}, CWP_SKIPINVISIBLE));
             EXPECT_EQ(wndf.child_window_from_point_ex(family.top, {12, 22}, CWP_SKIPINVISIBLE), family.top);
         }},
        {"wndf.get_class_name",
         [] {
             Family family;
             char16_t forward[32]{}, own[32]{};
             EXPECT_EQ(wndf.get_class_name(family.first, forward, 32), GetClassNameW(family.first, own, 32));
             EXPECT_EQ(std::u16string(forward), std::u16string(own));
             EXPECT_EQ(std::u16string(forward), u"Static");
         }},
        {"wndf.set_window_text",
         [] {
             Family family;
             EXPECT_EQ(wndf.set_window_text(family.first, u"new"), SetWindowTextW(family.second, u"new"));
             EXPECT_EQ(text_of(family.first), u"new");
         }},
        {"wndf.get_window_text",
         [] {
             Family family;
             // Room for four units holds three characters and the terminator, so "second" is cut
             // to "sec" and the returned count is 3.
             char16_t forward[4]{}, own[4]{};
             EXPECT_EQ(wndf.get_window_text(family.second, forward, 4), GetWindowTextW(family.second, own, 4));
             EXPECT_EQ(std::u16string(forward), std::u16string(own));
             EXPECT_EQ(std::u16string(forward), u"sec");
         }},
        {"wndf.get_window_text_length",
         [] {
             Family family;
             EXPECT_EQ(wndf.get_window_text_length(family.second), GetWindowTextLengthW(family.second));
             EXPECT_EQ(wndf.get_window_text_length(family.second), 6);
         }},
        {"wndf.get_window_long",
         [] {
             Family family;
             EXPECT_EQ(wndf.get_window_long(family.first, GWL_ID), GetWindowLongW(family.first, GWL_ID));
             EXPECT_EQ(wndf.get_window_long(family.first, GWL_ID), 5);
         }},
        {"wndf.set_window_long",
         [] {
             Family family;
             // Both twins start at 1 because the setter returns the previous value: a correct call
             // gives 1, which cannot be confused with the 0 that also signals failure.
             SetWindowLongW(family.first, GWL_USERDATA, 1);
             SetWindowLongW(family.second, GWL_USERDATA, 1);
             EXPECT_EQ(wndf.set_window_long(family.first, GWL_USERDATA, 2), SetWindowLongW(family.second, GWL_USERDATA, 2));
             EXPECT_EQ(GetWindowLongW(family.first, GWL_USERDATA), 2);
         }},
        {"wndf.get_window_long_ptr",
         [] {
             Family family;
             SetWindowLongPtrW(family.first, GWLP_USERDATA, 0x1234);
             EXPECT_EQ(wndf.get_window_long_ptr(family.first, GWLP_USERDATA),
                       GetWindowLongPtrW(family.first, GWLP_USERDATA));
             EXPECT_EQ(wndf.get_window_long_ptr(family.first, GWLP_USERDATA), 0x1234);
         }},
        {"wndf.set_window_long_ptr",
         [] {
             Family family;
             SetWindowLongPtrW(family.first, GWLP_USERDATA, 1);
             SetWindowLongPtrW(family.second, GWLP_USERDATA, 1);
             EXPECT_EQ(wndf.set_window_long_ptr(family.first, GWLP_USERDATA, 2),
                       SetWindowLongPtrW(family.second, GWLP_USERDATA, 2));
             EXPECT_EQ(GetWindowLongPtrW(family.first, GWLP_USERDATA), 2);
         }},
        {"wndf.get_active_window",
         [] {
             Family family;
             SetActiveWindow(family.top);
             EXPECT_EQ(wndf.get_active_window(), GetActiveWindow());
             EXPECT_EQ(wndf.get_active_window(), family.top);
         }},
        {"wndf.set_active_window",
         [] {
             Family family;
             Family other;
             SetActiveWindow(family.top);
             // A thread has one active window, so twins cannot be compared here. The calls take
             // turns instead: activating `other` returns `family`, and activating `family` again
             // returns `other`.
             EXPECT_EQ(wndf.set_active_window(other.top), family.top);
             EXPECT_EQ(GetActiveWindow(), other.top);
             EXPECT_EQ(SetActiveWindow(family.top), other.top);
         }},
        {"wndf.get_foreground_window",
         [] {
             Family family;
             SetForegroundWindow(family.top);
             EXPECT_EQ(wndf.get_foreground_window(), GetForegroundWindow());
             EXPECT_EQ(wndf.get_foreground_window(), family.top);
         }},
        {"wndf.set_foreground_window",
         [] {
             Family family;
             Family other;
             EXPECT_EQ(wndf.set_foreground_window(family.top), SetForegroundWindow(other.top));
             // The direct call above may have run last and left `other` in front, so the table's
             // call is repeated before the foreground window is checked.
             wndf.set_foreground_window(family.top);
             EXPECT_EQ(GetForegroundWindow(), family.top);
         }},
        {"wndf.set_focus",
         [] {
             Family family;
             SetActiveWindow(family.top);
             SetFocus(family.first);
             // The focus is also a single value per thread, so it is passed from `first` to
             // `second` and back, with each call returning the window that held it before.
             EXPECT_EQ(wndf.set_focus(family.second), family.first);
             EXPECT_EQ(GetFocus(), family.second);
             EXPECT_EQ(SetFocus(family.first), family.second);
         }},
        {"wndf.get_focus",
         [] {
             Family family;
             SetActiveWindow(family.top);
             SetFocus(family.second);
             EXPECT_EQ(wndf.get_focus(), GetFocus());
             EXPECT_EQ(wndf.get_focus(), family.second);
         }},
    };
}
