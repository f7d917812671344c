#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "memory_canvas.h"
#include "testing/temp_folder.h"

namespace {

using win32_test::MemoryCanvas;

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
}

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
    put(bytes, 62, 4);
    put(bytes, 0, 4);
    put(bytes, 54, 4);
    put_header(bytes, 2, 1, 24);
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
    std::size_t offset = 6 + 16 * sides.size();
    for (const int side : sides) {
        std::string image;
        put_header(image, side, side * 2, 32);
        for (int pixel = 0; pixel < side * side; ++pixel) put(image, static_cast<std::uint32_t>(side) * 0x010101u, 4);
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
    SelectObject(canvas.dc(), canvas.bitmap());
    DeleteObject(bitmap);

    std::string cut = two_pixel_bmp();
    cut.resize(cut.size() - 5);
    folder.write("cut.bmp", cut);
    const std::u16string cut_path = wide_path(folder, "cut.bmp");
    EXPECT_EQ(LoadImageW(nullptr, cut_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(ImageFiles, IconsComeFromTheNearestSize) {
    TempFolder folder;
    folder.write("app.ico", icon_file({16, 32, 48}));
    const std::u16string path = wide_path(folder, "app.ico");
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
    folder.write("bad.ico", std::string("\0\0\1\0\5\0", 6));
    const std::u16string bad = wide_path(folder, "bad.ico");
    EXPECT_EQ(LoadImageW(nullptr, bad.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE), nullptr);
}

}  // namespace
