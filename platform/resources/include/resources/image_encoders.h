#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace resources {

using Bytes = std::vector<std::uint8_t>;

// The 16 standard colours as 0xRRGGBB, in the order 4-bit pictures index them.
inline constexpr std::array<std::uint32_t, 16> standard_colours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The palette index of the pixel at (x, y), y counted from the top.
using IndexOf = std::function<unsigned(int x, int y)>;
// The colour of the pixel at (x, y) as 0xRRGGBB, y counted from the top.
using ColourOf = std::function<std::uint32_t(int x, int y)>;

// A picture of palette indexes; bits is 1, 4 or 8 and the palette has at most 2^bits colours.
struct IndexedPicture {
    int width;
    int height;
    int bits;
    std::span<const std::uint32_t> palette;
    IndexOf index_of;
};

// A .bmp file. The resolution goes into the header as it is; 0 says none.
Bytes bmp_file(const IndexedPicture& picture, std::int32_t pixels_per_metre = 0);

// One square image of an icon or cursor file: its colours, then a mask set where the screen
// shows through.
struct MaskedImage {
    int side;
    int bits;
    Bytes dib;
};

// A cursor image of palette indexes (the whole palette of 2^bits colours is written); mask_of
// answers 1 where the screen shows through.
MaskedImage indexed_image(const IndexedPicture& picture, const IndexOf& mask_of);
// A 32-bit icon image that hides the screen everywhere.
MaskedImage opaque_image(int side, const ColourOf& colour_of);

// An .ico file holding the images in order.
Bytes icon_file(const std::vector<MaskedImage>& images);
// A .cur file holding the images in order, each with the same hot spot.
Bytes cursor_file(const std::vector<MaskedImage>& images, int hot_x, int hot_y);

}  // namespace resources
