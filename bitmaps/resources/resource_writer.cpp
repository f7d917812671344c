// Writes loomkit's pictures into the folder named on the command line: the bitmaps
// bmp_folder.bmp, bmp_trash_empty.bmp and bmp_trash_full.bmp (48 by 48, 16 colours, magenta
// where nothing is drawn) and the cursors cur_nodrop.cur (a colour and a monochrome image) and
// cur_okdrop.cur (a monochrome image), 32 by 32 with the arrow's tip, the hot spot, at 8, 4.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The 16 standard colours as 0xRRGGBB; pictures name them by index.
constexpr std::array<std::uint32_t, 16> colours = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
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

void put16(Bytes& bytes, unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& bytes, std::uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

std::uint32_t stride(int width, int bits) { return (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4; }

void put_info_header(Bytes& bytes, int width, int height, int bits, std::uint32_t colour_count) {
    put32(bytes, 40);
    put32(bytes, static_cast<std::uint32_t>(width));
    put32(bytes, static_cast<std::uint32_t>(height));
    put16(bytes, 1);
    put16(bytes, static_cast<unsigned>(bits));
    put32(bytes, 0);
    put32(bytes, stride(width, bits) * static_cast<std::uint32_t>(height));
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, colour_count);
    put32(bytes, 0);
}

void put_palette(Bytes& bytes, int entries) {
    for (int index = 0; index < entries; ++index) {
        // A two-colour palette is black and white.
        const std::uint32_t colour = entries == 2 ? colours[index == 0 ? black : white] : colours[index];
        put32(bytes, colour & 0xFFFFFF);
    }
}

// Bottom row first, each padded to 4 bytes; bits gives the index of each pixel.
void put_rows(Bytes& bytes, int side, int bits, const std::function<unsigned(int x, int y)>& index_of) {
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(stride(side, bits), 0);
        for (int x = 0; x < side; ++x) {
            const unsigned index = index_of(x, y);
            const int bit = x * bits;
            row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

Bytes bitmap_file(const Picture& picture) {
    Bytes image;
    put_info_header(image, bitmap_side, bitmap_side, 4, 16);
    put_palette(image, 16);
    put_rows(image, bitmap_side, 4, [&](int x, int y) { return static_cast<unsigned>(picture(x, y)); });
    Bytes bytes;
    put16(bytes, 0x4D42);
    put32(bytes, static_cast<std::uint32_t>(14 + image.size()));
    put32(bytes, 0);
    put32(bytes, 14 + 40 + 16 * 4);
    bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
}

// One image of a cursor file: the colours (4 bits, or 1 bit of black and white), then the
// mask, set where the screen shows through.
Bytes cursor_image(const Picture& picture, bool monochrome) {
    const int bits = monochrome ? 1 : 4;
    Bytes bytes;
    put_info_header(bytes, cursor_side, cursor_side * 2, bits, 0);
    put_palette(bytes, 1 << bits);
    put_rows(bytes, cursor_side, bits, [&](int x, int y) {
        const int colour = picture(x, y);
        if (colour == clear) return 0u;
        return monochrome ? (colour == black ? 0u : 1u) : static_cast<unsigned>(colour);
    });
    put_rows(bytes, cursor_side, 1, [&](int x, int y) { return picture(x, y) == clear ? 1u : 0u; });
    return bytes;
}

Bytes cursor_file(const std::vector<Bytes>& images) {
    Bytes bytes;
    put16(bytes, 0);
    put16(bytes, 2);
    put16(bytes, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const Bytes& image : images) {
        bytes.push_back(cursor_side);
        bytes.push_back(cursor_side);
        bytes.push_back(0);
        bytes.push_back(0);
        put16(bytes, hot_x);
        put16(bytes, hot_y);
        put32(bytes, static_cast<std::uint32_t>(image.size()));
        put32(bytes, offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const Bytes& image : images) bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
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

bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: loomkit_resource_writer <folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written =
        write_file(folder / "bmp_folder.bmp", bitmap_file(folder_picture)) &&
        write_file(folder / "bmp_trash_empty.bmp", bitmap_file(bin)) &&
        write_file(folder / "bmp_trash_full.bmp", bitmap_file(trash_full)) &&
        write_file(folder / "cur_nodrop.cur",
                   cursor_file({cursor_image(no_drop(red), false), cursor_image(no_drop(black), true)})) &&
        write_file(folder / "cur_okdrop.cur", cursor_file({cursor_image(ok_drop, true)}));
    if (!written) {
        std::fprintf(stderr, "loomkit_resource_writer: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
