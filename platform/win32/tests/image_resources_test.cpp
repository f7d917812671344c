/*
 * Checks that LoadImageW and the LoadCursor functions turn image bytes into handles and answer
 * null for bad input. Small builders assemble the bytes in memory, field by field; the file tests
 * write them to a temporary folder and load them by path, while the cursor test registers them as
 * resources of the program. Loaded images are judged by single pixels on a memory canvas, so the
 * builders pick colours that tell images and halves apart. Other checks compare handles, because a
 * shared image must come back as the same one.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "memory_canvas.h"
#include "testing/temp_folder.h"
#include "win32/resource_registration.h"

namespace {

using win32_test::MemoryCanvas;

// Appends the low size bytes of value, least significant first: put(bytes, 62, 4) adds 3E 00 00
// 00. A size above 4 would shift a 32-bit value too far.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
}

// The fields add up to the 40 bytes that the first one announces: 4 + 4 + 4 + 2 + 2, then six
// zeros of 4, the first of which means uncompressed pixels.
void put_header(std::string& bytes, int width, int height, int bits) {
    put(bytes, 40, 4);
    put(bytes, static_cast<std::uint32_t>(width), 4);
    put(bytes, static_cast<std::uint32_t>(height), 4);
    put(bytes, 1, 2);
    put(bytes, static_cast<std::uint32_t>(bits), 2);
    for (int each = 0; each < 6; ++each) put(bytes, 0, 4);
}

// A 2 by 1 bitmap: red, blue.
std::string two_pixel_bmp() {
    std::string bytes = "BM";
    // 14 bytes of file header, 40 of image header and 8 of pixels make 62; the pixels start at 14
    // + 40 = 54.
    put(bytes, 62, 4);
    put(bytes, 0, 4);
    put(bytes, 54, 4);
    put_header(bytes, 2, 1, 24);
    // Pixels are stored blue, green, red, and the 6 bytes of the row are padded to a multiple of
    // four.
    const unsigned char row[] = {0, 0, 255, 255, 0, 0, 0, 0};
    bytes.append(reinterpret_cast<const char*>(row), sizeof row);
    return bytes;
}

// Square 32-bit images of the sides given, each filled with its own grey; no pixel masked.
std::string icon_file(std::initializer_list<int> sides) {
    std::string directory;
    std::string images;
    put(directory, 0, 2);
    put(directory, 1, 2);
    put(directory, static_cast<std::uint32_t>(sides.size()), 2);
    // Image data starts behind the 6-byte header and a 16-byte entry for each image, so at 54 for
    // three sides.
    std::size_t offset = 6 + 16 * sides.size();
    for (const int side : sides) {
        std::string image;
        // An icon's header counts the colour rows and the mask rows together, hence twice the
        // side.
        put_header(image, side, side * 2, 32);
        for (int pixel = 0; pixel < side * side; ++pixel) put(image, static_cast<std::uint32_t>(side) * 0x010101u, 4);
        // Mask rows of one bit a pixel are padded to 32 bits: side 48 takes 8 bytes a row, 384 in
        // all.
        image.append(static_cast<std::size_t>((side + 31) / 32 * 4 * side), '\0');
        directory += static_cast<char>(side);
        directory += static_cast<char>(side);
        put(directory, 0, 2);
        put(directory, 1, 2);
        put(directory, 32, 2);
        put(directory, static_cast<std::uint32_t>(image.size()), 4);
        put(directory, static_cast<std::uint32_t>(offset), 4);
        offset += image.size();
        images += image;
    }
    return directory + images;
}

// A .cur file of one 1-bit 32 by 32 image with its hot spot at (8, 4): white in the left half,
// black in the right, nothing masked.
std::string cursor_file() {
    constexpr int side = 32;
    std::string image;
    put_header(image, side, side * 2, 1);
    put(image, 0x000000, 4);
    put(image, 0xFFFFFF, 4);
    // Written low byte first this is FF FF 00 00, so the 16 left pixels take palette entry 1,
    // white.
    for (int row = 0; row < side; ++row) put(image, 0x0000FFFF, 4);
    image.append(4 * side, '\0');
    std::string bytes;
    put(bytes, 0, 2);
    // Type 2 marks a cursor where icon_file writes 1; the entry then holds the hot spot in place
    // of planes and bit depth.
    put(bytes, 2, 2);
    put(bytes, 1, 2);
    bytes += static_cast<char>(side);
    bytes += static_cast<char>(side);
    put(bytes, 0, 2);
    put(bytes, 8, 2);
    put(bytes, 4, 2);
    put(bytes, static_cast<std::uint32_t>(image.size()), 4);
    put(bytes, 22, 4);
    return bytes + image;
}

std::u16string wide_path(const TempFolder& folder, const std::string& name) {
    const std::string path = folder.path(name);
    return std::u16string(path.begin(), path.end());
}

TEST(ImageFiles, BitmapFromAFileKeepsItsPixels) {
    TempFolder folder;
    folder.write("two.bmp", two_pixel_bmp());
    const std::u16string path = wide_path(folder, "two.bmp");
    const auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(bitmap, nullptr);
    MemoryCanvas canvas(1, 1);
    SelectObject(canvas.dc(), bitmap);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(0, 0, 255));
    // A bitmap cannot be deleted while it is selected into a device context, so the canvas gets
    // its own back first.
    SelectObject(canvas.dc(), canvas.bitmap());
    DeleteObject(bitmap);

    std::string cut = two_pixel_bmp();
    // 57 of 62 bytes remain, with 3 of the 8 pixel bytes.
    cut.resize(cut.size() - 5);
    folder.write("cut.bmp", cut);
    const std::u16string cut_path = wide_path(folder, "cut.bmp");
    EXPECT_EQ(LoadImageW(nullptr, cut_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(ImageFiles, IconsComeFromTheNearestSize) {
    TempFolder folder;
    folder.write("app.ico", icon_file({16, 32, 48}));
    const std::u16string path = wide_path(folder, "app.ico");
    // 20 is nearer to 16 than to 32, 0 asks for the default size, 40 lies midway between 32 and 48
    // and gets the smaller, and 64 falls back to the largest.
    struct Case {
        int asked;
        int side;
    } cases[] = {{16, 16}, {20, 16}, {0, 32}, {40, 32}, {64, 48}};
    for (const Case& each : cases) {
        const auto icon = static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, each.asked, each.asked, LR_LOADFROMFILE));
        ASSERT_NE(icon, nullptr) << each.asked;
        MemoryCanvas canvas(64, 64, RGB(0, 0, 0));
        ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, icon));
        const COLORREF grey = RGB(each.side, each.side, each.side);
        // The last pixel inside the image and the one just right of it show that the icon was
        // drawn at its own side, unscaled.
        EXPECT_EQ(canvas.pixel(each.side - 1, each.side - 1), grey) << each.asked;
        EXPECT_EQ(canvas.pixel(each.side, each.side - 1), RGB(0, 0, 0)) << each.asked;
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_FALSE(DestroyIcon(icon)) << "gone after the first";
    }
    const auto shared = LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE | LR_SHARED);
    EXPECT_EQ(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE | LR_SHARED), shared);
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(shared)));
    EXPECT_TRUE(DestroyIcon(static_cast<HICON>(shared))) << "shared icons stay";
    EXPECT_EQ(LoadIconW(nullptr, IDI_APPLICATION), LoadIconW(nullptr, IDI_APPLICATION));
    // The header promises five entries that do not follow. The length is passed because the text
    // begins with a zero.
    folder.write("bad.ico", std::string("\0\0\1\0\5\0", 6));
    const std::u16string bad = wide_path(folder, "bad.ico");
    EXPECT_EQ(LoadImageW(nullptr, bad.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE), nullptr);
}

// Lends its address to the registrations below, whose resources are then looked up in the
// program's own module.
const int module_anchor = 0;

TEST(ImageResources, CursorsComeFromTheirModule) {
    const std::string cursor = cursor_file();
    const std::string icon = icon_file({32});
    const win32::EmbeddedResource named(&module_anchor, MAKEINTRESOURCEA(12), "Okdrop", 0, cursor.data(),
                                        static_cast<DWORD>(cursor.size()));
    const win32::EmbeddedResource numbered(&module_anchor, MAKEINTRESOURCEA(12), MAKEINTRESOURCEA(5), 0,
                                           cursor.data(), static_cast<DWORD>(cursor.size()));
    const win32::EmbeddedResource single(&module_anchor, MAKEINTRESOURCEA(1), "Single", 0, cursor.data(),
                                         static_cast<DWORD>(cursor.size()));
    const win32::EmbeddedResource not_a_cursor(&module_anchor, MAKEINTRESOURCEA(12), "Icon", 0, icon.data(),
                                               static_cast<DWORD>(icon.size()));
    const HMODULE module = GetModuleHandleW(nullptr);

    const HCURSOR okdrop = LoadCursorW(module, u"Okdrop");
    ASSERT_NE(okdrop, nullptr);
    EXPECT_EQ(LoadCursorW(module, u"OKDROP"), okdrop) << "names match without regard to case, one handle";
    EXPECT_EQ(LoadCursorA(module, "okdrop"), okdrop);
    MemoryCanvas canvas(32, 32, RGB(0, 128, 0));
    ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, okdrop));
    EXPECT_EQ(canvas.pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.pixel(15, 31), RGB(255, 255, 255));
    EXPECT_EQ(canvas.pixel(16, 0), RGB(0, 0, 0));
    EXPECT_TRUE(DestroyIcon(okdrop));
    EXPECT_EQ(LoadCursorW(module, u"Okdrop"), okdrop) << "a module's cursor is shared";

    EXPECT_NE(LoadCursorW(module, MAKEINTRESOURCEW(5)), nullptr);
    EXPECT_NE(LoadCursorA(module, MAKEINTRESOURCEA(5)), nullptr);
    EXPECT_NE(LoadCursorW(module, u"Single"), nullptr) << "a lone cursor resource";
    EXPECT_EQ(LoadCursorW(module, u"Icon"), nullptr) << "an icon file is no cursor";
    EXPECT_EQ(LoadCursorW(module, u"Missing"), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, "Okdrop"), nullptr) << "standard cursors have ids only";
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
