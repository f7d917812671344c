/*
 * Drives VL_BITMAP through its loads, from a module by name or id and from a file, and through its
 * drawing, then reads back sizes, handles and pixels. The tests write or register a tiny bitmap
 * built here byte by byte, so its size and colours are known exactly. A failed load shows as a
 * null handle and a size of 0,0,0,0. Drawing is checked on a memory DC whose canvas is first
 * filled with a colour the bitmap lacks.
 */
#include <formhost/vl_bitmap.h>

#include "testing/scripted_user.h"
#include "testing/temp_folder.h"
#include "win32/resource_registration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>

namespace {

std::string ltrb(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

// Appends the low bytes of the value, lowest first, as BMP headers need them: put(bytes, 66, 4)
// adds 42 00 00 00 in hex.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
}

// A 3 by 1 file of 24 bits: magenta, blue, magenta.
std::string three_pixel_bmp() {
    std::string bytes = "BM";
    // 14 bytes of file header, 40 of info header and one padded row of 12 make 66.
    put(bytes, 14 + 40 + 12, 4);
    put(bytes, 0, 4);
    put(bytes, 0, 4);
    for (const std::uint32_t field : {40u, 3u, 1u}) put(bytes, field, 4);
    put(bytes, 1, 2);
    put(bytes, 24, 2);
    for (int zero = 0; zero < 6; ++zero) put(bytes, 0, 4);
    for (const std::uint32_t colour : {0xFF00FFu, 0x0000FFu, 0xFF00FFu}) put(bytes, colour, 3);
    // Three pixels take 9 bytes, and a BMP row is filled up to a multiple of 4, so 3 zeros bring
    // it to 12.
    bytes.append(3, '\0');
    return bytes;
}

std::string program_path() {
    char path[4096];
    // readlink writes no ending zero, so the string is built from the length it returns. On
    // failure that is -1 and the path comes back empty.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

const int module_anchor = 0;

using VlBitmap = ScriptedUser;

TEST_F(VlBitmap, EachBitmapAnswersItsOwnSize) {
    const TempFolder folder;
    folder.write("three.bmp", three_pixel_bmp());
    VL_BITMAP folder_picture;
    folder_picture.load_from_dll("libloomkit.so", "BMP_FOLDER");
    VL_BITMAP file_picture;
    file_picture.load_from_bmpfile(folder.path("three.bmp"));
    EXPECT_EQ(ltrb(folder_picture.size()), "0,0,48,48");
    EXPECT_EQ(ltrb(file_picture.size()), "0,0,3,1");
    EXPECT_EQ(ltrb(folder_picture.size()), "0,0,48,48") << "asked again after another bitmap";
}

TEST_F(VlBitmap, LoadsFromAModuleByPathOrNameAndId) {
    const std::string file = three_pixel_bmp();
    const win32::EmbeddedResource resource(&module_anchor, MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(1), 0, file.data(),
                                           static_cast<DWORD>(file.size()));
    const struct {
        const char* why;
        std::string module;
        std::int32_t id;
        const char* size;
    } cases[] = {
        {"the program by its path", program_path(), 1, "0,0,3,1"},
        {"a missing id", program_path(), 2, "0,0,0,0"},
        {"a module nowhere to be found", "libnowhere.so", 1, "0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        VL_BITMAP bitmap;
        bitmap.load_from_dll_i(c.module, c.id);
        EXPECT_EQ(ltrb(bitmap.size()), c.size);
        EXPECT_EQ(bitmap.hbitmap() != nullptr, std::string(c.size) != "0,0,0,0");
    }
}

TEST_F(VlBitmap, DrawsWithTheKeyLeftOut) {
    const TempFolder folder;
    folder.write("three.bmp", three_pixel_bmp());
    VL_BITMAP bitmap;
    bitmap.load_from_bmpfile(folder.path("three.bmp"));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP canvas = CreateBitmap(4, 1, 1, 32, nullptr);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    const RECT all{0, 0, 4, 1};
    const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    FillRect(dc, &all, yellow);
    // Drawn from x 1, the pixels land on 1, 2 and 3: the two magenta ones match the key and leave
    // the yellow, the blue one shows.
    bitmap.draw_transparent(dc, 1, 0, RGB(255, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 3, 0), RGB(255, 255, 0));
    FillRect(dc, &all, yellow);
    bitmap.draw();
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 0)) << "draw does nothing";

    VL_BITMAP nothing;
    nothing.load_from_dll("libloomkit.so", "BMP_NOWHERE");
    nothing.draw_transparent(dc, 0, 0, RGB(255, 0, 255));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 0)) << "no bitmap draws nothing";
    EXPECT_EQ(ltrb(nothing.size()), "0,0,0,0");

    // The canvas must leave the DC before it is deleted, since a bitmap still selected cannot be
    // deleted.
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteObject(yellow);
    DeleteDC(dc);
}

TEST_F(VlBitmap, ALoadReplacesTheBitmapItHeld) {
    VL_BITMAP bitmap;
    bitmap.load_from_dll("libloomkit.so", "BMP_TRASH_EMPTY");
    const HBITMAP first = bitmap.hbitmap();
    ASSERT_NE(first, nullptr);
    bitmap.load_from_dll("libloomkit.so", "BMP_TRASH_FULL");
    EXPECT_NE(bitmap.hbitmap(), nullptr);
    BITMAP record;
    EXPECT_EQ(GetObjectA(first, sizeof record, &record), 0) << "the first one is deleted";

    const TempFolder folder;
    // Two bytes are fewer than the 14 of a BITMAPFILEHEADER, so reading fails at the header. The
    // answer is queued first because the load itself shows the box.
    folder.write("bad.bmp", "BA");
    win32::user::answer_box("OK");
    bitmap.load_from_bmpfile(folder.path("bad.bmp"));
    EXPECT_EQ(bitmap.hbitmap(), nullptr);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"loomkit.DLL Error|0x0|Error reading bitmap file (BITMAPFILEHEADER)"});
}

}  // namespace
