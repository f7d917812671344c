/*
 * Draws GDI shapes, lines and curves into a memory canvas and checks chosen pixels. The fixture
 * selects a red pen and a blue brush, so a pixel's colour tells whether frame, inside or neither
 * reached it. Table tests wipe the canvas white before each case, then draw and compare. Other
 * tests cover null and wide pens, mix modes, fill modes, the current position and calls that must
 * be refused.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

struct Pixel {
    int x, y;
    COLORREF colour;
};

// A white canvas of 40 by 40 with a red pen one pixel wide and a blue brush selected.
class Shapes : public testing::Test {
protected:
    // canvas is declared before the pen and brush, so its device context already exists when they
    // are selected.
    Shapes() : pen_(CreatePen(PS_SOLID, 1, red)), brush_(CreateSolidBrush(blue)) {
        SelectObject(canvas.dc(), pen_);
        SelectObject(canvas.dc(), brush_);
    }
    ~Shapes() override {
        // A pen or brush must not be deleted while selected, so stock objects take their places
        // first. This also holds for tests that have selected something else. The canvas is still
        // alive here, as members are destroyed after this body.
        SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
        SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
        DeleteObject(pen_);
        DeleteObject(brush_);
    }

    // Reports each differing pixel with its coordinates and goes on, so one run shows the whole
    // pattern of a failure.
    void expect_pixels(const std::vector<Pixel>& pixels) const {
        for (const Pixel& pixel : pixels) {
            EXPECT_EQ(canvas.pixel(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;
        }
    }

    MemoryCanvas canvas{40, 40};

private:
    HPEN pen_;
    HBRUSH brush_;
};

// Right and bottom edges are exclusive: an ellipse from 10 to 30 has its frame at 10 and 29, and
// pixel 30 stays white. Arcs run counterclockwise from the first radial to the second, so (40,20)
// to (20,0) is the upper right quarter. The chord between those points passes through (30,10):
// (32,8) lies on the arc's side and is filled, (25,15) is not.
TEST_F(Shapes, EachDrawsItsFrameWithThePenAndItsInsideWithTheBrush) {
    const struct {
        const char* name;
        std::function<BOOL(HDC)> draw;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"Ellipse", [](HDC dc) { return Ellipse(dc, 10, 10, 30, 30); },
         {{20, 20, blue}, {20, 10, red}, {29, 20, red}, {20, 29, red}, {10, 20, red}, {30, 20, white},
          {20, 30, white}, {11, 11, white}, {10, 10, white}}},
        {"Ellipse with its corners given the other way round", [](HDC dc) { return Ellipse(dc, 30, 30, 10, 10); },
         {{20, 20, blue}, {20, 10, red}, {30, 20, white}}},
        {"RoundRect", [](HDC dc) { return RoundRect(dc, 0, 0, 30, 20, 10, 10); },
         {{15, 10, blue}, {15, 0, red}, {29, 10, red}, {0, 0, white}, {29, 19, white}, {1, 10, blue},
          {30, 10, white}}},
        {"RoundRect without corners is a rectangle", [](HDC dc) { return RoundRect(dc, 0, 0, 30, 20, 0, 0); },
         {{0, 0, red}, {29, 19, red}, {1, 1, blue}}},
        {"Pie: the upper right quarter and its radials",
         [](HDC dc) { return Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
         {{30, 10, blue}, {20, 0, red}, {39, 19, red}, {30, 20, red}, {20, 10, red}, {10, 10, white},
          {30, 30, white}, {10, 30, white}}},
        {"Chord: only what lies beside the arc", [](HDC dc) { return Chord(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
         {{32, 8, blue}, {20, 0, red}, {25, 15, white}, {30, 10, red}, {10, 30, white}}},
        {"Arc: the frame of the quarter alone", [](HDC dc) { return Arc(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
         {{20, 0, red}, {39, 19, red}, {19, 0, white}, {39, 20, white}, {30, 10, white}, {0, 20, white}}},
        {"Arc from a radial to itself is the whole ellipse",
         [](HDC dc) { return Arc(dc, 0, 0, 40, 40, 40, 20, 40, 20); },
         {{20, 0, red}, {0, 20, red}, {20, 39, red}, {20, 20, white}}},
        {"Polygon closes its outline and fills inside it",
         [](HDC dc) {
             // The slanted side follows x + y = 20, so (10,10) is on the frame, (4,4) inside and
             // (15,15) outside. Its closing edge back to the first point is not listed.
             const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
             return Polygon(dc, triangle, 3);
         },
         {{4, 4, blue}, {0, 0, red}, {10, 0, red}, {0, 10, red}, {10, 10, red}, {15, 15, white}}},
        {"Polyline leaves its last point out",
         [](HDC dc) {
             // The end point itself is not drawn: the line down to (10,15) stops at (10,14).
             const POINT corner[] = {{0, 5}, {10, 5}, {10, 15}};
             return Polyline(dc, corner, 3);
         },
         {{0, 5, red}, {10, 5, red}, {10, 14, red}, {10, 15, white}, {5, 6, white}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT all{0, 0, 40, 40};
        // Wipes the previous case. FillRect takes its brush as an argument, so the blue brush
        // stays selected.
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EXPECT_TRUE(c.draw(canvas.dc()));
        expect_pixels(c.pixels);
    }
}

// With no pen the brush colours the place of the frame too; with no brush the inside keeps the
// background.
TEST_F(Shapes, NullPenAndNullBrushLeaveTheirPartsOut) {
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    ASSERT_TRUE(Ellipse(canvas.dc(), 10, 10, 30, 30));
    expect_pixels({{20, 10, blue}, {20, 20, blue}, {10, 10, white}});

    const RECT all{0, 0, 40, 40};
    // Without this wipe the blue of the first ellipse would still be inside the second.
    FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Ellipse(canvas.dc(), 10, 10, 30, 30));
    expect_pixels({{20, 10, RGB(0, 0, 0)}, {20, 20, white}});
}

// The whole pen width lies within the bounding box: three pixels cover rows 0 to 2, and row 3 is
// already the brush.
TEST_F(Shapes, WidePensFrameInside) {
    const HPEN wide = CreatePen(PS_SOLID, 3, red);
    const HGDIOBJ old = SelectObject(canvas.dc(), wide);
    ASSERT_TRUE(Ellipse(canvas.dc(), 0, 0, 40, 40));
    expect_pixels({{20, 0, red}, {20, 2, red}, {20, 3, blue}, {20, 20, blue}});
    // The wide pen has to be deselected before it can be deleted.
    SelectObject(canvas.dc(), old);
    DeleteObject(wide);
}

TEST_F(Shapes, PolylineKeepsTheCurrentPosition) {
    MoveToEx(canvas.dc(), 7, 8, nullptr);
    const POINT line[] = {{0, 0}, {5, 0}};
    ASSERT_TRUE(Polyline(canvas.dc(), line, 2));
    POINT position{};
    // MoveToEx hands back the position it replaces, which is how the test reads it.
    MoveToEx(canvas.dc(), 0, 0, &position);
    EXPECT_EQ(position.x, 7);
    EXPECT_EQ(position.y, 8);
}

// One point makes no polygon, a count needs points behind it, and a deleted device context accepts
// no drawing.
TEST_F(Shapes, RefuseWhatCannotBeDrawn) {
    const POINT one[] = {{1, 1}};
    EXPECT_FALSE(Polygon(canvas.dc(), one, 1));
    EXPECT_FALSE(Polyline(canvas.dc(), nullptr, 2));
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(Ellipse(gone, 0, 0, 4, 4));
    EXPECT_FALSE(Pie(gone, 0, 0, 4, 4, 4, 2, 2, 0));
}

// Each mix mode meets a white, then a black destination with a red pen.
TEST_F(Shapes, MixModesCombineThePenWithTheDestination) {
    // The modes work bit by bit on pen and destination. Red XOR white clears the red channel and
    // leaves RGB(0, 255, 255); red XOR black stays red. MASKPEN is AND, so red on black gives
    // black; MERGEPEN is OR, so red on white gives white.
    const struct {
        const char* name;
        int mode;
        COLORREF on_white, on_black;
    } cases[] = {
        {"R2_COPYPEN", R2_COPYPEN, red, red},
        {"R2_BLACK", R2_BLACK, RGB(0, 0, 0), RGB(0, 0, 0)},
        {"R2_WHITE", R2_WHITE, white, white},
        {"R2_NOP", R2_NOP, white, RGB(0, 0, 0)},
        {"R2_NOT", R2_NOT, RGB(0, 0, 0), white},
        {"R2_XORPEN", R2_XORPEN, RGB(0, 255, 255), red},
        {"R2_NOTCOPYPEN", R2_NOTCOPYPEN, RGB(0, 255, 255), RGB(0, 255, 255)},
        {"R2_MASKPEN", R2_MASKPEN, red, RGB(0, 0, 0)},
        {"R2_MERGEPEN", R2_MERGEPEN, white, red},
        {"R2_NOTXORPEN", R2_NOTXORPEN, red, RGB(0, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 0 and 1 are reset each time, since the previous mode has drawn over them.
        canvas.set_row(0, {white, white, white});
        canvas.set_row(1, {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)});
        // SetROP2 returns the mode it replaces. Finding R2_COPYPEN here confirms the default at
        // first and the reset at the end of the loop body later.
        EXPECT_EQ(SetROP2(canvas.dc(), c.mode), R2_COPYPEN);
        MoveToEx(canvas.dc(), 0, 0, nullptr);
        LineTo(canvas.dc(), 2, 0);
        MoveToEx(canvas.dc(), 0, 1, nullptr);
        LineTo(canvas.dc(), 2, 1);
        EXPECT_EQ(canvas.pixel(0, 0), c.on_white);
        EXPECT_EQ(canvas.pixel(0, 1), c.on_black);
        EXPECT_EQ(canvas.pixel(2, 0), white) << "the last point stays out";
        EXPECT_EQ(SetROP2(canvas.dc(), R2_COPYPEN), c.mode);
    }
    // An unknown mode returns 0 and must leave the mode in force unchanged.
    EXPECT_EQ(SetROP2(canvas.dc(), 0), 0) << "no such mode";
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
}

// R2_NOT ignores the pen and brush colours and inverts what is there. The first pass turns white
// to black, the second back to white. A pixel touched by both frame and fill in one call would be
// inverted twice and show the wrong colour, so each must be drawn once.
TEST_F(Shapes, InvertingTwiceInTheNotModeRestores) {
    SetROP2(canvas.dc(), R2_NOT);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(Ellipse(canvas.dc(), 0, 0, 20, 20));
        ASSERT_TRUE(Rectangle(canvas.dc(), 20, 20, 30, 30));
        const COLORREF expected = pass == 0 ? RGB(0, 0, 0) : white;
        expect_pixels({{10, 0, expected}, {10, 10, expected}, {20, 20, expected}, {25, 25, expected}});
    }
}

// A five-pointed star drawn in one stroke crosses itself: its middle lies inside twice.
TEST_F(Shapes, PolyFillModeDecidesWhetherTheStarsMiddleIsFilled) {
    // Each point skips a neighbouring tip, which makes the five edges cross. The middle is wound
    // around twice: an even count leaves it empty under ALTERNATE, a nonzero one fills it under
    // WINDING.
    const POINT star[] = {{20, 2}, {31, 36}, {3, 14}, {37, 14}, {9, 36}};
    const struct {
        int mode;
        COLORREF middle;
    } cases[] = {{ALTERNATE, white}, {WINDING, blue}};
    // Keeps the red outline off the canvas, so only the fill decides the checked pixels.
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const RECT all{0, 0, 40, 40};
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetPolyFillMode(canvas.dc(), c.mode);
        ASSERT_TRUE(Polygon(canvas.dc(), star, 5));
        // The tip at (20,6) lies inside once and is filled in both modes; (2,30) lies outside in
        // both.
        expect_pixels({{20, 20, c.middle}, {20, 6, blue}, {2, 30, white}});
    }
}

// Besides the pixels, each case checks where the current position ends: PolylineTo moves it to its
// last point, while PolyPolyline and PolyBezier leave it alone.
TEST_F(Shapes, LinesThroughManyPointsAndCurvesDrawWithThePen) {
    const struct {
        const char* name;
        std::function<BOOL(HDC)> draw;
        std::vector<Pixel> pixels;
        POINT position;
    } cases[] = {
        {"PolylineTo starts at the current position and moves it",
         [](HDC dc) {
             MoveToEx(dc, 5, 5, nullptr);
             // Two points give two segments, because the first starts at the current position
             // (5,5).
             const POINT corner[] = {{15, 5}, {15, 15}};
             return PolylineTo(dc, corner, 2);
         },
         {{5, 5, red}, {14, 5, red}, {15, 5, red}, {15, 14, red}, {15, 15, white}, {5, 6, white}},
         {15, 15}},
        {"PolyPolyline draws each line apart and keeps the position",
         [](HDC dc) {
             MoveToEx(dc, 1, 1, nullptr);
             const POINT points[] = {{0, 20}, {10, 20}, {20, 30}, {20, 35}, {30, 35}};
             // Splits the five points into a line of two and a line of three. Nothing joins
             // (10,20) to (20,30), so (15,25) stays white.
             const DWORD counts[] = {2, 3};
             return PolyPolyline(dc, points, counts, 2);
         },
         {{0, 20, red}, {9, 20, red}, {10, 20, white}, {15, 25, white}, {20, 30, red}, {20, 35, red}, {29, 35, red}},
         {1, 1}},
        {"PolyBezier with control points on its chord is that line",
         [](HDC dc) {
             MoveToEx(dc, 2, 2, nullptr);
             const POINT straight[] = {{0, 10}, {10, 10}, {20, 10}, {30, 10}};
             return PolyBezier(dc, straight, 4);
         },
         {{0, 10, red}, {15, 10, red}, {29, 10, red}, {30, 10, white}, {15, 11, white}},
         {2, 2}},
        {"PolyBezier bends toward its control points and joins its curves",
         [](HDC dc) {
             // The first curve takes four points and the next takes three more, starting at the
             // shared (20,30). Halfway, a curve lies at (P0 + 3 P1 + 3 P2 + P3) / 8: the first
             // reaches (10,15), since y is (30 + 30 + 30 + 30) / 8, and the second reaches
             // (28,36).
             const POINT arches[] = {{0, 30}, {0, 10}, {20, 10}, {20, 30}, {20, 38}, {36, 38}, {36, 30}};
             return PolyBezier(dc, arches, 7);
         },
         {{0, 30, red}, {10, 15, red}, {10, 30, white}, {20, 30, red}, {28, 36, red}, {28, 30, white}},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT all{0, 0, 40, 40};
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Gives each case a known start; the last one sets no position itself and expects to find
        // (0,0) again.
        MoveToEx(canvas.dc(), 0, 0, nullptr);
        EXPECT_TRUE(c.draw(canvas.dc()));
        expect_pixels(c.pixels);
        POINT position{};
        MoveToEx(canvas.dc(), 0, 0, &position);
        EXPECT_EQ(position.x, c.position.x);
        EXPECT_EQ(position.y, c.position.y);
    }
}

// A list that does not divide into whole lines or curves is refused outright, not drawn as far as
// it goes.
TEST_F(Shapes, LinesAndCurvesThatAreNotWholeAreRefused) {
    const POINT points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 20}};
    // The second line would have a single point, which is too few.
    const DWORD with_a_single[] = {2, 1};
    EXPECT_FALSE(PolyPolyline(canvas.dc(), points, with_a_single, 2));
    // A curve uses four points and each further one three, so valid counts are 4, 7, 10 and so on;
    // 5 is not among them.
    EXPECT_FALSE(PolyBezier(canvas.dc(), points, 5)) << "one point left after the curve";
    EXPECT_FALSE(PolyBezier(canvas.dc(), points, 1));
    EXPECT_FALSE(PolylineTo(canvas.dc(), nullptr, 2));
    // The valid first line from (0,0) to (10,0) would have crossed this pixel, so white shows that
    // the refused calls drew nothing there.
    EXPECT_EQ(canvas.pixel(5, 0), white);
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(PolylineTo(gone, points, 2));
    EXPECT_FALSE(PolyBezier(gone, points, 4));
}

}  // namespace
