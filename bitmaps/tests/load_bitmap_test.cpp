/*
 * Tests LoadBitmapFromFile on files built byte by byte in a temporary folder. One test loads
 * well-formed variants and compares the pixels from the top row down; the other feeds it files
 * with something wrong and expects null, one box with a fixed text, and no file left open. Most
 * inputs start from the same 2 by 2 picture with a single thing changed, so a failure points at
 * that change.
 */
#include "loomkit.h"

#include "bitmap_pixels.h"
#include "bmp_files.h"
#include "testing/scripted_user.h"
#include "testing/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

// Listing the folder opens a descriptor too, which is counted in every call. The number is
// therefore good for comparing two calls, not as a count by itself.
std::size_t open_descriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
}

// Red, green over blue, white, as a 24-bit file stores them: the bottom row first.
BmpFile four_colours() {
    // The height stays positive, so blue and white, the lower row, come first in the pixels.
    BmpFile file;
    file.pixels = row24({0x0000FF, 0xFFFFFF}) + row24({0xFF0000, 0x00FF00});
    return file;
}

// Blue, red over red, blue at 8 bits, with a palette of the two colours used.
BmpFile two_colours() {
    // Index 0 is red and 1 is blue. The stored bytes 0 1 are the bottom row, red and blue, and 1 0
    // the top row, blue and red; two zeros pad each to 4 bytes.
    BmpFile file;
    file.bits = 8;
    file.colours_used = 2;
    file.palette = {0xFF0000, 0x0000FF};
    // The length is given because the text would otherwise end at its first zero byte.
    file.pixels = std::string("\0\1\0\0\1\0\0\0", 8);
    return file;
}

using LoadBitmapFromFileTest = ScriptedUser;

TEST_F(LoadBitmapFromFileTest, GivesTheFilesPixels) {
    const struct {
        const char* why;
        BmpFile file;
        std::vector<COLORREF> pixels;
    } cases[] = {
        {"24 bits, bottom row first", four_colours(), {red, green, blue, white}},
        {"24 bits after a gap the offset skips", [] { BmpFile f = four_colours(); f.gap = 6; return f; }(),
         {red, green, blue, white}},
        {"24 bits whose image size is wrong", [] { BmpFile f = four_colours(); f.image_size = 1; return f; }(),
         {red, green, blue, white}},
        {"24 bits, top row first", [] {
             BmpFile f = four_colours();
             // A negative height means the top row is stored first, so the rows are swapped here
             // and the picture expected stays the same.
             f.height = -2;
             f.pixels = row24({0xFF0000, 0x00FF00}) + row24({0x0000FF, 0xFFFFFF});
             return f;
         }(), {red, green, blue, white}},
        {"8 bits with two colours used", two_colours(), {blue, red, red, blue}},
        {"4 bits with the whole palette", [] {
             BmpFile f;
             f.bits = 4;
             f.palette.assign(16, 0x000000);
             f.palette[1] = 0x00FF00;
             f.palette[15] = 0xFFFFFF;
             // Two pixels share a byte, the left one in the high half: 0xF1 is white then green
             // for the bottom row, 0x1F green then white for the top.
             f.pixels = std::string("\xF1\0\0\0\x1F\0\0\0", 8);
             return f;
         }(), {green, white, white, green}},
        {"1 bit", [] {
             BmpFile f;
             f.bits = 1;
             f.palette = {0x000000, 0xFFFFFF};
             // The highest bit is the left pixel: 0x40 starts with bits 0 1, black then white at
             // the bottom; 0x80 starts with 1 0, white then black at the top.
             f.pixels = std::string("\x40\0\0\0\x80\0\0\0", 8);
             return f;
         }(), {white, black, black, white}},
        {"a longer header, the palette after it", [] { BmpFile f = two_colours(); f.header_size = 108; return f; }(),
         {blue, red, red, blue}},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        folder.write("picture.bmp", c.file.bytes());
        const HBITMAP bitmap = LoadBitmapFromFile(folder.path("picture.bmp").c_str());
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(pixels_of(bitmap), c.pixels);
        DeleteObject(bitmap);
    }
    EXPECT_THAT(shown_boxes(), ::testing::IsEmpty());
}

