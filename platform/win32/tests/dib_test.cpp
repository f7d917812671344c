/*
 * Checks how pixels pass between bitmaps and device-independent bits: reading rows out, creating
 * bitmaps from several depths, refusing headers, and drawing into a section's memory. The expected
 * bytes are written out by hand, so the tests fix the row order, the padding to four bytes and the
 * order of the colour bytes. A negative height means that the top row comes first, a positive one
 * that the bottom row does.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

// BITMAPINFO declares room for a single colour, but a monochrome image has two and GetDIBits fills
// in both. The header must stay first, as the struct is passed as a BITMAPINFO.
struct MonoInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};

TEST(DeviceIndependentBits, MonochromeRowsArePaddedToFourBytesInTheAskedOrder) {
    // 9 by 2: top row 1 0 1 0 1 0 1 0 1, bottom row 0 1 0 1 0 1 0 1 0.
    const std::uint8_t bits[] = {0xAA, 0x80, 0x55, 0x00};
    // CreateBitmap expects rows padded to two bytes, so nine pixels take two bytes a row here,
    // while GetDIBits gives four.
    const HBITMAP bitmap = CreateBitmap(9, 2, 1, 1, bits);
    const HDC dc = GetDC(nullptr);
    struct Case {
        LONG height;
        std::vector<std::uint8_t> rows;
    } cases[] = {
        {-2, {0xAA, 0x80, 0, 0, 0x55, 0x00, 0, 0}},
        {2, {0x55, 0x00, 0, 0, 0xAA, 0x80, 0, 0}},
    };
    for (const Case& each : cases) {
        MonoInfo info{};
        info.header = {sizeof(BITMAPINFOHEADER), 9, each.height, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
        // The two rows need 8 of the 12 bytes. The filler shows that the padding is really written
        // as zeros and that the last four bytes stay untouched.
        std::vector<std::uint8_t> out(12, 0xEE);
        ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, out.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 8), each.rows) << each.height;
        EXPECT_EQ(out[8], 0xEE) << "nothing past the rows asked";
        EXPECT_EQ(info.header.biSizeImage, 8u);
        EXPECT_EQ(info.colours[1].rgbGreen, 255);
    }
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
}

TEST(DeviceIndependentBits, CreateDIBitmapReadsEachDepth) {
    const HDC screen = GetDC(nullptr);
    struct Palette {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    };
    struct Case {
        WORD bits;
        LONG height;
        std::vector<std::uint8_t> data;  // 3 by 2 pixels: red green blue / white black red
    } cases[] = {
        {24, 2, {255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}},
        {24, -2, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0}},
        {32, -2, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0}},
        {8, -2, {1, 2, 3, 0, 4, 0, 1, 0}},
        {4, -2, {0x12, 0x30, 0, 0, 0x40, 0x10, 0, 0}},
    };
    // Three pixels take 9, 12, 3 or 2 bytes at 24, 32, 8 and 4 bits, padded to 12, 12, 4 and 4. At
    // 4 bits the left pixel is the high half of the byte, so 0x12 0x30 reads as colours 1, 2, 3.
    // RGBQUAD starts with blue, which makes {0, 0, 255, 0} red.
    for (const Case& each : cases) {
        Palette info{};
        // Five colours are given; without biClrUsed an 8-bit image would own 256.
        info.header = {sizeof(BITMAPINFOHEADER), 3, each.height, 1, each.bits, BI_RGB, 0, 0, 0, 5, 0};
        info.colours[0] = {0, 0, 0, 0};
        info.colours[1] = {0, 0, 255, 0};
        info.colours[2] = {0, 255, 0, 0};
        info.colours[3] = {255, 0, 0, 0};
        info.colours[4] = {255, 255, 255, 0};
        const HBITMAP bitmap = CreateDIBitmap(screen, &info.header, CBM_INIT, each.data.data(),
                                              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
        ASSERT_NE(bitmap, nullptr) << each.bits;
        const HDC dc = CreateCompatibleDC(screen);
        SelectObject(dc, bitmap);
        const COLORREF expected[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                         {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0)}};
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(dc, x, y), expected[y][x]) << each.bits << " " << x << "," << y;
        }
        // The context goes first, because a bitmap that is still selected into one cannot be
        // deleted.
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
}

TEST(DeviceIndependentBits, RefusesHeadersItCannotRead) {
    BITMAPINFO info{};
    // These dimensions would need 30,000,000,000 bytes, more than 32 bits can count, while only
    // four are supplied. The 16-bit header after it is refused for its depth, as its single pixel
    // would fit.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 100000, 100000, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const std::uint8_t pixel[4] = {};
    EXPECT_EQ(CreateDIBitmap(nullptr, &info.bmiHeader, CBM_INIT, pixel, &info, DIB_RGB_COLORS), nullptr);
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 16, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(CreateDIBitmap(nullptr, &info.bmiHeader, CBM_INIT, pixel, &info, DIB_RGB_COLORS), nullptr);
}

TEST(DeviceIndependentBits, SectionBitsAreTheLivePixels) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    MemoryCanvas canvas(1, 1);
    SelectObject(canvas.dc(), section);
    SetPixel(canvas.dc(), 1, 0, RGB(0x11, 0x22, 0x33));
    const auto* words = static_cast<const std::uint32_t*>(bits);
    // Pixel (1, 0) lies in the top row, which is stored second: 1 * 2 + 1 = 3. Blue is the lowest
    // byte, so the colour reads as 0x112233.
    EXPECT_EQ(words[3], 0x112233u) << "bottom-up: the top row is last";
    // Puts the canvas's own bitmap back, which frees the section to be deleted.
    SelectObject(canvas.dc(), canvas.bitmap());
    DeleteObject(section);
}

}  // namespace
