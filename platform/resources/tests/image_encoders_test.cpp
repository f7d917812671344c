/*
 * Encodes small pictures, writes them to a temporary folder, loads them with LoadImageW and
 * compares the drawn pixels with the functions that produced them. Bitmaps are compared at every
 * pixel, icons at a few chosen points for each size in the file.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "memory_canvas.h"
#include "resources/image_encoders.h"
#include "testing/temp_folder.h"

// Each encoded file is read back by the window layer's own loader and drawn, so a field in the
// wrong place shows as a missing image or a wrong pixel.
namespace {

using resources::Bytes;
using win32_test::MemoryCanvas;

// A COLORREF keeps red in its lowest byte, the reverse of 0xRRGGBB, so the channels are taken
// apart and put together again.
COLORREF colour_ref(std::uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

// The path as the loader takes it; temporary folders' paths are ASCII.
std::u16string file_of(const TempFolder& folder, const std::string& name, const Bytes& bytes) {
    folder.write(name, std::string(bytes.begin(), bytes.end()));
    const std::string path = folder.path(name);
    return std::u16string(path.begin(), path.end());
}

TEST(ImageEncoders, BitmapsReadBackPixelByPixelAtEveryDepthAndRowPadding) {
    constexpr std::array<std::uint32_t, 2> black_and_white = {0x000000, 0xFFFFFF};
    // The widths cover different padding: 5 pixels of 4 bits fill 20 of 32 bits, 9 pixels of 1 bit
    // run into a second byte, and 8 pixels of 4 bits need no padding.
    const struct {
        const char* name;
        int width;
        int height;
        int bits;
        std::span<const std::uint32_t> palette;
    } cases[] = {
        {"four bits, odd width", 5, 3, 4, resources::standard_colours},
        {"one bit, a row over a byte", 9, 2, 1, black_and_white},
        {"four bits, rows of whole words", 8, 4, 4, resources::standard_colours},
    };
    const TempFolder folder;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto index_of = [&](int x, int y) {
            // Moving right adds 1 and moving down adds 3, so with 16 colours swapped axes or
            // flipped rows give other colours. The remainder keeps the index inside the palette.
            return static_cast<unsigned>((x + 3 * y) % static_cast<int>(each.palette.size()));
        };
        const Bytes bytes = resources::bmp_file({each.width, each.height, each.bits, each.palette, index_of}, 2835);
        const std::u16string path = file_of(folder, "picture.bmp", bytes);
        // Zero for both sizes asks for the picture's own size, so the dimensions checked below
        // come from the file's header.
        const auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        ASSERT_NE(bitmap, nullptr);
        BITMAP size{};
        GetObjectA(bitmap, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, each.width);
        EXPECT_EQ(size.bmHeight, each.height);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        for (int y = 0; y < each.height; ++y) {
            for (int x = 0; x < each.width; ++x) {
                EXPECT_EQ(GetPixel(dc, x, y), colour_ref(each.palette[index_of(x, y)])) << x << ", " << y;
            }
        }
        // The bitmap has to leave the DC before it can be deleted.
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST(ImageEncoders, IconsKeepEachImageOfTheirDirectory) {
    const auto colour_of = [](int side) {
        // Red grows with x and green with y, while blue holds the side, so an image taken from the
        // wrong entry shows in its blue. For a side of 16, the pixel (3, 15) is red 24, green 120,
        // blue 16. The largest product, 31 * 8 = 248, still fits its byte.
        return [side](int x, int y) { return static_cast<std::uint32_t>(x * 8 << 16 | y * 8 << 8 | side); };
    };
    const Bytes bytes = resources::icon_file({resources::opaque_image(16, colour_of(16)),
                                              resources::opaque_image(32, colour_of(32))});
    const TempFolder folder;
    const std::u16string path = file_of(folder, "two.ico", bytes);
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        // The requested size makes the loader pick the matching directory entry, which tests each
        // entry's offset and length.
        const auto icon = static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, side, side, LR_LOADFROMFILE));
        ASSERT_NE(icon, nullptr);
        const MemoryCanvas canvas(side, side);
        ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, icon));
        // Both top corners, a point in the bottom row and one inside: a flip in either direction
        // or a shifted row changes at least one of them.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{side - 1, 0}, std::pair{3, side - 1}, std::pair{side / 2, 5}}) {
            EXPECT_EQ(canvas.pixel(x, y), colour_ref(colour_of(side)(x, y))) << x << ", " << y;
        }
        DestroyIcon(icon);
    }
}

}  // namespace
