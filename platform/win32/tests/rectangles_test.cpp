/*
 * Checks the Win32 rectangle functions for both their return value and the rectangle they write. A
 * table of small callables runs the combining functions on one common box and compares the outcome
 * as text; the other tests cover point containment, emptiness, equality and null pointers. Left
 * and top edges belong to a rectangle, right and bottom ones do not, and the expected answers rest
 * on that.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string ltrb(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

TEST(Rectangles, CombineAndAnswerWhetherTheResultHasPixels) {
    const RECT box{10, 20, 50, 80};
    // The union with 0,30,45,100 takes the outermost edges, giving 0,20,50,100. SubtractRect can
    // only return one rectangle, so it trims the box when the other spans it fully in one
    // direction, and a hole leaves it whole. SetRect stores 4,3,2,1 without sorting the edges.
    const struct {
        const char* why;
        std::function<BOOL(RECT&)> combine;
        BOOL answer;
        const char* result;
    } cases[] = {
        {"intersect", [&](RECT& r) { const RECT o{30, 0, 100, 40}; return IntersectRect(&r, &box, &o); }, TRUE,
         "30,20,50,40"},
        {"intersect touching on an edge: all zero",
         [&](RECT& r) { const RECT o{50, 20, 60, 80}; return IntersectRect(&r, &box, &o); }, FALSE, "0,0,0,0"},
        {"intersect with an empty one",
         [&](RECT& r) { const RECT o{20, 30, 20, 70}; return IntersectRect(&r, &box, &o); }, FALSE, "0,0,0,0"},
        {"union", [&](RECT& r) { const RECT o{0, 30, 45, 100}; return UnionRect(&r, &box, &o); }, TRUE, "0,20,50,100"},
        {"union with an empty one leaves the other",
         [&](RECT& r) { const RECT o{0, 0, 0, 0}; return UnionRect(&r, &o, &box); }, TRUE, "10,20,50,80"},
        {"union of two empty ones", [&](RECT& r) { const RECT o{5, 5, 5, 9}; return UnionRect(&r, &o, &o); }, FALSE,
         "0,0,0,0"},
        {"subtract a band across the left",
         [&](RECT& r) { const RECT o{0, 0, 20, 100}; return SubtractRect(&r, &box, &o); }, TRUE, "20,20,50,80"},
        {"subtract a band across the bottom",
         [&](RECT& r) { const RECT o{10, 70, 50, 90}; return SubtractRect(&r, &box, &o); }, TRUE, "10,20,50,70"},
        {"subtract a hole: the first stays",
         [&](RECT& r) { const RECT o{20, 30, 30, 40}; return SubtractRect(&r, &box, &o); }, TRUE, "10,20,50,80"},
        {"subtract all of it", [&](RECT& r) { const RECT o{0, 0, 60, 90}; return SubtractRect(&r, &box, &o); }, FALSE,
         "0,0,0,0"},
        {"offset", [&](RECT& r) { r = box; return OffsetRect(&r, -10, 5); }, TRUE, "0,25,40,85"},
        {"inflate", [&](RECT& r) { r = box; return InflateRect(&r, 2, -3); }, TRUE, "8,23,52,77"},
        {"set", [](RECT& r) { return SetRect(&r, 4, 3, 2, 1); }, TRUE, "4,3,2,1"},
        {"set empty", [](RECT& r) { return SetRectEmpty(&r); }, TRUE, "0,0,0,0"},
        {"copy", [&](RECT& r) { return CopyRect(&r, &box); }, TRUE, "10,20,50,80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts from a value that no case expects, so that even a result of 0,0,0,0 has to be
        // written by the call.
        RECT result{-1, -1, -1, -1};
        EXPECT_EQ(c.combine(result), c.answer);
        EXPECT_EQ(ltrb(result), c.result);
    }
}

TEST(Rectangles, HoldTheirTopLeftEdgesButNotTheirBottomRightOnes) {
    const RECT box{10, 20, 50, 80};
    const struct {
        // The point 49,79 is the last one inside, as x 50 and y 80 are already out.
        POINT point;
        BOOL inside;
    } cases[] = {{{10, 20}, TRUE}, {{49, 79}, TRUE}, {{50, 40}, FALSE}, {{30, 80}, FALSE}, {{9, 40}, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(PtInRect(&box, c.point), c.inside);
    }
    // One has no height and the other a width of 10 - 50 = -40; both count as empty.
    const RECT flat{10, 20, 50, 20};
    const RECT reversed{50, 20, 10, 80};
    EXPECT_FALSE(IsRectEmpty(&box));
    EXPECT_TRUE(IsRectEmpty(&flat));
    EXPECT_TRUE(IsRectEmpty(&reversed));
    EXPECT_TRUE(EqualRect(&box, &box));
    EXPECT_FALSE(EqualRect(&box, &reversed));
}

TEST(Rectangles, NullPointersFail) {
    RECT rect{};
    EXPECT_FALSE(IntersectRect(nullptr, &rect, &rect));
    EXPECT_FALSE(UnionRect(&rect, nullptr, &rect));
    EXPECT_FALSE(SubtractRect(&rect, &rect, nullptr));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    EXPECT_FALSE(CopyRect(&rect, nullptr));
    EXPECT_FALSE(EqualRect(nullptr, &rect));
    // Null counts as an empty rectangle here, so this is the one call that answers TRUE.
    EXPECT_TRUE(IsRectEmpty(nullptr));
}

}  // namespace
