/*
 * Gives the tests colours to put into bitmaps and read back as COLORREF lists. Pixels are read one
 * by one through a memory DC, and Canvas holds such a DC with its bitmap for as long as it lives.
 */
#include "bitmap_pixels.h"

#include <cstdint>

std::vector<COLORREF> pixels_of(HBITMAP bitmap) {
    BITMAP record;
    if (GetObjectA(bitmap, sizeof record, &record) == 0) return {};
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < record.bmHeight; ++y) {
        for (int x = 0; x < record.bmWidth; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    return pixels;
}

HBITMAP colour_bitmap(int width, const std::vector<COLORREF>& colours) {
    std::vector<std::uint32_t> bits;
    for (const COLORREF colour : colours) {
        // COLORREF keeps red in the lowest byte, while a 32-bit pixel keeps blue there: RGB(255,
        // 0, 0) is 0x0000FF and becomes 0xFF0000.
        bits.push_back(static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
    }
    // The height follows from the count, so the width must not be 0 and should divide it.
    return CreateBitmap(width, static_cast<int>(colours.size()) / width, 1, 32, bits.data());
}

Canvas::Canvas(int width, int height, COLORREF fill)
    : dc_(CreateCompatibleDC(nullptr)),
      bitmap_(CreateBitmap(width, height, 1, 32, nullptr)),
      previous_(SelectObject(dc_, bitmap_)) {
    const RECT all{0, 0, width, height};
    const HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
}

Canvas::~Canvas() {
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

std::vector<COLORREF> Canvas::row(int y, int width) const {
    std::vector<COLORREF> colours;
    for (int x = 0; x < width; ++x) colours.push_back(GetPixel(dc_, x, y));
    return colours;
}
