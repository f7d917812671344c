// DrawTransparentBitmap: the mask technique, with the caller's bitmap restored afterwards.
#include "loomkit.h"

#include <gdi/owners.h>

namespace loomkit {
namespace {

void draw_transparent(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key) {
    BITMAP record;
    if (GetObjectA(bitmap, sizeof record, &record) == 0) return;
    const gdi::MemoryDc source(dc, bitmap);
    POINT size{record.bmWidth, record.bmHeight};
    DPtoLP(source.get(), &size, 1);
    SetMapMode(source.get(), GetMapMode(dc));
    const int width = size.x;
    const int height = size.y;

    const gdi::OwnedBitmap mask_bitmap = gdi::owned(CreateBitmap(width, height, 1, 1, nullptr));
    const gdi::OwnedBitmap inverse_bitmap = gdi::owned(CreateBitmap(width, height, 1, 1, nullptr));
    const gdi::OwnedBitmap work_bitmap = gdi::owned(CreateCompatibleBitmap(dc, width, height));
    const gdi::OwnedBitmap save_bitmap = gdi::owned(CreateCompatibleBitmap(dc, width, height));
    const gdi::MemoryDc mask(dc, mask_bitmap.get());
    const gdi::MemoryDc inverse(dc, inverse_bitmap.get());
    const gdi::MemoryDc work(dc, work_bitmap.get());
    const gdi::MemoryDc save(dc, save_bitmap.get());

    BitBlt(save.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
    // Copied to monochrome, the pixels of the background colour turn white, all others black.
    const COLORREF background = SetBkColor(source.get(), key);
    BitBlt(mask.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
    SetBkColor(source.get(), background);
    BitBlt(inverse.get(), 0, 0, width, height, mask.get(), 0, 0, NOTSRCCOPY);

    // The destination keeps what lies under the key colour; the bitmap gives the rest.
    BitBlt(work.get(), 0, 0, width, height, dc, x, y, SRCCOPY);
    BitBlt(work.get(), 0, 0, width, height, mask.get(), 0, 0, SRCAND);
    BitBlt(source.get(), 0, 0, width, height, inverse.get(), 0, 0, SRCAND);
    BitBlt(work.get(), 0, 0, width, height, source.get(), 0, 0, SRCPAINT);
    BitBlt(dc, x, y, width, height, work.get(), 0, 0, SRCCOPY);

    BitBlt(source.get(), 0, 0, width, height, save.get(), 0, 0, SRCCOPY);
}

}  // namespace
}  // namespace loomkit

extern "C" void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key) {
    try {
        loomkit::draw_transparent(dc, bitmap, x, y, key);
    } catch (...) {
        // Nothing is drawn when a DC or a bitmap cannot be had; the drawing has no box.
    }
}
