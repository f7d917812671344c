#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_canvas.h"
#include "testing/png_image.h"
#include "testing/temp_folder.h"
#include "win32/user.h"

namespace {

using win32_test::MemoryCanvas;

COLORREF gradient(int x, int y) { return RGB(x * 3 % 256, y * 5 % 256, (x + y) % 256); }

LRESULT CALLBACK gradient_painter(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) SetPixel(dc, x, y, gradient(x, y));
    }
    EndPaint(window, &paint);
    return 0;
}

class Snapshots : public testing::Test {
protected:
    void SetUp() override {
        static const ATOM registered = [] {
            WNDCLASSW window_class{};
            window_class.lpfnWndProc = gradient_painter;
            window_class.lpszClassName = u"GradientPainter";
            return RegisterClassW(&window_class);
        }();
        ASSERT_NE(registered, 0);
        frame = CreateWindowExW(0, u"GradientPainter", u"Snap", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 50, 60, 120, 90,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { DestroyWindow(frame); }

    POINT client_offset() const {
        RECT outer{};
        GetWindowRect(frame, &outer);
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        return {origin.x - outer.left, origin.y - outer.top};
    }

    TempFolder folder;
    HWND frame = nullptr;
};

TEST_F(Snapshots, DecodeBackToThePaintedPixels) {
    ASSERT_TRUE(win32::user::snapshot(frame, folder.path("frame.png")));
    const Png png = read_png(folder.path("frame.png"));
    EXPECT_EQ(png.width, 120);
    EXPECT_EQ(png.height, 90);
    const POINT offset = client_offset();
    RECT client{};
    GetClientRect(frame, &client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            ASSERT_EQ(png.at(offset.x + x, offset.y + y), gradient(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(png.at(offset.x + 2, offset.y - 3), GetSysColor(COLOR_ACTIVECAPTION)) << "the caption bar";
}

TEST_F(Snapshots, ChildrenCoverTheirParentAndTheDragImageCoversAll) {
    const HWND child = CreateWindowExW(0, u"GradientPainter", u"", WS_CHILD | WS_VISIBLE, 40, 30, 20, 10, frame,
                                       nullptr, nullptr, nullptr);
    const HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32, 1, 1);
    MemoryCanvas square(4, 4, RGB(1, 2, 3));
    ImageList_Add(list, square.bitmap(), nullptr);
    ImageList_BeginDrag(list, 0, 0, 0);
    ImageList_Destroy(list);
    const POINT offset = client_offset();
    ImageList_DragEnter(frame, offset.x + 5, offset.y + 5);

    ASSERT_TRUE(win32::user::snapshot(frame, folder.path("tree.png")));
    ImageList_EndDrag();
    const Png png = read_png(folder.path("tree.png"));
    ASSERT_EQ(png.width, 120);
    EXPECT_EQ(png.at(offset.x + 40, offset.y + 30), gradient(0, 0)) << "the child paints its own origin";
    EXPECT_EQ(png.at(offset.x + 45, offset.y + 33), gradient(5, 3));
    EXPECT_EQ(png.at(offset.x + 60, offset.y + 30), gradient(60, 30)) << "the parent beside the child";
    EXPECT_EQ(png.at(offset.x + 6, offset.y + 6), RGB(1, 2, 3));
    DestroyWindow(child);
}

TEST_F(Snapshots, UnwritableFileFails) {
    EXPECT_FALSE(win32::user::snapshot(frame, folder.path("missing/frame.png")));
    EXPECT_FALSE(win32::user::snapshot(nullptr, folder.path("none.png")));
}

}  // namespace
