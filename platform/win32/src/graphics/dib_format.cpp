/*
 * Translates between the packed rows of a device-independent bitmap and the 32-bit pixels of a
 * PixelBuffer. The header is first checked and turned into a DibLayout by dib_layout; decode_dib
 * and encode_dib then walk scan lines with it, and rely on its stride and depth without checking
 * them again. Rows are found through row_of_line, which hides whether the bitmap is stored bottom
 * up or top down.
 */
#include "dib_format.h"

#include <algorithm>

namespace win32 {
namespace {

// Packs the colour as 0x00RRGGBB, the same form the 24-bit and 32-bit cases of read_pixel build.
std::uint32_t palette_pixel(const RGBQUAD& entry) {
    return static_cast<std::uint32_t>(entry.rgbRed) << 16 | entry.rgbGreen << 8 | entry.rgbBlue;
}

std::uint32_t read_pixel(const DibLayout& layout, const std::uint8_t* row, int x) {
    switch (layout.bits) {
        case 1: {
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1. An index past
            // the palette reads as 0 here and in the other palette depths.
            const unsigned index = row[x / 8] >> (7 - x % 8) & 1;
            return index < layout.palette.size() ? layout.palette[index] : 0;
        }
        case 4: {
            // Two pixels share a byte, the even x in the high half.
            const unsigned index = row[x / 2] >> (x % 2 ? 0 : 4) & 0xF;
            return index < layout.palette.size() ? layout.palette[index] : 0;
        }
        case 8: return row[x] < layout.palette.size() ? layout.palette[row[x]] : 0;
        case 24: return static_cast<std::uint32_t>(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x];
        default: return static_cast<std::uint32_t>(row[4 * x + 2]) << 16 | row[4 * x + 1] << 8 | row[4 * x];
    }
}

void write_pixel(const DibLayout& layout, std::uint8_t* row, int x, std::uint32_t pixel) {
    switch (layout.bits) {
        case 1:
            // Bits are only ever set here, so the row must be zeroed beforehand.
            if (nearest_mono(pixel)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
            break;
        case 24:
            row[3 * x] = pixel & 0xFF;
            row[3 * x + 1] = pixel >> 8 & 0xFF;
            row[3 * x + 2] = pixel >> 16 & 0xFF;
            break;
        default:
            row[4 * x] = pixel & 0xFF;
            row[4 * x + 1] = pixel >> 8 & 0xFF;
            row[4 * x + 2] = pixel >> 16 & 0xFF;
            row[4 * x + 3] = 0;
            break;
    }
}

}  // namespace

std::optional<DibLayout> dib_layout(const BITMAPINFO& info, bool with_palette) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || header.biCompression != BI_RGB) {
        return std::nullopt;
    }
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    // Widened before negation, since the lowest 32-bit height has no positive counterpart in 32
    // bits.
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if (header.biWidth <= 0 || !acceptable_size(header.biWidth, height)) return std::nullopt;
    DibLayout layout;
    layout.width = header.biWidth;
    layout.height = static_cast<int>(height);
    layout.top_down = header.biHeight < 0;
    layout.bits = bits;
    // Rounds the bits of a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which
    // gives 4 units or 16 bytes.
    layout.stride = (static_cast<std::size_t>(layout.width) * bits + 31) / 32 * 4;
    if (bits <= 8 && with_palette) {
        const std::size_t full = std::size_t{1} << bits;
        // A count of zero means a full palette, and a count above the full size is cut to it, so 8
        // bits read at most 256 entries.
        const std::size_t count = header.biClrUsed && header.biClrUsed < full ? header.biClrUsed : full;
        // The palette follows the header at its stated size, which may exceed BITMAPINFOHEADER.
        // The caller must provide memory for all the entries counted above.
        const auto* entries = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const std::uint8_t*>(&info) + header.biSize);
        for (std::size_t each = 0; each < count; ++each) layout.palette.push_back(palette_pixel(entries[each]));
    }
    return layout;
}

int decode_dib(const DibLayout& layout, const std::uint8_t* bits, int start, int lines, PixelBuffer& target) {
    const int end = std::min({start + lines, layout.height, target.height});
    const int width = std::min(layout.width, target.width);
    for (int line = std::max(start, 0); line < end; ++line) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(line - start) * layout.stride;
        const int y = layout.row_of_line(line);
        if (y < 0 || y >= target.height) continue;
        for (int x = 0; x < width; ++x) target.put(x, y, read_pixel(layout, row, x));
    }
    return std::max(end - std::max(start, 0), 0);
}

int encode_dib(const DibLayout& layout, const PixelBuffer& source, int start, int lines, std::uint8_t* bits) {
    const int end = std::min(start + lines, layout.height);
    for (int line = std::max(start, 0); line < end; ++line) {
        std::uint8_t* row = bits + static_cast<std::size_t>(line - start) * layout.stride;
        // Clears the padding, gives write_pixel the zeroed bits it needs, and leaves zeros
        // wherever the source has no pixel.
        std::fill(row, row + layout.stride, 0);
        const int y = layout.row_of_line(line);
        if (y < 0 || y >= source.height) continue;
        for (int x = 0; x < std::min(layout.width, source.width); ++x) write_pixel(layout, row, x, source.at(x, y));
    }
    return std::max(end - std::max(start, 0), 0);
}

}  // namespace win32