TEST_F(LoadBitmapFromFileTest, RefusesWhatIsNoBitmapInOneBox) {
    // A 2 by 2 picture with the old 12-byte core header, long enough to hold a 40-byte one.
    std::string core_file = "BM";
    core_file += std::string("\x3E\0\0\0\0\0\0\0\0\0\0\0", 12);
    // The core header has 16-bit sizes: length 12, width 2, height 2, one plane, 0x18 = 24 bits.
    core_file += std::string("\x0C\0\0\0\2\0\2\0\1\0\x18\0", 12);
    // With the zeros, 12 + 16 + 16 = 44 bytes follow the file header, so a 40-byte read succeeds
    // and the refusal must come from the header's length.
    core_file += four_colours().pixels + std::string(16, '\0');

    // Applies one change to a fresh copy of the good file, so no case inherits another's fault.
    const auto changed = [](auto change) {
        BmpFile file = four_colours();
        change(file);
        return file.bytes();
    };
    // 14 + 40 + 16 = 70 bytes; cut to 34 it keeps the file header and 20 bytes of the next one.
    const std::string full = four_colours().bytes();
    const std::string palette_file = [] {
        BmpFile f = two_colours();
        // A count of 0 stands for the full palette of the depth, 256 entries at 8 bits, while the
        // file holds two.
        f.colours_used = 0;
        return f.bytes();
    }();

    const struct {
        const char* why;
        std::optional<std::string> bytes;  // none: no file
        const char* text;
    } cases[] = {
        {"a missing file", std::nullopt, "Cannot open bitmap file"},
        {"10 bytes", full.substr(0, 10), "Error reading bitmap file (BITMAPFILEHEADER)"},
        {"the type BA", changed([](BmpFile& f) { f.type = "BA"; }), "Bad file format"},
        {"14 + 20 bytes", full.substr(0, 34), "Error reading bitmap file (BITMAPINFOHEADER)"},
        {"a core header", core_file, "Usupported bitmap format"},
        {"a header of 39 bytes", changed([](BmpFile& f) { f.header_size = 39; }), "Usupported bitmap format"},
        {"16 bits", changed([](BmpFile& f) { f.bits = 16; }), "Usupported bitmap format"},
        {"32 bits", changed([](BmpFile& f) { f.bits = 32; }), "Usupported bitmap format"},
        {"100000 by 100000", changed([](BmpFile& f) { f.width = f.height = 100000; }), "Usupported bitmap format"},
        {"16385 rows, top first", changed([](BmpFile& f) { f.height = -16385; }), "Usupported bitmap format"},
        {"run-length compression", changed([](BmpFile& f) { f.compression = 1; }), "Usupported bitmap format"},
        {"two planes", changed([](BmpFile& f) { f.planes = 2; }), "Usupported bitmap format"},
        {"width 0", changed([](BmpFile& f) { f.width = 0; }), "Usupported bitmap format"},
        {"a negative width", changed([](BmpFile& f) { f.width = -2; }), "Usupported bitmap format"},
        {"height 0", changed([](BmpFile& f) { f.height = 0; }), "Usupported bitmap format"},
        {"pixels cut short", full.substr(0, full.size() - 1), "Bad file format"},
        {"8 bits with 2 of the 256 colours it names", palette_file, "Bad file format"},
        {"an offset beyond the file", changed([](BmpFile& f) { f.gap = 6; }).substr(0, 14 + 40 + 6), "Bad file format"},
    };
    const TempFolder folder;
    // Taken before the first load, so a file left open by any case shows as a higher number.
    const std::size_t descriptors = open_descriptors();
    std::size_t boxes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.bytes) folder.write("picture.bmp", *c.bytes);
        win32::user::answer_box("OK");
        // The case without bytes asks for a name that is never written, so a picture left by an
        // earlier case cannot stand in for it.
        const std::string path = folder.path(c.bytes ? "picture.bmp" : "missing.bmp");
        EXPECT_EQ(LoadBitmapFromFile(path.c_str()), nullptr);
        const std::vector<std::string> shown = shown_boxes();
        // Boxes of earlier cases stay in the list, so the count goes up by exactly one and the
        // newest is the last.
        ASSERT_EQ(shown.size(), ++boxes) << "one box a failure";
        EXPECT_EQ(shown.back(), std::string("loomkit.DLL Error|0x0|") + c.text);
        EXPECT_EQ(open_descriptors(), descriptors) << "the file is closed";
    }
}

}  // namespace
