// Writes loomkit's pictures into the folder named on the command line: the bitmaps
// bmp_folder.bmp, bmp_trash_empty.bmp and bmp_trash_full.bmp (48 by 48, 16 colours, magenta
// where nothing is drawn) and the cursors cur_nodrop.cur (a colour and a monochrome image) and
// cur_okdrop.cur (a monochrome image), 32 by 32 with the arrow's tip, the hot spot, at 8, 4.
#include "resources/image_encoders.h"
#include "resources/resource_folder.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using resources::standard_colours;

enum Colour : int {
    black = 0,
    olive = 3,
    light_grey = 7,
    dark_grey = 8,
    red = 9,
    yellow = 11,
    magenta = 13,
    white = 15,
    // Only in cursors: the screen shows through.
    clear = -1,
};

// The colour of the pixel at (x, y), y counted from the top.
using Picture = std::function<int(int x, int y)>;

constexpr int bitmap_side = 48;
constexpr int cursor_side = 32;
constexpr int hot_x = 8;
constexpr int hot_y = 4;

constexpr std::array<std::uint32_t, 2> black_and_white = {standard_colours[black], standard_colours[white]};

resources::Bytes bitmap_file(const Picture& picture) {
    return resources::bmp_file({bitmap_side, bitmap_side, 4, standard_colours,
                                [&](int x, int y) { return static_cast<unsigned>(picture(x, y)); }});
}

// One image of a cursor file: the colours in 4 bits, or in 1 bit of black and white.
resources::MaskedImage cursor_image(const Picture& picture, bool monochrome) {
    const auto colour_of = [&](int x, int y) {
        const int colour = picture(x, y);
        if (colour == clear) return 0u;
        return monochrome ? (colour == black ? 0u : 1u) : static_cast<unsigned>(colour);
    };
    const resources::IndexedPicture colours =
        monochrome ? resources::IndexedPicture{cursor_side, cursor_side, 1, black_and_white, colour_of}
                   : resources::IndexedPicture{cursor_side, cursor_side, 4, standard_colours, colour_of};
    return resources::indexed_image(colours, [&](int x, int y) { return picture(x, y) == clear ? 1u : 0u; });
}

bool inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

bool on_edge(int x, int y, int left, int top, int right, int bottom) {
    return inside(x, y, left, top, right, bottom) && (x == left || x == right || y == top || y == bottom);
}

// A yellow folder with a tab at its upper left.
int folder_picture(int x, int y) {
    if (on_edge(x, y, 4, 8, 20, 14) || on_edge(x, y, 4, 12, 43, 40)) return olive;
    if (inside(x, y, 4, 8, 20, 14) || inside(x, y, 4, 12, 43, 40)) return yellow;
    return magenta;
}

// An empty grey bin with a lid and ribs.
int bin(int x, int y) {
    if (on_edge(x, y, 10, 6, 37, 10)) return dark_grey;
    if (inside(x, y, 10, 6, 37, 10)) return light_grey;
    if (on_edge(x, y, 13, 11, 34, 43)) return dark_grey;
    if (inside(x, y, 13, 11, 34, 43)) return (x - 13) % 5 == 0 && y > 14 && y < 40 ? dark_grey : light_grey;
    return magenta;
}

// The bin with sheets of paper above its lid.
int trash_full(int x, int y) {
    if (on_edge(x, y, 15, 1, 24, 5) || on_edge(x, y, 25, 0, 32, 5)) return black;
    if (inside(x, y, 15, 1, 24, 5) || inside(x, y, 25, 0, 32, 5)) return white;
    return bin(x, y);
}

// An arrow with its tip at the hot spot: black outline, white inside.
int arrow(int x, int y) {
    const int dx = x - hot_x;
    const int dy = y - hot_y;
    const auto in_arrow = [](int ax, int ay) {
        if (ay < 0 || ax < 0) return false;
        if (ay <= 11) return ax <= ay * 7 / 11;
        return ay <= 17 && ax >= 2 + (ay - 11) / 2 && ax <= 4 + (ay - 11) / 2;
    };
    if (!in_arrow(dx, dy)) return clear;
    const bool edge = !in_arrow(dx - 1, dy) || !in_arrow(dx + 1, dy) || !in_arrow(dx, dy - 1) || !in_arrow(dx, dy + 1);
    return edge ? black : white;
}

// The arrow and a crossed circle: nothing may be dropped here.
Picture no_drop(int sign_colour) {
    return [sign_colour](int x, int y) {
        const int dx = x - 22;
        const int dy = y - 22;
        const int distance = dx * dx + dy * dy;
        if ((distance >= 25 && distance <= 49) || (std::abs(dx - dy) <= 1 && distance < 25)) return sign_colour;
        return arrow(x, y);
    };
}

// The arrow and a small sheet: the item may be dropped here.
int ok_drop(int x, int y) {
    if (on_edge(x, y, 18, 18, 26, 27)) return black;
    if (inside(x, y, 18, 18, 26, 27)) return white;
    return arrow(x, y);
}

}  // namespace

int main(int argc, char** argv) {
    return resources::write_resource_folder(
        argc, argv, "loomkit_resource_writer",
        {{"bmp_folder.bmp", bitmap_file(folder_picture)},
         {"bmp_trash_empty.bmp", bitmap_file(bin)},
         {"bmp_trash_full.bmp", bitmap_file(trash_full)},
         {"cur_nodrop.cur", resources::cursor_file({cursor_image(no_drop(red), false), cursor_image(no_drop(black), true)},
                                                   hot_x, hot_y)},
         {"cur_okdrop.cur", resources::cursor_file({cursor_image(ok_drop, true)}, hot_x, hot_y)}});
}
