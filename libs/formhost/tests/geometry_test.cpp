/*
 * Checks the arithmetic of a rectangle and a point type against tables of worked examples, from
 * changes in place to measures, predicates and distances. Values are turned into text first, so
 * one comparison covers all coordinates and a failure prints them together. The point cases pin
 * down two rules that the rectangle's distances also build on: coordinates are signed 16-bit
 * numbers, and distances round up to whole numbers. The tests share the small helpers but no
 * state.
 */
#include <formhost/vl_point.h>
#include <formhost/vl_rect.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Gives the sides in the order left, top, right, bottom, which is how the expected strings below
// are to be read.
std::string ltrb(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

std::string xy(const POINT& point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

// The last two numbers are the right and bottom sides, not a width and height.
VL_RECT rect(int left, int top, int right, int bottom) { return VL_RECT::make_ltrb(left, top, right, bottom); }

// The rows start from 10,20,50,80, which is 40 wide and 60 high. resize_to adds to the size, so 5
// and -10 give right 55 and bottom 70, while resize_at replaces it, so 5 and 10 give 15 and 30.
// to_group takes the point off all sides and from_group adds it. Sides that only touch do not
// overlap, so that intersection is all zero.
TEST(VlRect, ChangesInPlace) {
    const struct {
        const char* why;
        std::function<void(VL_RECT&)> change;
        std::string result;
    } cases[] = {
        {"set_null", [](VL_RECT& r) { r.set_null(); }, "0,0,0,0"},
        {"set_empty", [](VL_RECT& r) { r.set_empty(); }, "10,20,10,20"},
        {"move_at", [](VL_RECT& r) { r.move_at(-5, 7); }, "5,27,45,87"},
        {"move_to", [](VL_RECT& r) { r.move_to(0, 1); }, "0,1,40,61"},
        {"resize_to adds", [](VL_RECT& r) { r.resize_to(5, -10); }, "10,20,55,70"},
        {"resize_at sets", [](VL_RECT& r) { r.resize_at(5, 10); }, "10,20,15,30"},
        {"inflate", [](VL_RECT& r) { r.inflate(2, 3); }, "8,17,52,83"},
        {"deflate", [](VL_RECT& r) { r.deflate(2, 3); }, "12,23,48,77"},
        {"union_", [](VL_RECT& r) { r.union_(rect(0, 30, 45, 100)); }, "0,20,50,100"},
        {"union_ the all-zero rectangle spreads to the origin", [](VL_RECT& r) { r.union_(VL_RECT()); },
         "0,0,50,80"},
        {"intersect", [](VL_RECT& r) { r.intersect(rect(30, 0, 100, 40)); }, "30,20,50,40"},
        {"intersect without overlap gives all zero", [](VL_RECT& r) { r.intersect(rect(60, 0, 70, 10)); },
         "0,0,0,0"},
        {"intersect on an edge only gives all zero", [](VL_RECT& r) { r.intersect(rect(50, 20, 60, 80)); },
         "0,0,0,0"},
        {"to_group", [](VL_RECT& r) { r.to_group(VL_POINT::make(10, 5)); }, "0,15,40,75"},
        {"from_group", [](VL_RECT& r) { r.from_group(VL_POINT::make(10, 5)); }, "20,25,60,85"},
        {"normalize of a normal one", [](VL_RECT& r) { r.normalize(); }, "10,20,50,80"},
        {"normalize of a reversed one", [](VL_RECT& r) { r = rect(50, 80, 10, 20); r.normalize(); }, "10,20,50,80"},
        {"normalize reversed across only", [](VL_RECT& r) { r = rect(50, 20, 10, 80); r.normalize(); },
         "10,20,50,80"},
        {"subtract does nothing", [](VL_RECT& r) { r.subtract(); }, "10,20,50,80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new rectangle for each row, since the change works in place and would otherwise carry
        // over into the next.
        VL_RECT r = rect(10, 20, 50, 80);
        c.change(r);
        EXPECT_EQ(ltrb(r), c.result);
    }
}

TEST(VlRect, MakesAndMeasures) {
    // The height is 61, an odd number, so the centre has a half to drop: 20 + 30 = 50.
    const VL_RECT r = rect(10, 20, 50, 81);
    EXPECT_EQ(ltrb(VL_RECT()), "0,0,0,0");
    EXPECT_EQ(ltrb(VL_RECT::make_xywh(10, 20, 40, 61)), ltrb(r));
    EXPECT_EQ(ltrb(VL_RECT::make_from_points(VL_POINT::make(10, 20), VL_POINT::make(50, 81))), ltrb(r));
    EXPECT_EQ(r.width(), 40);
    EXPECT_EQ(r.height(), 61);
    // The size comes as a rectangle at the origin, with the width as its right side and the height
    // as its bottom.
    EXPECT_EQ(ltrb(r.size()), "0,0,40,61");
    EXPECT_EQ(xy(r.top_left()), "10,20");
    EXPECT_EQ(xy(r.top_right()), "50,20");
    EXPECT_EQ(xy(r.bottom_left()), "10,81");
    EXPECT_EQ(xy(r.bottom_right()), "50,81");
    EXPECT_EQ(xy(r.center()), "30,50") << "half the height rounds down";
    // The width is 9, and half of it, 4, added to the left side gives -6. Adding the two sides and
    // halving, -11 / 2, would give -5 in integer division.
    EXPECT_EQ(xy(rect(-10, -10, -1, -1).center()), "-6,-6") << "integer division of negative widths";
}

// has_point counts the right and bottom edges as inside, unlike PtInRect. inside_bounds takes
// offsets from the top left corner, so its limits here are 40 and 60, not 50 and 80. A rectangle
// is null only when all sides are zero, but empty as soon as it has no width or height.
TEST(VlRect, Predicates) {
    const VL_RECT r = rect(10, 20, 50, 80);
    const struct {
        const char* why;
        bool value, expected;
    } cases[] = {
        {"is_null of the all-zero rectangle", VL_RECT().is_null(), true},
        {"is_null of another", r.is_null(), false},
        {"is_null of an empty one off the origin", rect(5, 5, 5, 5).is_null(), false},
        {"is_empty without width", rect(10, 20, 10, 80).is_empty(), true},
        {"is_empty with a negative height", rect(10, 20, 50, 19).is_empty(), true},
        {"is_empty of a real one", r.is_empty(), false},
        {"is_equal", r.is_equal(rect(10, 20, 50, 80)), true},
        {"is_equal, one side differs", r.is_equal(rect(10, 20, 50, 81)), false},
        {"has_point inside", r.has_point(30, 30), true},
        {"has_point on the right edge", r.has_point(50, 30), true},
        {"has_point on the bottom edge", r.has_point(30, 80), true},
        {"has_point on the top left corner", r.has_point(10, 20), true},
        {"has_point beyond the right edge", r.has_point(51, 30), false},
        {"has_point above", r.has_point(30, 19), false},
        {"inside_bounds, relative", r.inside_bounds(0, 0), true},
        {"inside_bounds at width and height", r.inside_bounds(40, 60), true},
        {"inside_bounds beyond the width", r.inside_bounds(41, 0), false},
        {"inside_bounds of a negative offset", r.inside_bounds(-1, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.value, c.expected);
    }
}

// The segment distances work on distances to the ends rounded up, so they overshoot near the
// middle of an edge: (5, 2) is 4 from the top edge.
TEST(VlRect, DistanceIsTheNearestEdge) {
    const VL_RECT r = rect(0, 0, 10, 10);
    // (-3, 5) lies 3 from the left edge yet answers 4. Its distance to both ends is 5.83, rounded
    // up to 6; with half the edge, 5, that leaves the root of 11, which rounds up to 4.
    const struct {
        int x, y;
        double distance;
    } cases[] = {{5, 2, 4.0}, {-3, 5, 4.0}, {13, 14, 5.0}, {10, 10, 0.0}, {4, 0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(xy(VL_POINT::make(c.x, c.y)));
        // The expected distances are whole numbers, which a double holds exactly, so plain
        // equality is enough.
        EXPECT_EQ(r.distance(VL_POINT::make(c.x, c.y)), c.distance);
    }
}

// Values from 0x8000 up to 0xFFFF turn negative by losing 65536: 40000 becomes -25536. Both
// coordinates go through this in make.
TEST(VlPoint, StoresSigned16BitNumbers) {
    const struct {
        int value, stored;
    } cases[] = {{0, 0}, {0x7FFF, 32767}, {0x8000, -32768}, {40000, -25536}, {0xFFFF, -1}, {-5, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(VL_POINT::short_to_signed(c.value), c.stored);
        EXPECT_EQ(VL_POINT::make(c.value, 1).x, c.stored);
        EXPECT_EQ(VL_POINT::make(1, c.value).y, c.stored);
    }
    VL_POINT p = VL_POINT::make(32760, -5);
    // 32760 + 10 is 32770, and taking off 65536 gives -32766.
    p.move_at(10, 3);
    EXPECT_EQ(xy(p), "-32766,-2") << "moving past 32767 wraps as a 16-bit number";
    // 0x8002 is the same 16-bit number as -32766, and 0xFFFE the same as -2.
    EXPECT_TRUE(p.is_equal(VL_POINT::make(0x8002, 0xFFFE)));
    EXPECT_FALSE(p.is_equal(VL_POINT::make(0x8002, 0xFFFD)));
}

// The root of 2 becomes 2 and the root of 34, about 5.83, becomes 6, while 3 and 4 give exactly 5.
// In the last row the squares add up to more than 8 thousand million, beyond 32 bits.
TEST(VlPoint, DistancesRoundUp) {
    const struct {
        int x1, y1, x2, y2, distance;
    } cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 1, 2}, {0, 0, 3, 4, 5}, {0, 0, 3, 5, 6}, {-3, -4, 0, 0, 5},
        {-32768, -32768, 32767, 32767, 92681},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(VL_POINT::make(c.x1, c.y1).distance(VL_POINT::make(c.x2, c.y2)), c.distance);
    }
}

// Past either end the nearest end counts: (13, 4) is 5 from (10, 0). With p1 equal to p2 the
// segment has no length to divide by, and the distance to that point is expected. The diagonal
// shows the rounding of the length: 14.14 becomes 15, half of it is 7.5, and the root of 100 -
// 56.25 rounds up to 7, though the exact distance is 7.07.
TEST(VlPoint, DistanceToASegment) {
    const struct {
        const char* why;
        int x, y, x1, y1, x2, y2, distance;
    } cases[] = {
        {"above the middle", 5, 3, 0, 0, 10, 0, 4},
        {"beyond p2: the distance to p2", 13, 4, 0, 0, 10, 0, 5},
        {"before p1: the distance to p1", -3, 4, 0, 0, 10, 0, 5},
        {"on the segment", 4, 0, 0, 0, 10, 0, 0},
        {"p1 equal to p2", 3, 4, 0, 0, 0, 0, 5},
        {"a diagonal segment", 0, 10, 0, 0, 10, 10, 7},
        {"far apart 16-bit points need products beyond 64 bits", 0, 32767, -32768, -32768, 32767, -32768, 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VL_POINT::make(c.x, c.y).distance_to_line(VL_POINT::make(c.x1, c.y1), VL_POINT::make(c.x2, c.y2)),
                  c.distance);
    }
}

}  // namespace
