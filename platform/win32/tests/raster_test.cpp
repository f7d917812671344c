/*
 * Checks GDI drawing and device context rules by drawing on small memory canvases and reading
 * single pixels back. The raster tests compare blits with results worked out by hand, and build up
 * to a transparent draw that combines several of them through monochrome masks. The context tests
 * cover defaults, selection, saved states and deleted handles; the drawing tests cover which
 * pixels shapes touch. Selection order matters throughout: a bitmap can be in one context at a
 * time, and objects are deselected before they are deleted, unless their context goes first.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

// Shared by the BitBlt and PatBlt tables. PatBlt has no source, so its rows put 0 there and the
// brush supplies the other operand.
struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF source;
    COLORREF destination;
    COLORREF expected;
};

TEST(RasterOperations, BitBltCombinesSourceAndDestination) {
    // The operations work bit by bit on each channel. For SRCAND, F0 & 3C is 30, 0F & 3C is 0C and
    // FF & 00 is 00; for SRCINVERT, FF ^ 0F is F0.
    const RopCase cases[] = {
        {"SRCCOPY", SRCCOPY, RGB(0x12, 0x34, 0x56), red, RGB(0x12, 0x34, 0x56)},
        {"SRCAND", SRCAND, RGB(0xF0, 0x0F, 0xFF), RGB(0x3C, 0x3C, 0x00), RGB(0x30, 0x0C, 0x00)},
        {"SRCPAINT", SRCPAINT, RGB(0xF0, 0x00, 0x01), RGB(0x0F, 0x10, 0x02), RGB(0xFF, 0x10, 0x03)},
        {"SRCINVERT", SRCINVERT, RGB(0xFF, 0x0F, 0x00), RGB(0x0F, 0x0F, 0x55), RGB(0xF0, 0x00, 0x55)},
        {"NOTSRCCOPY", NOTSRCCOPY, RGB(0x00, 0xFF, 0x12), red, RGB(0xFF, 0x00, 0xED)},
    };
    for (const RopCase& each : cases) {
        MemoryCanvas source(1, 1, each.source);
        MemoryCanvas target(1, 1, each.destination);
        ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, each.rop)) << each.name;
        EXPECT_EQ(target.pixel(0, 0), each.expected) << each.name;
    }
}

TEST(RasterOperations, PatBltUsesTheSelectedBrush) {
    // The brush is 10, 20, 30 in hex. PATINVERT therefore turns 11, 22, 33 into 01, 02, 03, while
    // DSTINVERT, BLACKNESS and WHITENESS do not depend on the brush.
    const RopCase cases[] = {
        {"PATCOPY", PATCOPY, 0, red, RGB(0x10, 0x20, 0x30)},
        {"PATINVERT", PATINVERT, 0, RGB(0x11, 0x22, 0x33), RGB(0x01, 0x02, 0x03)},
        {"DSTINVERT", DSTINVERT, 0, RGB(0x00, 0xFF, 0x0F), RGB(0xFF, 0x00, 0xF0)},
        {"BLACKNESS", BLACKNESS, 0, red, black},
        {"WHITENESS", WHITENESS, 0, red, white},
    };
    for (const RopCase& each : cases) {
        MemoryCanvas target(2, 2, each.destination);
        const HBRUSH brush = CreateSolidBrush(RGB(0x10, 0x20, 0x30));
        const HGDIOBJ old = SelectObject(target.dc(), brush);
        // The rectangle is one pixel wide on a canvas of two, so column 0 changes and column 1
        // shows whether the blit spilled over.
        ASSERT_TRUE(PatBlt(target.dc(), 0, 0, 1, 2, each.rop)) << each.name;
        EXPECT_EQ(target.pixel(0, 1), each.expected) << each.name;
        EXPECT_EQ(target.pixel(1, 1), each.destination) << each.name << " stays inside its rectangle";
        SelectObject(target.dc(), old);
        DeleteObject(brush);
    }
}

// The mask technique of a transparent bitmap draw, call for call.
void draw_transparent(HDC destination, HBITMAP bitmap, int x, int y, COLORREF key) {
    // The bitmap must not be selected into any other context when this is called, or the selection
    // below fails. Its pixels are overwritten on the way and put back before the end.
    const HDC bitmap_dc = CreateCompatibleDC(destination);
    const HGDIOBJ bitmap_old = SelectObject(bitmap_dc, bitmap);
    BITMAP record{};
    GetObjectW(bitmap, sizeof record, &record);
    POINT size{record.bmWidth, record.bmHeight};
    DPtoLP(bitmap_dc, &size, 1);
    SetMapMode(bitmap_dc, GetMapMode(destination));

    const HDC mask_dc = CreateCompatibleDC(destination);
    const HDC inverse_dc = CreateCompatibleDC(destination);
    const HDC work_dc = CreateCompatibleDC(destination);
    const HDC save_dc = CreateCompatibleDC(destination);
    const HBITMAP mask = CreateBitmap(size.x, size.y, 1, 1, nullptr);
    const HBITMAP inverse = CreateBitmap(size.x, size.y, 1, 1, nullptr);
    // Made compatible with the destination and not with work_dc, because a fresh memory context
    // holds a monochrome bitmap and would yield another one without colours.
    const HBITMAP work = CreateCompatibleBitmap(destination, size.x, size.y);
    const HBITMAP save = CreateCompatibleBitmap(destination, size.x, size.y);
    const HGDIOBJ mask_old = SelectObject(mask_dc, mask);
    const HGDIOBJ inverse_old = SelectObject(inverse_dc, inverse);
    const HGDIOBJ work_old = SelectObject(work_dc, work);
    const HGDIOBJ save_old = SelectObject(save_dc, save);

    // Keeps the original pixels, since the bitmap itself is masked in place further down.
    BitBlt(save_dc, 0, 0, size.x, size.y, bitmap_dc, 0, 0, SRCCOPY);
    // A blit from colour to monochrome writes 1 where the source equals its context's background
    // colour and 0 elsewhere. With magenta as the key, the row magenta, blue gives the mask 1, 0.
    const COLORREF background = SetBkColor(bitmap_dc, key);
    BitBlt(mask_dc, 0, 0, size.x, size.y, bitmap_dc, 0, 0, SRCCOPY);
    // The background has to be back to its former colour before the masking of the bitmap: a blit
    // from monochrome to colour paints 1 in the target context's background colour, and with the
    // key still set the AND would lose channels of the picture.
    SetBkColor(bitmap_dc, background);
    BitBlt(inverse_dc, 0, 0, size.x, size.y, mask_dc, 0, 0, NOTSRCCOPY);

    // The picture is put together off screen, so the destination is written once, with the
    // finished result.
    BitBlt(work_dc, 0, 0, size.x, size.y, destination, x, y, SRCCOPY);
    // In work_dc a mask bit of 1 becomes white and 0 becomes black, so the AND keeps the
    // destination under key pixels and blackens the rest. Green, green turns into green, black.
    BitBlt(work_dc, 0, 0, size.x, size.y, mask_dc, 0, 0, SRCAND);
    // The inverse does the opposite to the picture: magenta, blue turns into black, blue.
    BitBlt(bitmap_dc, 0, 0, size.x, size.y, inverse_dc, 0, 0, SRCAND);
    // In each position one side is now black, so OR merges them without mixing: green, black with
    // black, blue gives green, blue.
    BitBlt(work_dc, 0, 0, size.x, size.y, bitmap_dc, 0, 0, SRCPAINT);
    BitBlt(destination, x, y, size.x, size.y, work_dc, 0, 0, SRCCOPY);
    BitBlt(bitmap_dc, 0, 0, size.x, size.y, save_dc, 0, 0, SRCCOPY);

    // A bitmap that is still selected cannot be deleted, so the old ones go back first. This also
    // releases the caller's bitmap for use in another context.
    SelectObject(bitmap_dc, bitmap_old);
    SelectObject(mask_dc, mask_old);
    SelectObject(inverse_dc, inverse_old);
    SelectObject(work_dc, work_old);
    SelectObject(save_dc, save_old);
    for (const HBITMAP each : {mask, inverse, work, save}) DeleteObject(each);
    for (const HDC each : {bitmap_dc, mask_dc, inverse_dc, work_dc, save_dc}) DeleteDC(each);
}

TEST(RasterOperations, MaskSequenceDrawsAllButTheKeyColour) {
    // The first key matches the left pixel, so the green target shows through. The second matches
    // no pixel, so the magenta is drawn like any other colour.
    struct Case {
        COLORREF key;
        COLORREF left;
    } cases[] = {{magenta, green}, {RGB(1, 2, 3), magenta}};
    for (const Case& each : cases) {
        MemoryCanvas target(2, 1, green);
        MemoryCanvas picture(2, 1);
        picture.set_row(0, {magenta, blue});
        const HBITMAP bitmap = picture.bitmap();
        const HDC holder = picture.dc();
        // The sequence selects the bitmap itself, so its own DC lets it go for the call.
        const HBITMAP spare = CreateBitmap(1, 1, 1, 32, nullptr);
        SelectObject(holder, spare);

        draw_transparent(target.dc(), bitmap, 0, 0, each.key);

        // The bitmap returns to its own context before the checks, because the picture's pixels
        // are read through that context. It also frees the spare for deletion.
        SelectObject(holder, bitmap);
        DeleteObject(spare);
        EXPECT_EQ(target.pixel(0, 0), each.left);
        EXPECT_EQ(target.pixel(1, 0), blue);
        EXPECT_EQ(picture.pixel(0, 0), magenta) << "the source bitmap is left as it was";
        EXPECT_EQ(picture.pixel(1, 0), blue);
    }
}

TEST(RasterOperations, ColourToMonochromeFollowsTheSourceBackground) {
    MemoryCanvas colour(3, 1);
    colour.set_row(0, {red, green, white});
    MemoryCanvas mono(3, 1, black, true);
    // The background colour of the source context decides the conversion here; on the way back
    // below, the text and background colours of the target context do.
    SetBkColor(colour.dc(), green);
    BitBlt(mono.dc(), 0, 0, 3, 1, colour.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(mono.pixel(0, 0), black);
    EXPECT_EQ(mono.pixel(1, 0), white) << "the background colour becomes 1";
    EXPECT_EQ(mono.pixel(2, 0), black) << "white is not the background here";

    MemoryCanvas back(3, 1);
    SetTextColor(back.dc(), red);
    SetBkColor(back.dc(), blue);
    BitBlt(back.dc(), 0, 0, 3, 1, mono.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(back.pixel(0, 0), red) << "0 takes the text colour";
    EXPECT_EQ(back.pixel(1, 0), blue) << "1 takes the background colour";
}

TEST(RasterOperations, InvertingTwiceRestoresThePicture) {
    MemoryCanvas canvas(12, 12);
    for (int y = 0; y < 12; ++y) {
        // The largest value is 11 * 20 = 220, so channels stay within a byte and each pixel has
        // its own colour.
        for (int x = 0; x < 12; ++x) SetPixel(canvas.dc(), x, y, RGB(x * 20, y * 20, 7));
    }
    const HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 128));
    SelectObject(canvas.dc(), hatch);
    const RECT focus{1, 2, 10, 9};
    PatBlt(canvas.dc(), 0, 0, 12, 12, PATINVERT);
    DrawFocusRect(canvas.dc(), &focus);
    // This corner lies outside the focus rectangle, so its change comes from PATINVERT alone. Both
    // the hatch colour and the white between its lines alter the blue value 7.
    EXPECT_NE(canvas.pixel(0, 0), RGB(0, 0, 7));
    // Both operations are XOR, so repeating each one cancels it, provided the brush and the
    // rectangle are the same as before.
    DrawFocusRect(canvas.dc(), &focus);
    PatBlt(canvas.dc(), 0, 0, 12, 12, PATINVERT);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) ASSERT_EQ(canvas.pixel(x, y), RGB(x * 20, y * 20, 7)) << x << "," << y;
    }
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(hatch);
}

TEST(RasterOperations, StretchBltTakesTheNearestPixel) {
    MemoryCanvas source(2, 2);
    source.set_row(0, {red, green});
    source.set_row(1, {blue, white});
    MemoryCanvas target(6, 6, black);
    // Each source pixel grows into a block of 2 by 2, covering columns and rows 1 to 4. The outer
    // ring stays black and shows that nothing is drawn outside.
    ASSERT_TRUE(StretchBlt(target.dc(), 1, 1, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
    const COLORREF expected[6][6] = {
        {black, black, black, black, black, black}, {black, red, red, green, green, black},
        {black, red, red, green, green, black},     {black, blue, blue, white, white, black},
        {black, blue, blue, white, white, black},   {black, black, black, black, black, black},
    };
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(target.pixel(x, y), expected[y][x]) << x << "," << y;
    }
}

TEST(DeviceContexts, StartWithTheDocumentedDefaults) {
    const HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(dc), black);
    EXPECT_EQ(GetBkColor(dc), white);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(SetTextAlign(dc, TA_CENTER), static_cast<UINT>(TA_LEFT | TA_TOP));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    // The device reports 32 bits although the bitmap in the context has 1, so this value does not
    // tell what CreateCompatibleBitmap will make.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    const HBITMAP compatible = CreateCompatibleBitmap(dc, 5, 5);
    BITMAP record{};
    ASSERT_EQ(GetObjectW(compatible, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.bmBitsPixel, 1) << "a fresh memory DC holds a monochrome bitmap";
    // SelectObject returns the object it replaces, which reveals the default brush, pen and font.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
    DeleteObject(compatible);
    DeleteDC(dc);
}

TEST(DeviceContexts, KeepABitmapInOneContextAtATime) {
    const HDC first = CreateCompatibleDC(nullptr);
    const HDC second = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    // The original bitmap is kept because selecting it again is the way to release the other one
    // while the context lives on.
    const HGDIOBJ original = SelectObject(first, bitmap);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap)) << "a selected bitmap stays";
    EXPECT_EQ(SelectObject(first, original), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr) << "free again once released";
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(bitmap)) << "deleting the DC lets its bitmap go";
    DeleteDC(first);
}

TEST(DeviceContexts, SaveAndRestoreBringBackAttributes) {
    MemoryCanvas canvas(1, 1);
    const int saved = SaveDC(canvas.dc());
    SetTextColor(canvas.dc(), red);
    SaveDC(canvas.dc());
    SetTextColor(canvas.dc(), blue);
    // A negative level counts back from the latest save, so -1 returns to red. A positive one
    // names a level, and restoring it discards that level and those above it.
    EXPECT_TRUE(RestoreDC(canvas.dc(), -1));
    EXPECT_EQ(GetTextColor(canvas.dc()), red);
    EXPECT_TRUE(RestoreDC(canvas.dc(), saved));
    EXPECT_EQ(GetTextColor(canvas.dc()), black);
    EXPECT_FALSE(RestoreDC(canvas.dc(), saved)) << "that level is gone";
}

TEST(DeviceContexts, StaleHandlesFailCleanly) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBRUSH brush = CreateSolidBrush(red);
    DeleteDC(dc);
    DeleteObject(brush);
    // Each call reports a dead handle through its own failure value: CLR_INVALID, a null object,
    // FALSE or 0.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), nullptr);
    EXPECT_FALSE(DeleteObject(brush));
    const RECT area{0, 0, 1, 1};
    MemoryCanvas canvas(1, 1);
    EXPECT_EQ(FillRect(canvas.dc(), &area, brush), 0);
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))) << "stock objects ignore deletion";
    EXPECT_EQ(GetObjectW(GetStockObject(WHITE_BRUSH), 0, nullptr), 0);
    EXPECT_LT(reinterpret_cast<std::uintptr_t>(GetStockObject(BLACK_PEN)), 0x80000000u);
}

TEST(Drawing, RectangleFramesWithThePenAndFillsWithTheBrush) {
    MemoryCanvas canvas(6, 6);
    const HBRUSH brush = CreateSolidBrush(green);
    const HPEN pen = CreatePen(PS_SOLID, 1, red);
    SelectObject(canvas.dc(), brush);
    SelectObject(canvas.dc(), pen);
    // Covers pixels 1 to 4 in both directions, with the pen on the outermost of them.
    Rectangle(canvas.dc(), 1, 1, 5, 5);
    EXPECT_EQ(canvas.pixel(1, 1), red);
    EXPECT_EQ(canvas.pixel(4, 4), red);
    EXPECT_EQ(canvas.pixel(2, 3), green);
    EXPECT_EQ(canvas.pixel(5, 5), white) << "right and bottom are exclusive";
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Drawing, LinesLeaveOutTheirLastPoint) {
    MemoryCanvas canvas(5, 5);
    MoveToEx(canvas.dc(), 0, 2, nullptr);
    // The pen paints x from 0 to 3; the end point 4 only becomes the current position.
    LineTo(canvas.dc(), 4, 2);
    EXPECT_EQ(canvas.pixel(0, 2), black);
    EXPECT_EQ(canvas.pixel(3, 2), black);
    EXPECT_EQ(canvas.pixel(4, 2), white);
}

TEST(Drawing, EdgesUseTheSystemColours) {
    struct Case {
        UINT edge;
        UINT flags;
        COLORREF top_left;
        COLORREF bottom_right;
        COLORREF middle;
    } cases[] = {
        {EDGE_RAISED, BF_RECT | BF_MIDDLE, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNFACE)},
        {EDGE_SUNKEN, BF_RECT, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), white},
        {EDGE_ETCHED, BF_RECT, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), white},
        {EDGE_RAISED, BF_RECT | BF_FLAT, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW), white},
    };
    // The sides are sampled halfway down, at x 0 and 7, away from the corners. Without BF_MIDDLE
    // the interior keeps the white of the canvas.
    for (const Case& each : cases) {
        MemoryCanvas canvas(8, 8);
        RECT rect{0, 0, 8, 8};
        ASSERT_TRUE(DrawEdge(canvas.dc(), &rect, each.edge, each.flags));
        EXPECT_EQ(canvas.pixel(0, 3), each.top_left) << each.edge;
        EXPECT_EQ(canvas.pixel(7, 3), each.bottom_right) << each.edge;
        EXPECT_EQ(canvas.pixel(4, 4), each.middle) << each.edge;
    }
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    // A COLORREF holds blue in its third byte, so 0x800000 is RGB(0, 0, 128), a dark blue.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0x800000u);
}

}  // namespace
