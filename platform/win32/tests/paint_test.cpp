/*
 * Checks what a window procedure meets while painting and which pixels reach the screen. The tests
 * set fields of a global record, force a paint with UpdateWindow, and then compare what painter
 * noted and what GetPixel reads back. The window is 40 by 30 at (100,100), and the expected
 * coordinates follow from that.
 */
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Carries both directions: fill and handle_erase tell painter what to do, the other fields hold
// what it saw last.
struct PaintRecord {
    int erases = 0;
    BOOL erase_flag = FALSE;
    RECT painted{};
    COLORREF fill = RGB(255, 0, 0);
    bool handle_erase = false;
    HFONT font_seen = nullptr;
};

PaintRecord record;

LRESULT CALLBACK painter(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_ERASEBKGND) {
        ++record.erases;
        // A nonzero answer claims the erasing as done, so DefWindowProcW does not get to use the
        // class brush.
        if (record.handle_erase) return 1;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        record.erase_flag = paint.fErase;
        record.painted = paint.rcPaint;
        // SelectObject returns the object it replaces, which reveals the font the DC came with.
        record.font_seen = static_cast<HFONT>(SelectObject(dc, GetStockObject(SYSTEM_FONT)));
        RECT client{};
        GetClientRect(window, &client);
        const HBRUSH brush = CreateSolidBrush(record.fill);
        // Fills the whole client area on purpose; limiting it to the update rectangle is left to
        // the DC's clipping.
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class Painting : public testing::Test {
protected:
    void SetUp() override {
        // A class name can be registered once per process, so the static keeps later tests from
        // registering it again.
        static const ATOM registered = [] {
            WNDCLASSW window_class{};
            window_class.lpfnWndProc = painter;
            // Windows takes a system colour as its index plus one, which keeps index 0 apart from
            // a null brush.
            window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            window_class.lpszClassName = u"GraphicsPainter";
            return RegisterClassW(&window_class);
        }();
        ASSERT_NE(registered, 0);
        // Reset before the window exists, as creating it already sends messages to painter.
        record = PaintRecord{};
        window = CreateWindowExW(0, u"GraphicsPainter", u"paint", WS_POPUP | WS_VISIBLE, 100, 100, 40, 30, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    COLORREF pixel(int x, int y) const {
        const HDC dc = GetDC(window);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return colour;
    }

    HWND window = nullptr;
};

TEST_F(Painting, PaintDrawsOnTheClientAreaAfterErasing) {
    UpdateWindow(window);
    EXPECT_EQ(record.erases, 1);
    EXPECT_FALSE(record.erase_flag) << "the layer erased with the class brush";
    EXPECT_EQ(record.painted.right, 40);
    EXPECT_EQ(pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(pixel(39, 29), RGB(255, 0, 0));
    EXPECT_EQ(pixel(40, 0), CLR_INVALID) << "outside the client area";
    EXPECT_EQ(record.font_seen, GetStockObject(SYSTEM_FONT)) << "a paint DC starts with the system font";
}

TEST_F(Painting, PaintIsClippedToTheUpdateRectangle) {
    UpdateWindow(window);
    record.fill = RGB(0, 0, 255);
    record.handle_erase = true;
    const RECT part{5, 5, 10, 10};
    InvalidateRect(window, &part, TRUE);
    UpdateWindow(window);
    // One erase from the first update and one from this.
    EXPECT_EQ(record.erases, 2);
    EXPECT_FALSE(record.erase_flag) << "the window erased by itself";
    EXPECT_EQ(pixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(pixel(9, 9), RGB(0, 0, 255));
    // Right and bottom edges are outside a RECT: of {5,5,10,10}, (9,9) is the last pixel painted
    // and (10,10) stays red.
    EXPECT_EQ(pixel(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(pixel(4, 5), RGB(255, 0, 0));
}

// A window reaching far above and below the painted one reads the screen through its own DC:
// rows no window drew on show the desktop, and reaching them keeps what was drawn.
TEST_F(Painting, ScreenShowsTheDesktopWhereNoWindowDrew) {
    UpdateWindow(window);
    const HWND tall = CreateWindowExW(0, u"GraphicsPainter", u"tall", WS_POPUP, 90, 0, 60, 1024, nullptr, nullptr,
                                      nullptr, nullptr);
    ASSERT_NE(tall, nullptr);
    const HDC dc = GetDC(tall);
    const COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
    EXPECT_EQ(GetPixel(dc, 5, 5), desktop);
    EXPECT_EQ(GetPixel(dc, 5, 1000), desktop);
    // The tall window starts at (90,0), so its (15,115) is screen point (105,115), which is (5,15)
    // in the painted window.
    EXPECT_EQ(GetPixel(dc, 15, 115), RGB(255, 0, 0)) << "the painted window's pixels stay";
    ReleaseDC(tall, dc);
    DestroyWindow(tall);
}

}  // namespace
