/*
 * Builds the named cases that hold a table's coordinate, rectangle and macro entries against the
 * platform calls they stand for. A case gives the entry and the direct call equal input, then
 * compares the return values, what was written through the pointers, or both. Many cases also pin
 * a fixed number, since two calls that both did nothing would still agree with each other. Windows
 * and surfaces are made inside the lambdas and end with them, and the shared rectangles are
 * constants, so no case depends on another having run.
 */
#include "forward_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forwards;

// These references live at namespace scope, so the lambdas below can use them with an empty
// capture list.
const CoordinateSpaceFunctions& coorf = Server::coorf();
const RectangleFunctions& wrect = Server::wrect();
const PlatformMacros& macro = Server::macro();

// RECT has no == of its own. EqualRect compares the four sides and answers a BOOL, which the test
// against FALSE turns into a bool.
bool same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// The type of the first argument picks the overload, which is why callers can write the second as
// a bare list such as {6, 7}.
bool same(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

// A framed top-level window with a child, gone with the case.
struct Frame {
    // The window stands away from the screen's origin, so a conversion between client and screen
    // coordinates has to change the numbers.
    HWND top = top_window(u"frame", {100, 200, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
    // Members are initialised in the order they are declared, so `top` must stay above `child`,
    // which needs it as its parent.
    HWND child = child_window(top, u"child", 5, {30, 40, 80, 60});
    // Destroying a window destroys its children too, so `child` needs no call of its own.
    ~Frame() { DestroyWindow(top); }
};

// Two surfaces whose logical origins the cases move alike.
struct TwoDcs {
    // Two surfaces are needed where a call changes the device context and answers the old value.
    // On a single one the direct call would see what the forward had just set: 6, 7 in place of 0,
    // 0.
    Surface forward;
    Surface own;
};

// Crosses `tall`: each sticks out of the other on two sides, so intersection and union must take
// sides from both.
constexpr RECT wide{0, 0, 20, 10};
constexpr RECT tall{5, -5, 15, 30};
// Shares no point with `wide`, which lets the point (5, 5) lie in one and outside the other.
constexpr RECT apart{40, 40, 50, 50};

}  // namespace

// Each element pairs a name, made of the table and the entry joined by a dot, with a function that
// needs no arguments. A new case should make its own windows and surfaces in the same way, so the
// order of the list stays free.
std::vector<ForwardCase> geometry_forward_cases() {
    return {
        {"coorf.client_to_screen",
         [] {
             Frame frame;
             // Both calls convert in place, so each gets its own copy of the same point.
             POINT forward{1, 2}, own{1, 2};
             EXPECT_EQ(coorf.client_to_screen(frame.child, &forward), ClientToScreen(frame.child, &own));
             EXPECT_TRUE(same(forward, own));
             // The child starts 30 into a window that itself starts at 100, so x must come out
             // beyond 100. A forward that left the point alone would still hold 1.
             EXPECT_GT(forward.x, 100);
         }},
        {"coorf.screen_to_client",
         [] {
             Frame frame;
             POINT forward{150, 250}, own{150, 250};
             EXPECT_EQ(coorf.screen_to_client(frame.child, &forward), ScreenToClient(frame.child, &own));
             EXPECT_TRUE(same(forward, own));
             // 150 less the window's 100 and the child's 30 leaves 20, or less once borders count.
             // An unconverted point would still be 150.
             EXPECT_LT(forward.x, 50);
         }},
        {"coorf.map_window_points",
         [] {
             Frame frame;
             POINT forward[2]{{1, 2}, {3, 4}}, own[2]{{1, 2}, {3, 4}};
             // The null target stands for the screen. The return value packs the shift across in
             // the low word and the shift down in the high word, so comparing it checks both.
             EXPECT_EQ(coorf.map_window_points(frame.child, nullptr, forward, 2),
                       MapWindowPoints(frame.child, nullptr, own, 2));
             // The second point is the one compared, because a forward that passed on a count of 1
             // would leave it at (3, 4).
             EXPECT_TRUE(same(forward[1], own[1]));
             EXPECT_NE(forward[1].x, 3);
         }},
        {"coorf.dp_to_lp",
         [] {
             TwoDcs dcs;
             // Both origins are set with the direct call, so the conversion is the only step in
             // which the two sides differ.
             SetViewportOrgEx(dcs.forward.dc(), 3, 4, nullptr);
             SetViewportOrgEx(dcs.own.dc(), 3, 4, nullptr);
             POINT forward{10, 10}, own{10, 10};
             EXPECT_EQ(coorf.dp_to_lp(dcs.forward.dc(), &forward, 1), DPtoLP(dcs.own.dc(), &own, 1));
             EXPECT_TRUE(same(forward, own));
             // In MM_TEXT one logical unit is one pixel, and the viewport origin is taken off on
             // the way to logical coordinates: 10 - 3 = 7.
             EXPECT_EQ(forward.x, 7);
         }},
        {"coorf.lp_to_dp",
         [] {
             TwoDcs dcs;
             SetViewportOrgEx(dcs.forward.dc(), 3, 4, nullptr);
             SetViewportOrgEx(dcs.own.dc(), 3, 4, nullptr);
             POINT forward{10, 10}, own{10, 10};
             EXPECT_EQ(coorf.lp_to_dp(dcs.forward.dc(), &forward, 1), LPtoDP(dcs.own.dc(), &own, 1));
             EXPECT_TRUE(same(forward, own));
             // The way back adds the viewport origin: 10 + 3 = 13.
             EXPECT_EQ(forward.x, 13);
         }},
        {"coorf.set_map_mode",
         [] {
             TwoDcs dcs;
             // The call answers the mode that was set before. A fresh device context is in
             // MM_TEXT, so both sides report that.
             EXPECT_EQ(coorf.set_map_mode(dcs.forward.dc(), MM_TEXT), SetMapMode(dcs.own.dc(), MM_TEXT));
             // MM_TEXT is not zero, while zero is the answer of a failed call, so this also shows
             // that the call worked.
             EXPECT_EQ(coorf.set_map_mode(dcs.forward.dc(), MM_TEXT), MM_TEXT);
         }},
        {"coorf.get_map_mode",
         [] {
             TwoDcs dcs;
             EXPECT_EQ(coorf.get_map_mode(dcs.forward.dc()), GetMapMode(dcs.own.dc()));
             EXPECT_EQ(coorf.get_map_mode(dcs.forward.dc()), MM_TEXT);
         }},
        {"coorf.set_viewport_org_ex",
         [] {
             TwoDcs dcs;
             // The old origin of a fresh surface is (0, 0). Starting from -1 shows that the call
             // really wrote it.
             POINT forward{-1, -1}, own{-1, -1};
             EXPECT_EQ(coorf.set_viewport_org_ex(dcs.forward.dc(), 6, 7, &forward),
                       SetViewportOrgEx(dcs.own.dc(), 6, 7, &own));
             EXPECT_TRUE(same(forward, own));
             POINT now{};
             // The parameter above received the old origin, so the new one has to be read back
             // from the device context.
             GetViewportOrgEx(dcs.forward.dc(), &now);
             EXPECT_TRUE(same(now, {6, 7}));
         }},
        {"coorf.get_viewport_org_ex",
         [] {
             TwoDcs dcs;
             SetViewportOrgEx(dcs.forward.dc(), 6, 7, nullptr);
             POINT forward{}, own{};
             // Reading changes nothing, so both calls can ask the same surface.
             EXPECT_EQ(coorf.get_viewport_org_ex(dcs.forward.dc(), &forward), GetViewportOrgEx(dcs.forward.dc(), &own));
             EXPECT_TRUE(same(forward, own));
             EXPECT_TRUE(same(forward, {6, 7}));
         }},
        {"coorf.offset_viewport_org_ex",
         [] {
             TwoDcs dcs;
             // Starting from (1, 1) tells adding from setting: the offset (2, 3) must give (3, 4),
             // where a plain set would give (2, 3).
             SetViewportOrgEx(dcs.forward.dc(), 1, 1, nullptr);
             SetViewportOrgEx(dcs.own.dc(), 1, 1, nullptr);
             POINT forward{}, own{};
             EXPECT_EQ(coorf.offset_viewport_org_ex(dcs.forward.dc(), 2, 3, &forward),
                       OffsetViewportOrgEx(dcs.own.dc(), 2, 3, &own));
             EXPECT_TRUE(same(forward, own));
             POINT now{};
             GetViewportOrgEx(dcs.forward.dc(), &now);
             EXPECT_TRUE(same(now, {3, 4}));
         }},
        {"coorf.set_window_org_ex",
         [] {
             TwoDcs dcs;
             POINT forward{-1, -1}, own{-1, -1};
             EXPECT_EQ(coorf.set_window_org_ex(dcs.forward.dc(), 6, 7, &forward), SetWindowOrgEx(dcs.own.dc(), 6, 7, &own));
             EXPECT_TRUE(same(forward, own));
             POINT now{};
             GetWindowOrgEx(dcs.forward.dc(), &now);
             EXPECT_TRUE(same(now, {6, 7}));
             GetViewportOrgEx(dcs.forward.dc(), &now);
             EXPECT_TRUE(same(now, {0, 0})) << "the window origin, not the viewport's";
         }},
        {"coorf.get_window_org_ex",
         [] {
             TwoDcs dcs;
             SetWindowOrgEx(dcs.forward.dc(), 6, 7, nullptr);
             POINT forward{}, own{};
             EXPECT_EQ(coorf.get_window_org_ex(dcs.forward.dc(), &forward), GetWindowOrgEx(dcs.forward.dc(), &own));
             EXPECT_TRUE(same(forward, own));
             EXPECT_TRUE(same(forward, {6, 7}));
         }},
        {"coorf.offset_window_org_ex",
         [] {
             TwoDcs dcs;
             POINT forward{}, own{};
             EXPECT_EQ(coorf.offset_window_org_ex(dcs.forward.dc(), 2, 3, &forward),
                       OffsetWindowOrgEx(dcs.own.dc(), 2, 3, &own));
             EXPECT_TRUE(same(forward, own));
             POINT now{};
             GetWindowOrgEx(dcs.forward.dc(), &now);
             // The window origin starts at (0, 0), so after one move it equals the offset itself.
             EXPECT_TRUE(same(now, {2, 3}));
         }},
        {"wrect.set_rect",
         [] {
             RECT forward{}, own{};
             // Four different numbers make swapped arguments show.
             EXPECT_EQ(wrect.set_rect(&forward, 1, 2, 3, 4), SetRect(&own, 1, 2, 3, 4));
             EXPECT_TRUE(same(forward, own));
             EXPECT_EQ(forward.bottom, 4);
         }},
        {"wrect.set_rect_empty",
         [] {
             // Starts from a rectangle with an area, so that clearing it is a visible change.
             RECT forward = wide, own = wide;
             EXPECT_EQ(wrect.set_rect_empty(&forward), SetRectEmpty(&own));
             EXPECT_TRUE(same(forward, own));
         }},
        {"wrect.copy_rect",
         [] {
             RECT forward{}, own{};
             EXPECT_EQ(wrect.copy_rect(&forward, &tall), CopyRect(&own, &tall));
             // The result is compared with the source itself; `own` is there for the direct call's
             // return value.
             EXPECT_TRUE(same(forward, tall));
         }},
        {"wrect.is_rect_empty",
         [] {
             // Six wide but with top equal to bottom. One side without extent is enough to make a
             // rectangle empty.
             const RECT flat{3, 3, 9, 3};
             EXPECT_EQ(wrect.is_rect_empty(&flat), IsRectEmpty(&flat));
             EXPECT_EQ(wrect.is_rect_empty(&wide), IsRectEmpty(&wide));
             // The two answers must differ, or an entry that always gave the same one could pass.
             EXPECT_NE(wrect.is_rect_empty(&flat), wrect.is_rect_empty(&wide));
         }},
        {"wrect.equal_rect",
         [] {
             // A separate object with the same sides, so equality has to come from the values and
             // not from the address.
             const RECT copy = wide;
             EXPECT_EQ(wrect.equal_rect(&wide, &copy), EqualRect(&wide, &copy));
             EXPECT_EQ(wrect.equal_rect(&wide, &tall), EqualRect(&wide, &tall));
             EXPECT_NE(wrect.equal_rect(&wide, &copy), wrect.equal_rect(&wide, &tall));
         }},
        {"wrect.intersect_rect",
         [] {
             RECT forward{}, own{};
             EXPECT_EQ(wrect.intersect_rect(&forward, &wide, &tall), IntersectRect(&own, &wide, &tall));
             EXPECT_TRUE(same(forward, own));
             // The larger left and top and the smaller right and bottom: left and right come from
             // `tall`, top and bottom from `wide`.
             EXPECT_TRUE(same(forward, {5, 0, 15, 10}));
         }},
        {"wrect.union_rect",
         [] {
             RECT forward{}, own{};
             EXPECT_EQ(wrect.union_rect(&forward, &wide, &tall), UnionRect(&own, &wide, &tall));
             EXPECT_TRUE(same(forward, own));
             // The reverse of the intersection: left and right come from `wide`, top and bottom
             // from `tall`.
             EXPECT_TRUE(same(forward, {0, -5, 20, 30}));
         }},
        {"wrect.subtract_rect",
         [] {
             // SubtractRect cuts a piece off only where the second rectangle spans the first fully
             // in one direction. This one covers the full height, so the strip from 10 to 20
             // remains.
             const RECT left_half{0, 0, 10, 10};
             RECT forward{}, own{};
             EXPECT_EQ(wrect.subtract_rect(&forward, &wide, &left_half), SubtractRect(&own, &wide, &left_half));
             EXPECT_TRUE(same(forward, own));
             EXPECT_TRUE(same(forward, {10, 0, 20, 10}));
         }},
        {"wrect.offset_rect",
         [] {
             RECT forward = wide, own = wide;
             EXPECT_EQ(wrect.offset_rect(&forward, 2, -3), OffsetRect(&own, 2, -3));
             EXPECT_TRUE(same(forward, own));
             EXPECT_EQ(forward.top, -3);
         }},
        {"wrect.inflate_rect",
         [] {
             RECT forward = wide, own = wide;
             EXPECT_EQ(wrect.inflate_rect(&forward, 2, -3), InflateRect(&own, 2, -3));
             EXPECT_TRUE(same(forward, own));
             // The positive 2 moves left and right outwards, to -2 and 22, while the negative 3
             // pulls top and bottom in, to 3 and 7.
             EXPECT_EQ(forward.left, -2);
         }},
        {"wrect.pt_in_rect",
         [] {
             EXPECT_EQ(wrect.pt_in_rect(&wide, {5, 5}), PtInRect(&wide, {5, 5}));
             EXPECT_EQ(wrect.pt_in_rect(&apart, {5, 5}), PtInRect(&apart, {5, 5}));
             EXPECT_NE(wrect.pt_in_rect(&wide, {5, 5}), wrect.pt_in_rect(&apart, {5, 5}));
         }},
        {"macro.lobyte", [] { EXPECT_EQ(macro.lobyte(0x3412), LOBYTE(0x3412)); }},
        {"macro.hibyte", [] { EXPECT_EQ(macro.hibyte(0x3412), HIBYTE(0x3412)); }},
        {"macro.makeword", [] { EXPECT_EQ(macro.makeword(0x12, 0x34), MAKEWORD(0x12, 0x34)); }},
        {"macro.loword", [] { EXPECT_EQ(macro.loword(0x12345678), LOWORD(0x12345678)); }},
        {"macro.hiword", [] { EXPECT_EQ(macro.hiword(0x12345678), HIWORD(0x12345678)); }},
        {"macro.makelong", [] { EXPECT_EQ(macro.makelong(0x5678, 0x1234), MAKELONG(0x5678, 0x1234)); }},
        {"macro.makewparam", [] { EXPECT_EQ(macro.makewparam(0x5678, 0x1234), MAKEWPARAM(0x5678, 0x1234)); }},
        {"macro.makelparam", [] { EXPECT_EQ(macro.makelparam(0x5678, 0x1234), MAKELPARAM(0x5678, 0x1234)); }},
        {"macro.makelresult", [] { EXPECT_EQ(macro.makelresult(0x5678, 0x1234), MAKELRESULT(0x5678, 0x1234)); }},
        {"macro.get_x_lparam", [] { EXPECT_EQ(macro.get_x_lparam(MAKELPARAM(-3, 9)), GET_X_LPARAM(MAKELPARAM(-3, 9))); }},
        {"macro.get_y_lparam", [] { EXPECT_EQ(macro.get_y_lparam(MAKELPARAM(9, -3)), GET_Y_LPARAM(MAKELPARAM(9, -3))); }},
        {"macro.makepoints",
         [] {
             // The negative x is stored as 0xFFFD in the low word and must come back as -3, not
             // 65533.
             const LPARAM lparam = MAKELPARAM(-3, 9);
             EXPECT_EQ(macro.makepoints(lparam).x, MAKEPOINTS(lparam).x);
             EXPECT_EQ(macro.makepoints(lparam).y, MAKEPOINTS(lparam).y);
         }},
        {"macro.pointstopoint",
         [] {
             const POINTS points{-3, 9};
             POINT own{};
             // The macro assigns to its first argument and yields no value to compare, so `own`
             // has to be declared beforehand.
             POINTSTOPOINT(own, points);
             EXPECT_TRUE(same(macro.pointstopoint(points), own));
         }},
        {"macro.pointtopoints",
         [] {
             const POINT point{-3, 9};
             // Both sides are plain numbers here, with x in the low word and y in the high word,
             // so one comparison covers the two coordinates.
             EXPECT_EQ(macro.pointtopoints(point), POINTTOPOINTS(point));
         }},
        {"macro.makeintresource", [] { EXPECT_EQ(macro.makeintresource(120), MAKEINTRESOURCEW(120)); }},
        {"macro.is_intresource",
         [] {
             // A resource number has nothing above its low 16 bits, which is how the macro tells
             // 120 from the pointer to a real name in the next check.
             EXPECT_EQ(macro.is_intresource(MAKEINTRESOURCEW(120)), IS_INTRESOURCE(MAKEINTRESOURCEW(120)));
             EXPECT_EQ(macro.is_intresource(u"NAME"), IS_INTRESOURCE(u"NAME"));
         }},
        {"macro.makeintatom", [] { EXPECT_EQ(macro.makeintatom(0xC001), MAKEINTATOM(0xC001)); }},
        {"macro.rgb", [] { EXPECT_EQ(macro.rgb(1, 2, 3), RGB(1, 2, 3)); }},
        {"macro.get_r_value", [] { EXPECT_EQ(macro.get_r_value(RGB(1, 2, 3)), GetRValue(RGB(1, 2, 3))); }},
        {"macro.get_g_value", [] { EXPECT_EQ(macro.get_g_value(RGB(1, 2, 3)), GetGValue(RGB(1, 2, 3))); }},
        {"macro.get_b_value", [] { EXPECT_EQ(macro.get_b_value(RGB(1, 2, 3)), GetBValue(RGB(1, 2, 3))); }},
    };
}
