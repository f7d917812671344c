/*
 * Tests drawing a bitmap with one colour left out and copying a bitmap for an image list. Both run
 * on small bitmaps with known pixels and compare colours afterwards, and the boxes recorded by the
 * fixture show whether a failure was reported. Drawing stays silent on failure, while the copy
 * shows one box and answers null.
 */
#include "loomkit.h"

#include "bitmap_pixels.h"
#include "testing/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF green = RGB(0, 128, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

using DrawTransparentBitmapTest = ScriptedUser;

TEST_F(DrawTransparentBitmapTest, LeavesTheKeyColourOut) {
    // The two-pixel bitmap lands on columns 1 and 2 of a green row of four. With magenta as the
    // key, column 1 stays green and column 2 turns blue; with red, which the bitmap lacks, both
    // pixels arrive.
    const struct {
        const char* why;
        COLORREF key;
        std::vector<COLORREF> row;
    } cases[] = {
        {"the key shows the destination", magenta, {green, green, blue, green}},
        {"a key the bitmap lacks draws it whole", red, {green, magenta, blue, green}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HBITMAP bitmap = colour_bitmap(2, {magenta, blue});
        const Canvas canvas(4, 1, green);
        DrawTransparentBitmap(canvas.dc(), bitmap, 1, 0, c.key);
        EXPECT_EQ(canvas.row(0, 4), c.row);
        // The drawing blanks the key pixels in the caller's bitmap while it works, so this fails
        // if the saved pixels are not put back.
        EXPECT_EQ(pixels_of(bitmap), (std::vector<COLORREF>{magenta, blue})) << "the bitmap stays as it was";
        DeleteObject(bitmap);
    }
}

TEST_F(DrawTransparentBitmapTest, DrawsNothingWithoutABitmap) {
    const Canvas canvas(2, 1, green);
    DrawTransparentBitmap(canvas.dc(), nullptr, 0, 0, magenta);
    EXPECT_EQ(canvas.row(0, 2), (std::vector<COLORREF>{green, green}));
    EXPECT_THAT(shown_boxes(), ::testing::IsEmpty());
}

// A monochrome bitmap whose pixel (x, y) is white where x + y is odd or x is 8 or beyond.
HBITMAP monochrome_bitmap(int width, int height) {
    // CreateBitmap takes rows padded to 2 bytes, not to 4 as in a DIB: 9 pixels take 2 bytes, 33
    // take 6.
    const std::size_t stride = (static_cast<std::size_t>(width) + 15) / 16 * 2;
    std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 9 sets 0x40 in the second
            // byte. Bits not set stay 0, black.
            if ((x + y) % 2 == 1 || x >= 8) bits[y * stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
        }
    }
    return CreateBitmap(width, height, 1, 1, bits.data());
}

using PrepareBitmapForImageListTest = ScriptedUser;

TEST_F(PrepareBitmapForImageListTest, CopiesThePixels) {
    const struct {
        const char* why;
        HBITMAP bitmap;
    } cases[] = {
        {"1 bit, 9 by 2: rows of two bytes padded to four", monochrome_bitmap(9, 2)},
        {"1 bit, 33 by 1: a row of five bytes padded to eight", monochrome_bitmap(33, 1)},
        {"colour, 3 by 3", colour_bitmap(3, {red, green, blue, white, black, magenta, blue, red, green})},
    };
    // Serves only as the DC the copy is made through; nothing is drawn on it.
    const Canvas screen(1, 1, white);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const HBITMAP copy = PrepareBitmapForImageList(nullptr, screen.dc(), c.bitmap);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, c.bitmap);
        EXPECT_EQ(pixels_of(copy), pixels_of(c.bitmap));
        DeleteObject(copy);
        DeleteObject(c.bitmap);
    }
    EXPECT_THAT(shown_boxes(), ::testing::IsEmpty());
}

// Each case fails at a later step than the one before, and the text of the box names the step
// reached.
TEST_F(PrepareBitmapForImageListTest, StopsAtTheFirstFailedStep) {
    const HBITMAP bitmap = colour_bitmap(1, {red});
    const Canvas screen(1, 1, white);
    const struct {
        const char* why;
        HDC dc;
        HBITMAP bitmap;
        const char* text;
    } cases[] = {
        {"no bitmap", screen.dc(), nullptr, "GetObject"},
        {"no DC to read the bits through", nullptr, bitmap, "GetDIBits 2"},
    };
    std::size_t boxes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        win32::user::answer_box("OK");
        EXPECT_EQ(PrepareBitmapForImageList(nullptr, c.dc, c.bitmap), nullptr);
        const std::vector<std::string> shown = shown_boxes();
        // The list of boxes grows over the whole loop, so the expected count rises by one a case
        // and a second box for the same failure would break it.
        ASSERT_EQ(shown.size(), ++boxes) << "one box, then nothing more";
        EXPECT_EQ(shown.back(), std::string("loomkit.DLL Error|0x0|") + c.text);
    }
    DeleteObject(bitmap);
}

}  // namespace
