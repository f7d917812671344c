/*
 * Checks rectangle inversion, flood filling and the polygon fill mode by drawing on a small memory
 * canvas and reading pixels back. The flood fill tests share a fixture that draws a red frame and
 * leaves a blue brush selected, so blue pixels show where a fill went.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

TEST(InvertRect, InvertsTheRectangleOnlyAndTwiceRestores) {
    MemoryCanvas canvas(20, 20);
    canvas.set_row(5, {red, red, red, red, red, red});
    // Covers pixels 2 to 7 both ways. Row 5 starts with six red pixels, so (1, 5) stays red
    // outside the area while (3, 5) turns from red to its complement, cyan.
    const RECT area{2, 2, 8, 8};
    ASSERT_TRUE(InvertRect(canvas.dc(), &area));
    EXPECT_EQ(canvas.pixel(2, 2), black);
    EXPECT_EQ(canvas.pixel(3, 5), RGB(0, 255, 255));
    EXPECT_EQ(canvas.pixel(8, 8), white) << "right and bottom edges lie outside";
    EXPECT_EQ(canvas.pixel(1, 5), red);
    ASSERT_TRUE(InvertRect(canvas.dc(), &area));
    EXPECT_EQ(canvas.pixel(2, 2), white);
    EXPECT_EQ(canvas.pixel(3, 5), red);
    EXPECT_FALSE(InvertRect(canvas.dc(), nullptr));
}

// A red frame from (5, 5) to (25, 25) on white, with a gap at a corner that only a diagonal
// step could pass.
class FloodFillTest : public testing::Test {
protected:
    FloodFillTest() : brush_(CreateSolidBrush(blue)) {
        const HBRUSH frame = CreateSolidBrush(red);
        const RECT box{5, 5, 25, 25};
        FrameRect(canvas.dc(), &box, frame);
        DeleteObject(frame);
        SetPixel(canvas.dc(), 24, 24, white);
        SetPixel(canvas.dc(), 23, 23, red);
        // Selected last, and the old object is kept so the destructor can put it back: a brush
        // should not be deleted while a DC still has it selected.
        previous_ = SelectObject(canvas.dc(), brush_);
    }
    ~FloodFillTest() override {
        SelectObject(canvas.dc(), previous_);
        DeleteObject(brush_);
    }

    MemoryCanvas canvas{30, 30};

private:
    HBRUSH brush_;
    HGDIOBJ previous_;
};

TEST_F(FloodFillTest, FillsUpToTheBorderColourFourWays) {
    ASSERT_TRUE(FloodFill(canvas.dc(), 10, 10, red));
    // The frame is one pixel wide, so the inside begins at 6; (22, 22) shows that the fill reached
    // the far end.
    EXPECT_EQ(canvas.pixel(6, 6), blue);
    EXPECT_EQ(canvas.pixel(22, 22), blue);
    EXPECT_EQ(canvas.pixel(5, 10), red);
    EXPECT_EQ(canvas.pixel(23, 23), red);
    EXPECT_EQ(canvas.pixel(24, 24), white) << "the corner touches the inside only diagonally";
    EXPECT_EQ(canvas.pixel(2, 2), white);
}

TEST_F(FloodFillTest, RefusesAStartOnTheBorderOrOutsideTheDc) {
    // The three starts are a frame pixel, a column beyond the 30-pixel width and a negative
    // column. The last check shows that the refusals painted nothing.
    EXPECT_FALSE(FloodFill(canvas.dc(), 5, 5, red));
    EXPECT_FALSE(FloodFill(canvas.dc(), 40, 10, red));
    EXPECT_FALSE(FloodFill(canvas.dc(), -1, 10, red));
    EXPECT_EQ(canvas.pixel(10, 10), white);
}

TEST_F(FloodFillTest, FollowsTheViewportOrigin) {
    // Logical (1, 1) now means device (6, 6), which is the pixel checked once the origin is back
    // at zero.
    SetViewportOrgEx(canvas.dc(), 5, 5, nullptr);
    ASSERT_TRUE(FloodFill(canvas.dc(), 1, 1, red)) << "logical (1, 1) is the frame's first inner pixel";
    EXPECT_FALSE(FloodFill(canvas.dc(), 0, 0, red)) << "logical (0, 0) is its corner";
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    EXPECT_EQ(canvas.pixel(6, 6), blue);
    EXPECT_EQ(canvas.pixel(2, 2), white);
}

TEST(PolyFillMode, IsKeptBySaveDcAndRefusesOtherModes) {
    MemoryCanvas canvas(4, 4);
    const int saved = SaveDC(canvas.dc());
    // The setter returns the previous mode, here the default. The refused value 3 returns 0 and
    // must leave WINDING in place for RestoreDC to undo.
    EXPECT_EQ(SetPolyFillMode(canvas.dc(), WINDING), ALTERNATE);
    EXPECT_EQ(SetPolyFillMode(canvas.dc(), 3), 0);
    EXPECT_EQ(GetPolyFillMode(canvas.dc()), WINDING);
    RestoreDC(canvas.dc(), saved);
    EXPECT_EQ(GetPolyFillMode(canvas.dc()), ALTERNATE);
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_EQ(GetPolyFillMode(gone), 0);
    EXPECT_EQ(SetPolyFillMode(gone, WINDING), 0);
}

}  // namespace
