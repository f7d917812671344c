#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pixel_buffer.h"

namespace win32 {

// How a device-independent bitmap lays out its rows: each padded to 4 bytes, bottom row first
// unless the height is negative.
struct DibLayout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bits = 0;
    std::size_t stride = 0;
    std::vector<std::uint32_t> palette;  // BGRX words, for 8 bits and fewer

    int row_of_line(int line) const { return top_down ? line : height - 1 - line; }
};

// Empty for a header this layer does not read: compressed, planes other than 1, a depth
// other than 1, 4, 8, 24 or 32, or a size past the limits.
std::optional<DibLayout> dib_layout(const BITMAPINFO& info, bool with_palette);

// Copies scan lines [start, start + lines) between DIB bits and a buffer; answers the lines
// copied.
int decode_dib(const DibLayout& layout, const std::uint8_t* bits, int start, int lines, PixelBuffer& target);
int encode_dib(const DibLayout& layout, const PixelBuffer& source, int start, int lines, std::uint8_t* bits);

}  // namespace win32
