/*
 * Creates bitmaps and moves pixels between them and the caller's memory, either in the packed rows
 * of CreateBitmap or in the DIB layouts that a BITMAPINFO describes. A new PixelBuffer is filled
 * first and then moved into a Bitmap behind a handle by add_bitmap. For DIBs, dib_layout first
 * judges the header, and encode_dib or decode_dib then works from the layout it returns; a header
 * it refuses ends the call with null or 0.
 */
#include <cstring>

#include "../exported_call.h"
#include "device_context.h"
#include "dib_format.h"
#include "gdi_objects.h"

namespace win32 {
namespace {

// A DC's bitmaps are monochrome while a memory DC holds a monochrome bitmap; every other DC
// makes colour bitmaps.
bool makes_monochrome(HDC dc) {
    const DeviceContext* found = find_dc(dc);
    // An unknown DC counts as colour, so CreateDIBitmap also works without a valid one.
    if (!found || found->kind != DcKind::memory) return false;
    const Bitmap* bitmap = find_kind<Bitmap>(found->state.bitmap);
    return bitmap && bitmap->buffer.monochrome;
}

HBITMAP add_bitmap(PixelBuffer buffer) { return add_kind<HBITMAP>(Bitmap{std::move(buffer)}); }

void read_device_bits(PixelBuffer& buffer, const std::uint8_t* bits) {
    const bool mono = buffer.monochrome;
    // Monochrome rows are padded to 16 bits: a width of 17 takes (17 + 15) / 16 * 2 = 4 bytes.
    // Colour rows need no padding at four bytes a pixel.
    const std::size_t stride = mono ? (static_cast<std::size_t>(buffer.width) + 15) / 16 * 2
                                    : static_cast<std::size_t>(buffer.width) * 4;
    for (int y = 0; y < buffer.height; ++y) {
        const std::uint8_t* row = bits + y * stride;
        for (int x = 0; x < buffer.width; ++x) {
            if (mono) {
                // The leftmost pixel is the highest bit of its byte: x = 9 is read from byte 1,
                // shifted down by 6.
                buffer.put(x, y, row[x / 8] >> (7 - x % 8) & 1 ? white_pixel : 0);
            } else {
                std::uint32_t pixel;
                // The caller's bits need not be aligned for a 32-bit read, so the pixel is copied
                // out.
                std::memcpy(&pixel, row + 4 * x, 4);
                buffer.put(x, y, pixel);
            }
        }
    }
}

// The layout GetDIBits and SetDIBits use: the bitmap's size, the caller's depth and row order.
std::optional<DibLayout> layout_for(const Bitmap& bitmap, BITMAPINFO& info) {
    // The caller's own size is overwritten and only the sign of its height survives, as it sets
    // the row order: for a bitmap of 20 rows, -5 becomes -20, top row first.
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biWidth = bitmap.buffer.width;
    header.biHeight = header.biHeight < 0 ? -bitmap.buffer.height : bitmap.buffer.height;
    return dib_layout(info, true);
}

int get_dib_bits(HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info) {
    const Bitmap* bitmap = find_kind<Bitmap>(handle);
    if (!bitmap || !info) return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    // A depth of zero or null bits asks for a description of the bitmap, so the header is filled
    // in here. A depth the caller did set is kept, and if bits are given the pixels are still
    // written below.
    if (header.biBitCount == 0 || !bits) {
        const bool mono = bitmap->buffer.monochrome;
        if (header.biBitCount == 0) header.biBitCount = mono ? 1 : 32;
        header.biWidth = bitmap->buffer.width;
        // A negative height is left alone, because layout_for resizes it and keeps its sign.
        if (header.biHeight >= 0) header.biHeight = bitmap->buffer.height;
        header.biPlanes = 1;
        header.biCompression = BI_RGB;
    }
    const auto layout = layout_for(*bitmap, *info);
    if (!layout || (layout->bits != 1 && layout->bits != 24 && layout->bits != 32)) return 0;
    header.biSizeImage = static_cast<DWORD>(layout->stride * layout->height);
    // The second colour lies past the one entry BITMAPINFO declares, so a caller asking for one
    // bit must provide room for two, even when bits is null. Zero in biClrUsed means the full
    // table for the depth.
    if (layout->bits == 1) {
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
        header.biClrUsed = 0;
    }
    // Without a buffer the result is the number of rows, and the header and colours are already
    // filled in.
    if (!bits) return layout->height;
    return encode_dib(*layout, bitmap->buffer, static_cast<int>(start), static_cast<int>(lines),
                      static_cast<std::uint8_t*>(bits));
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    return exported_call("CreateBitmap", HBITMAP{}, [&]() -> HBITMAP {
        // One plane of 1 or 32 bits is accepted, which are the two layouts read_device_bits can
        // read.
        if (planes != 1 || (bits_per_pixel != 1 && bits_per_pixel != 32)) return nullptr;
        if (!win32::acceptable_size(width, height)) return nullptr;
        win32::PixelBuffer buffer(width, height, bits_per_pixel == 1);
        if (bits) win32::read_device_bits(buffer, static_cast<const std::uint8_t*>(bits));
        return win32::add_bitmap(std::move(buffer));
    });
}

extern "C" HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    return exported_call("CreateCompatibleBitmap", HBITMAP{}, [&]() -> HBITMAP {
        if (!win32::find_dc(dc) || !win32::acceptable_size(width, height)) return nullptr;
        return win32::add_bitmap(win32::PixelBuffer(width, height, win32::makes_monochrome(dc)));
    });
}

extern "C" HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                                  const BITMAPINFO* info, UINT usage) {
    return exported_call("CreateDIBitmap", HBITMAP{}, [&]() -> HBITMAP {
        if (!header || usage != DIB_RGB_COLORS) return nullptr;
        // Widened before negation, since the lowest LONG has no positive counterpart. The value is
        // narrowed again only after acceptable_size has passed it.
        const long long height = header->biHeight < 0 ? -static_cast<long long>(header->biHeight) : header->biHeight;
        if (!win32::acceptable_size(header->biWidth, height)) return nullptr;
        win32::PixelBuffer buffer(header->biWidth, static_cast<int>(height), win32::makes_monochrome(dc));
        // Without CBM_INIT, info and bits are ignored. With it, the bitmap's size still comes from
        // header, while info describes only the pixels being read.
        if (init & CBM_INIT) {
            if (!info || !bits) return nullptr;
            const auto layout = win32::dib_layout(*info, true);
            if (!layout) return nullptr;
            win32::decode_dib(*layout, static_cast<const std::uint8_t*>(bits), 0, layout->height, buffer);
        }
        return win32::add_bitmap(std::move(buffer));
    });
}

