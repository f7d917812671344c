/*
 * Checks loading and drawing with real files and real GDI bitmaps. Each loading test writes
 * fixture bytes into a temporary folder, loads them with an explicit type and looks at the size,
 * at single pixels of a 40x40 target or at the bitmap handed out. Stretching a 2x2 picture over
 * that target gives each source pixel a 20x20 quarter, which is where the tested coordinates come
 * from.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "picture/picture.h"
#include "picture_fixtures.h"
#include "testing/temp_folder.h"

namespace {

using picture::Picture;
using picture_test::Bytes;

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
// Differs from all the fixture colours, so an untouched pixel can be told from a drawn one.
constexpr COLORREF grey = RGB(128, 128, 128);

struct Fixture {
    const char* name;
    int type;
    Bytes bytes;
};

std::vector<Fixture> good_fixtures() {
    return {{"red.bmp", picture::bmp_picture, picture_test::bmp_2x2()},
            {"red.gif", picture::gif_picture, picture_test::gif_2x2(false)},
            {"red.jpg", picture::jpeg_picture, picture_test::jpeg_2x2()},
            {"red.ico", picture::icon_picture, picture_test::icon_2x2()}};
}

// The constructor reads the whole file, so the returned picture no longer depends on it and the
// name can be used again.
Picture load(const TempFolder& folder, const std::string& name, int type, const Bytes& bytes) {
    folder.write(name, std::string(bytes.begin(), bytes.end()));
    return Picture(folder.path(name), type);
}

// A memory DC with a grey 40x40 bitmap.
class Target {
public:
    // The bitmap is asked for at 32 bits explicitly; one compatible with a fresh memory DC would
    // be monochrome and lose the colours.
    Target() : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmap(40, 40, 1, 32, nullptr)), old_(SelectObject(dc_, bitmap_)) {
        // FillRect leaves out the right and bottom edges, so this covers 0 to 39 both ways.
        const RECT all{0, 0, 40, 40};
        const HBRUSH brush = CreateSolidBrush(grey);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Target() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST(Picture, EachTypeLoadsItsSize) {
    TempFolder folder;
    for (const Fixture& each : good_fixtures()) {
        const Picture loaded = load(folder, each.name, each.type, each.bytes);
        EXPECT_EQ(loaded.width(), 2) << each.name;
        EXPECT_EQ(loaded.height(), 2) << each.name;
    }
}

TEST(Picture, DamagedInputGivesAnEmptyPicture) {
    TempFolder folder;
    std::vector<Fixture> bad;
    for (const Fixture& each : good_fixtures()) {
        // Cuts each file in the middle, just before its last byte and inside its first fields. The
        // 70-byte bitmap, for example, is kept to 35, 69 and 3 bytes.
        for (const std::size_t keep : {each.bytes.size() / 2, each.bytes.size() - 1, std::size_t{3}}) {
            bad.push_back({each.name, each.type, Bytes(each.bytes.begin(), each.bytes.begin() + keep)});
        }
    }
    // The header promises ten thousand million pixels, and no pixel data follows.
    bad.push_back({"huge.bmp", picture::bmp_picture, picture_test::bmp_claiming(100000, 100000)});
    // A negative height must not slip past the size checks; this one claims 16384 rows stored from
    // the top, again without data.
    bad.push_back({"upside.bmp", picture::bmp_picture, picture_test::bmp_claiming(16384, -16384)});
    bad.push_back({"empty.gif", picture::gif_picture, picture_test::gif_without_frames()});
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const int type : {0, 1, 2, 3}) {
        Bytes noise(4096);
        for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
        bad.push_back({"noise", type, noise});
    }
    for (const Fixture& each : bad) {
        // The name has no extension, which does not matter because the type is passed in.
        const Picture loaded = load(folder, "bad", each.type, each.bytes);
        EXPECT_EQ(loaded.width(), 0) << each.name << " " << each.bytes.size();
        EXPECT_EQ(loaded.height(), 0) << each.name << " " << each.bytes.size();
        Target target;
        // An empty picture has to refuse both uses instead of drawing nothing and reporting
        // success.
        EXPECT_FALSE(loaded.draw(target.dc(), 0, 0, 10, 10));
        EXPECT_EQ(loaded.make_bitmap(), nullptr);
    }
    EXPECT_EQ(Picture(folder.path("missing.bmp"), picture::bmp_picture).width(), 0);
}

TEST(Picture, DrawStretchesEachPixel) {
    TempFolder folder;
    const Picture loaded = load(folder, "four.bmp", picture::bmp_picture, picture_test::bmp_2x2());
    Target target;
    ASSERT_TRUE(loaded.draw(target.dc(), 0, 0, 40, 40));
    EXPECT_EQ(GetPixel(target.dc(), 0, 0), red);
    // The points lie at the edges of the quarters: row 19 is the last of the top half, and (19,
    // 20) below is the last column of the left half and the first row of the bottom one.
    EXPECT_EQ(GetPixel(target.dc(), 39, 19), green);
    EXPECT_EQ(GetPixel(target.dc(), 19, 20), blue);
    EXPECT_EQ(GetPixel(target.dc(), 39, 39), white);
}

TEST(Picture, TransparentPixelsLeaveTheDestination) {
    TempFolder folder;
    struct Case {
        const char* name;
        int type;
        Bytes bytes;
        // A point in the quarter of the transparent pixel: bottom right for the white one of the
        // GIF, top right for the one the icon masks.
        int x, y;
    } cases[] = {{"see.gif", picture::gif_picture, picture_test::gif_2x2(true), 30, 30},
                 {"see.ico", picture::icon_picture, picture_test::icon_2x2(), 30, 10}};
    for (const Case& each : cases) {
        const Picture loaded = load(folder, each.name, each.type, each.bytes);
        Target target;
        // The mask blit uses the DC's colours, so an unusual background shows both whether draw
        // sets its own and whether it puts the caller's back.
        SetBkColor(target.dc(), blue);
        ASSERT_TRUE(loaded.draw(target.dc(), 0, 0, 40, 40)) << each.name;
        EXPECT_EQ(GetPixel(target.dc(), each.x, each.y), grey) << each.name;
        EXPECT_EQ(GetPixel(target.dc(), 5, 5), red) << each.name;
        EXPECT_EQ(GetBkColor(target.dc()), blue) << "the DC's colours come back";
    }
}

TEST(Picture, BitmapFeedsAnImageList) {
    TempFolder folder;
    const Picture loaded = load(folder, "list.bmp", picture::bmp_picture, picture_test::bmp_2x2());
    const HBITMAP bitmap = loaded.make_bitmap();
    ASSERT_NE(bitmap, nullptr);
    const HIMAGELIST list = ImageList_Create(2, 2, ILC_COLORDDB, 1, 1);
    // ImageList_Add answers the index of the first image added, 0 in a new list, and -1 on
    // failure. The list keeps its own copy, so the bitmap can be deleted right after.
    EXPECT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
    DeleteObject(bitmap);
    ImageList_Destroy(list);
}

TEST(Picture, TypeFollowsTheExtension) {
    // Plain numbers instead of the named constants, so renumbering the types fails here. Mixed
    // case exercises the lowering of the extension.
    const std::pair<const char*, int> cases[] = {{"a.BMP", 0}, {"b.gif", 1}, {"c.Jpg", 2}, {"d.jpeg", 2},
                                                 {"e.ico", 3}, {"f.png", -1}, {"noext", -1}};
    for (const auto& [path, type] : cases) EXPECT_EQ(picture::type_of_file(path), type) << path;
}

}  // namespace
