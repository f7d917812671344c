#pragma once

#include <windows.h>

#include <vector>

// The colours of a bitmap, row by row from the top; empty for no bitmap. The bitmap must not be
// selected into a DC.
std::vector<COLORREF> pixels_of(HBITMAP bitmap);

// A 32-bit bitmap of the width with these colours, row by row from the top.
HBITMAP colour_bitmap(int width, const std::vector<COLORREF>& colours);

// A memory DC with a colour bitmap of its own, filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    std::vector<COLORREF> row(int y, int width) const;

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};