extern "C" HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
    return exported_call("CreateDIBSection", HBITMAP{}, [&]() -> HBITMAP {
        if (!info || usage != DIB_RGB_COLORS) return nullptr;
        const auto layout = win32::dib_layout(*info, false);
        // Only 32-bit sections share their pixels with the caller as they are stored.
        if (!layout || layout->bits != 32) return nullptr;
        win32::PixelBuffer buffer(layout->width, layout->height, false);
        // The caller addresses the same memory directly, so the buffer must keep the section's own
        // row order.
        buffer.bottom_up = !layout->top_down;
        const HBITMAP made = win32::add_bitmap(std::move(buffer));
        // The address is taken from the stored bitmap, after the buffer has been moved into it.
        // The pixels remain the bitmap's, so the pointer must not be used once the bitmap is gone.
        if (bits) *bits = win32::find_kind<win32::Bitmap>(made)->buffer.pixels.data();
        return made;
    });
}

extern "C" int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    return exported_call("GetDIBits", 0, [&] {
        // The DC must exist, but nothing is read from it.
        if (!win32::find_dc(dc) || usage != DIB_RGB_COLORS) return 0;
        return win32::get_dib_bits(bitmap, start, lines, bits, info);
    });
}

extern "C" int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                         UINT usage) {
    return exported_call("SetDIBits", 0, [&] {
        win32::Bitmap* found = win32::find_kind<win32::Bitmap>(bitmap);
        if (!found || !info || !bits || usage != DIB_RGB_COLORS) return 0;
        // Unlike GetDIBits, this takes the header as it stands and leaves it unchanged, so the
        // size in info need not be the bitmap's.
        const auto layout = win32::dib_layout(*info, true);
        if (!layout) return 0;
        return win32::decode_dib(*layout, static_cast<const std::uint8_t*>(bits), static_cast<int>(start),
                                 static_cast<int>(lines), found->buffer);
    });
}
