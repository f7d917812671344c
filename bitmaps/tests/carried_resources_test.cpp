/*
 * Checks the bitmaps and cursors the built library carries, loading them by name from its module.
 * Bitmaps are judged by size and a few pixels, cursors by drawing them on a canvas of a known
 * colour.
 */
#include "loomkit.h"

#include "bitmap_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Null unless a module of this name is already loaded in the process, which the bitmap test
// asserts first.
HMODULE loomkit_module() { return GetModuleHandleA("libloomkit.so"); }

TEST(CarriedResources, BitmapsAre48By48WithMagentaAround) {
    ASSERT_NE(loomkit_module(), nullptr);
    // The last name is in lower case, so the lookup has to ignore case.
    for (const char16_t* name : {u"BMP_FOLDER", u"BMP_TRASH_EMPTY", u"bmp_trash_full"}) {
        SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
        const HBITMAP bitmap = LoadBitmapW(loomkit_module(), name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP record;
        ASSERT_NE(GetObjectA(bitmap, sizeof record, &record), 0);
        EXPECT_EQ(record.bmWidth, 48);
        EXPECT_EQ(record.bmHeight, 48);
        const std::vector<COLORREF> pixels = pixels_of(bitmap);
        EXPECT_EQ(pixels.front(), RGB(255, 0, 255));
        EXPECT_EQ(pixels.back(), RGB(255, 0, 255));
        // Row 24, column 24 of 48 by 48, index 1176.
        EXPECT_NE(pixels[24 * 48 + 24], RGB(255, 0, 255)) << "a picture in the middle";
        DeleteObject(bitmap);
    }
}

TEST(CarriedResources, CursorsLoadByName) {
    for (const char* name : {"CUR_NODROP", "CUR_OKDROP"}) {
        SCOPED_TRACE(name);
        const HCURSOR cursor = LoadCursorA(loomkit_module(), name);
        ASSERT_NE(cursor, nullptr);
        // The fifth letter tells the two names apart, N or O; the wide load must give the same
        // handle.
        EXPECT_EQ(LoadCursorW(loomkit_module(), name[4] == 'N' ? u"CUR_NODROP" : u"CUR_OKDROP"), cursor);
        // The arrow's tip lies at the hot spot, 8, 4; the corner shows the screen.
        const Canvas canvas(32, 32, RGB(0, 128, 0));
        ASSERT_TRUE(DrawIcon(canvas.dc(), 0, 0, cursor));
        EXPECT_EQ(GetPixel(canvas.dc(), 8, 4), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(0, 128, 0));
    }
    EXPECT_EQ(LoadCursorA(loomkit_module(), "CUR_DROP"), nullptr);
}

}  // namespace
