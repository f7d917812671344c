// PrepareBitmapForImageList: a copy of a bitmap made through its device-independent form.
#include "loomkit.h"

#include "error_box.h"
#include "heap_check.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace loomkit {
namespace {

// The standard depth at or above the bits a pixel takes.
int standard_depth(int bits) {
    for (const int depth : {1, 4, 8, 16, 24}) {
        if (bits <= depth) return depth;
    }
    return 32;
}

// A palette of every colour below 24 bits, one mask word at 32 bits, none at 24.
std::size_t palette_bytes(int depth) {
    if (depth <= 16) return std::size_t{4} << depth;
    return depth == 32 ? 4 : 0;
}

HBITMAP failed(HWND owner, const char* text) {
    show_error(owner, text);
    return nullptr;
}

HBITMAP prepare(HWND owner, HDC dc, HBITMAP bitmap) {
    BITMAP record;
    if (GetObjectA(bitmap, sizeof record, &record) == 0) return failed(owner, "GetObject");
    const int depth = standard_depth(record.bmPlanes * record.bmBitsPixel);
    const auto rows = static_cast<UINT>(std::abs(record.bmHeight));

    std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + palette_bytes(depth));
    auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = record.bmWidth;
    header.biHeight = record.bmHeight;
    header.biPlanes = record.bmPlanes;
    header.biBitCount = record.bmBitsPixel;
    header.biCompression = BI_RGB;
    header.biClrUsed = depth < 24 ? DWORD{1} << depth : 0;
    // The rows GetDIBits writes pad to 4 bytes at the header's own depth.
    const std::size_t stride = (static_cast<std::size_t>(record.bmWidth) * record.bmBitsPixel + 31) / 32 * 4;
    header.biSizeImage = static_cast<DWORD>(stride * rows);

    std::vector<std::uint8_t> pixels;
    try {
        pixels.resize(header.biSizeImage);
    } catch (const std::bad_alloc&) {
        return failed(owner, "Allocating space for the image");
    }
    header.biHeight = -static_cast<LONG>(rows);
    const auto as_info = reinterpret_cast<BITMAPINFO*>(info.data());
    if (GetDIBits(dc, bitmap, 0, rows, pixels.data(), as_info, DIB_RGB_COLORS) == 0) {
        return failed(owner, "GetDIBits 2");
    }
    const HBITMAP made = CreateDIBitmap(dc, &header, CBM_INIT, pixels.data(), as_info, DIB_RGB_COLORS);
    if (made == nullptr) return failed(owner, "CreateBitmap");
    check_heap(owner);
    return made;
}

}  // namespace
}  // namespace loomkit

extern "C" HBITMAP PrepareBitmapForImageList(HWND owner, HDC dc, HBITMAP bitmap) {
    try {
        return loomkit::prepare(owner, dc, bitmap);
    } catch (...) {
        return loomkit::failed(owner, "Allocating space for the image");
    }
}
