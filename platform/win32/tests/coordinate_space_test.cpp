/*
 * Checks how a device context maps logical to device coordinates: device = logical - window origin
 * + viewport origin. The tests shift the origins, draw or convert points, and have the origins
 * back at zero before they read the canvas, so that its pixels are device pixels. The last test
 * makes the same kind of calls on a deleted context.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);

std::string xy(const POINT& point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

TEST(CoordinateSpace, LogicalPointsLandAtTheViewportOriginLessTheWindowOrigin) {
    MemoryCanvas canvas(20, 10);
    const HDC dc = canvas.dc();
    POINT previous{-1, -1};
    ASSERT_TRUE(SetViewportOrgEx(dc, 10, 5, &previous));
    EXPECT_EQ(xy(previous), "0,0");
    ASSERT_TRUE(SetWindowOrgEx(dc, 3, 1, &previous));
    EXPECT_EQ(xy(previous), "0,0");

    // 3 - 3 + 10 = 10 and 1 - 1 + 5 = 5, so the pixel lands on device (10, 5).
    SetPixel(dc, 3, 1, red);
    EXPECT_EQ(GetPixel(dc, 3, 1), red);
    ASSERT_TRUE(SetViewportOrgEx(dc, 0, 0, nullptr));
    ASSERT_TRUE(SetWindowOrgEx(dc, 0, 0, nullptr));
    EXPECT_EQ(canvas.pixel(10, 5), red) << "logical (3, 1) is device (10, 5)";

    POINT points[] = {{0, 0}, {10, 5}};
    // The origins were set back to zero above, so these offsets give the same mapping as the two
    // Set calls did.
    ASSERT_TRUE(OffsetViewportOrgEx(dc, 10, 5, nullptr));
    ASSERT_TRUE(OffsetWindowOrgEx(dc, 3, 1, &previous));
    EXPECT_EQ(xy(previous), "0,0");
    ASSERT_TRUE(DPtoLP(dc, points, 2));
    // Back from device units the signs turn: 0 - 10 + 3 = -7 and 0 - 5 + 1 = -4.
    EXPECT_EQ(xy(points[0]), "-7,-4");
    EXPECT_EQ(xy(points[1]), "3,1");
    ASSERT_TRUE(LPtoDP(dc, points, 2));
    EXPECT_EQ(xy(points[1]), "10,5");
    POINT origin{};
    ASSERT_TRUE(GetViewportOrgEx(dc, &origin));
    EXPECT_EQ(xy(origin), "10,5");
    ASSERT_TRUE(GetWindowOrgEx(dc, &origin));
    EXPECT_EQ(xy(origin), "3,1");
}

TEST(CoordinateSpace, TheClipStaysInDeviceUnits) {
    MemoryCanvas canvas(20, 1);
    SetViewportOrgEx(canvas.dc(), 10, 0, nullptr);
    // With the viewport at 10 this row covers device x 0 to 29, while the canvas ends at 19.
    const RECT row{-10, 0, 20, 1};
    const HBRUSH brush = CreateSolidBrush(red);
    FillRect(canvas.dc(), &row, brush);
    DeleteObject(brush);
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    EXPECT_EQ(canvas.pixel(0, 0), red);
    EXPECT_EQ(canvas.pixel(19, 0), red) << "logical 9 is the last device pixel; the rest is cut";
    EXPECT_EQ(GetPixel(canvas.dc(), 20, 0), CLR_INVALID);
}

TEST(CoordinateSpace, SaveDcKeepsTheOrigins) {
    MemoryCanvas canvas(4, 4);
    const HDC dc = canvas.dc();
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, 2, 2, nullptr);
    SetWindowOrgEx(dc, 1, 0, nullptr);
    ASSERT_TRUE(RestoreDC(dc, saved));
    POINT origin{-1, -1};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(xy(origin), "0,0");
    GetWindowOrgEx(dc, &origin);
    EXPECT_EQ(xy(origin), "0,0");
    SetPixel(dc, 0, 0, red);
    EXPECT_EQ(canvas.pixel(0, 0), red);
    EXPECT_EQ(canvas.pixel(1, 1), white);
}

TEST(CoordinateSpace, StaleContextsFail) {
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    POINT point{};
    EXPECT_FALSE(SetViewportOrgEx(gone, 1, 1, nullptr));
    EXPECT_FALSE(GetWindowOrgEx(gone, &point));
    EXPECT_FALSE(OffsetWindowOrgEx(gone, 1, 1, nullptr));
    EXPECT_FALSE(DPtoLP(gone, &point, 1));
    // No raster operation or background mode has the value 0, so 0 can only mean failure.
    EXPECT_EQ(GetROP2(gone), 0);
    EXPECT_EQ(GetBkMode(gone), 0);
}

}  // namespace
