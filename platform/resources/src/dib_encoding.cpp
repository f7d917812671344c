/*
 * Writes the header, palette and rows that the bitmap and icon encoders append to their own
 * output.
 */
#include "dib_encoding.h"

namespace resources {

// Rounds up to whole 32-bit words: 9 pixels take 4 bytes at 1 bit and 8 bytes at 4 bits.
std::uint32_t row_stride(int width, int bits) { return (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4; }

void put_info_header(Bytes& bytes, const InfoHeader& header) {
    put32(bytes, 40);
    put32(bytes, static_cast<std::uint32_t>(header.width));
    put32(bytes, static_cast<std::uint32_t>(header.height));
    put16(bytes, 1);
    put16(bytes, static_cast<unsigned>(header.bits));
    put32(bytes, 0);
    put32(bytes, header.image_size);
    put32(bytes, static_cast<std::uint32_t>(header.pixels_per_metre));
    put32(bytes, static_cast<std::uint32_t>(header.pixels_per_metre));
    put32(bytes, header.colours_used);
    put32(bytes, 0);
}

// Each colour as blue, green, red and a zero byte.
void put_palette(Bytes& bytes, std::span<const std::uint32_t> palette) {
    for (const std::uint32_t colour : palette) put32(bytes, colour & 0xFFFFFF);
}

void put_indexed_rows(Bytes& bytes, int width, int height, int bits, const IndexOf& index_of) {
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(row_stride(width, bits), 0);
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. An index of 2^bits or more would spill into its neighbour.
            row[bit / 8] |= static_cast<std::uint8_t>(index_of(x, y) << (8 - bits - bit % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

}  // namespace resources
