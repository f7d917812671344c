/*
 * Decodes uncompressed bitmaps, from BMP files and from icon directories, into top-down BGRX
 * pixels. decode_bmp and decode_icon only find the header; decode_dib does the rest for both. It
 * checks the header, the size and the extent of palette, pixels and mask before it allocates the
 * image, so the pixel loop can slice rows without further checks.
 */
#include "dib_decoder.h"

#include <cstdlib>

namespace picture {
namespace {

constexpr std::uint32_t bi_rgb = 0;

// Palette pixels are packed from the high bits down: at 1 bit, x = 0 is bit 7 of its byte; at 4
// bits, an even x is the high half. Direct colours are stored blue, green, red, and a fourth byte
// is ignored.
std::uint32_t pixel_at(std::span<const std::uint8_t> row, int bits, int x, const std::vector<std::uint32_t>& palette) {
    // A short palette may leave indexes without an entry; these become black.
    auto indexed = [&](unsigned index) { return index < palette.size() ? palette[index] : 0u; };
    switch (bits) {
        case 1: return indexed(row[x / 8] >> (7 - x % 8) & 1);
        case 4: return indexed(row[x / 2] >> (x % 2 ? 0 : 4) & 0xF);
        case 8: return indexed(row[x]);
        case 24: return static_cast<std::uint32_t>(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x];
        default: return static_cast<std::uint32_t>(row[4 * x + 2]) << 16 | row[4 * x + 1] << 8 | row[4 * x];
    }
}

}  // namespace

// Both limits matter: 16384 by 16384 passes the side test but has four times the pixels allowed.
bool acceptable_size(long long width, long long height) {
    return width > 0 && height > 0 && width <= max_side && height <= max_side && width * height <= max_pixels;
}

std::optional<DecodedImage> decode_dib(const ByteReader& file, std::size_t header_at,
                                       std::optional<std::size_t> pixels_at, bool icon) {
    const auto header_size = file.u32(header_at);
    const auto width = file.i32(header_at + 4);
    const auto stored_height = file.i32(header_at + 8);
    const auto planes = file.u16(header_at + 12);
    const auto bits = file.u16(header_at + 14);
    const auto compression = file.u32(header_at + 16);
    const auto colours_used = file.u32(header_at + 32);
    // A header of at least 40 bytes that lies inside the file holds each field read above, so the
    // dereferences below need no tests of their own.
    if (!header_size || *header_size < 40 || !file.has(header_at, *header_size) || !colours_used) return std::nullopt;
    if (*planes != 1 || *compression != bi_rgb) return std::nullopt;
    if (*bits != 1 && *bits != 4 && *bits != 8 && *bits != 24 && *bits != 32) return std::nullopt;
    const bool top_down = *stored_height < 0 && !icon;
    // An icon header with height 64 describes 32 rows of pixels and 32 of mask. For other bitmaps
    // a negative height means top row first; widening before llabs keeps the smallest 32-bit value
    // from overflowing.
    const long long height = icon ? *stored_height / 2 : std::llabs(static_cast<long long>(*stored_height));
    if (!acceptable_size(*width, height)) return std::nullopt;

    std::vector<std::uint32_t> palette;
    std::size_t at = header_at + *header_size;
    if (*bits <= 8) {
        const std::uint32_t full = 1u << *bits;
        // Zero or too large a count means the full palette: at 4 bits, 0 and 20 both give 16
        // entries, while 5 gives 5.
        const std::uint32_t count = *colours_used && *colours_used < full ? *colours_used : full;
        if (!file.has(at, count * 4)) return std::nullopt;
        // Clears the fourth byte so that palette colours have the same form as direct ones.
        for (std::uint32_t each = 0; each < count; ++each) palette.push_back(*file.u32(at + each * 4) & 0xFFFFFF);
        at += count * 4;
    }
    const std::size_t pixels = pixels_at.value_or(at);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, so the stride is 12
    // bytes. The mask has 1 bit per pixel and its own padding.
    const std::size_t stride = (static_cast<std::size_t>(*width) * *bits + 31) / 32 * 4;
    const std::size_t mask_stride = (static_cast<std::size_t>(*width) + 31) / 32 * 4;
    const auto rows = static_cast<std::size_t>(height);
    if (!file.has(pixels, stride * rows)) return std::nullopt;
    if (icon && !file.has(pixels + stride * rows, mask_stride * rows)) return std::nullopt;

    DecodedImage image;
    image.width = *width;
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * rows);
    if (icon) image.transparent.resize(image.pixels.size());
    for (std::size_t line = 0; line < rows; ++line) {
        const std::size_t y = top_down ? line : rows - 1 - line;
        const auto row = file.slice(pixels + line * stride, stride);
        const auto mask = icon ? file.slice(pixels + stride * rows + line * mask_stride, mask_stride) : row;
        for (int x = 0; x < image.width; ++x) {
            const std::size_t index = y * image.width + x;
            image.pixels[index] = pixel_at(row, *bits, x, palette);
            if (icon) image.transparent[index] = (mask[x / 8] >> (7 - x % 8) & 1) != 0;
        }
    }
    return image;
}

std::optional<DecodedImage> decode_bmp(std::span<const std::uint8_t> bytes) {
    const ByteReader file(bytes);
    if (file.u16(0) != 0x4D42u) return std::nullopt;
    const auto offset = file.u32(10);
    if (!offset) return std::nullopt;
    // The info header follows the 14-byte file header. An offset of zero lets decode_dib take the
    // pixels straight after the palette.
    return decode_dib(file, 14, *offset ? std::optional<std::size_t>(*offset) : std::nullopt, false);
}

// The largest image of the directory; images stored as PNG are not read.
std::optional<DecodedImage> decode_icon(std::span<const std::uint8_t> bytes) {
    const ByteReader file(bytes);
    const auto count = file.u16(4);
    if (file.u16(0) != 0u || file.u16(2) != 1u || !count || *count == 0) return std::nullopt;
    std::optional<std::size_t> best;
    unsigned best_area = 0;
    for (std::size_t each = 0; each < *count; ++each) {
        const std::size_t entry = 6 + each * 16;
        const auto width = file.u8(entry);
        const auto height = file.u8(entry + 1);
        const auto offset = file.u32(entry + 12);
        if (!width || !height || !offset) return std::nullopt;
        // A side is stored in one byte, where 0 stands for 256. Among equal areas the first entry
        // wins, and colour depth plays no part.
        const unsigned area = (*width ? *width : 256) * (*height ? *height : 256);
        if (!best || area > best_area) {
            best = *offset;
            best_area = area;
        }
    }
    // A PNG image fails here because its signature, read as a header size, reaches past the
    // acceptable file size range.
    return decode_dib(file, *best, std::nullopt, true);
}

}  // namespace picture
