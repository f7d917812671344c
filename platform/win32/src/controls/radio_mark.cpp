#include "radio_mark.h"

#include <string_view>

namespace win32 {
namespace {

// The ring, light from below right and shaded from above left: S shadow, D dark shadow,
// H highlight, L light, W the inside; '.' is left to the background.
constexpr std::string_view ring[] = {
    "....SSSS....",
    "..SSDDDDSS..",
    ".SDDWWWWDDH.",
    ".SDWWWWWWLH.",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    "SDWWWWWWWWLH",
    ".SDWWWWWWLH.",
    ".HLLWWWWLLH.",
    "..HHLLLLHH..",
    "....HHHH....",
};

// The dot in the middle of the inside, from row and column 4.
constexpr int dot_offset = 4;
constexpr std::string_view dot[] = {
    ".XX.",
    "XXXX",
    "XXXX",
    ".XX.",
};

int ring_colour(char code, bool pushed) {
    switch (code) {
        case 'S': return COLOR_BTNSHADOW;
        case 'D': return COLOR_3DDKSHADOW;
        case 'H': return COLOR_BTNHIGHLIGHT;
        case 'L': return COLOR_3DLIGHT;
        default: return pushed ? COLOR_BTNFACE : COLOR_WINDOW;
    }
}

// Sets each pixel of the rows that is not '.' to the colour its letter stands for.
template <std::size_t rows, typename Colour>
void paint_rows(HDC dc, POINT corner, const std::string_view (&art)[rows], Colour colour_of) {
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < art[row].size(); ++column) {
            const char code = art[row][column];
            if (code == '.') continue;
            SetPixel(dc, corner.x + static_cast<int>(column), corner.y + static_cast<int>(row), colour_of(code));
        }
    }
}

}  // namespace

void draw_radio_mark(HDC dc, POINT corner, bool checked, bool pushed) {
    paint_rows(dc, corner, ring, [pushed](char code) { return GetSysColor(ring_colour(code, pushed)); });
    if (!checked) return;
    paint_rows(dc, {corner.x + dot_offset, corner.y + dot_offset}, dot,
               [](char) { return GetSysColor(COLOR_WINDOWTEXT); });
}

}  // namespace win32
