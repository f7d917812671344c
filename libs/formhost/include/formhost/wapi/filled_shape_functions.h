/*
 * Hands shape drawing straight to GDI and returns GDI's own result, keeping no state. Outlines and
 * interiors come from the pen, brush and fill mode held by the DC, so these must be selected
 * before a shape is drawn. The calls that take a RECT ignore the pen and use the brush passed in,
 * or invert the pixels.
 */
#pragma once

#include <windows.h>

// Shapes framed by the pen and filled by the brush as the polygon fill mode says, and rectangles
// filled, framed or inverted.
class FilledShapeFunctions {
public:
    static constexpr int alternate = ALTERNATE;
    static constexpr int winding = WINDING;

    BOOL rectangle(HDC dc, int left, int top, int right, int bottom) const {
        return Rectangle(dc, left, top, right, bottom);
    }
    BOOL ellipse(HDC dc, int left, int top, int right, int bottom) const {
        return Ellipse(dc, left, top, right, bottom);
    }
    // The width and height are those of the ellipse that rounds the corners: 10 by 10 gives
    // corners of radius 5.
    BOOL round_rect(HDC dc, int left, int top, int right, int bottom, int width, int height) const {
        return RoundRect(dc, left, top, right, bottom, width, height);
    }
    // The start and end points need not lie on the ellipse, as they only fix the directions of two
    // radials from its centre.
    BOOL pie(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y) const {
        return Pie(dc, left, top, right, bottom, start_x, start_y, end_x, end_y);
    }
    BOOL chord(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
               int end_y) const {
        return Chord(dc, left, top, right, bottom, start_x, start_y, end_x, end_y);
    }
    // GDI joins the last point to the first, so the first need not be repeated.
    BOOL polygon(HDC dc, const POINT* points, int count) const { return Polygon(dc, points, count); }
    // Returns the previous mode, which a caller can put back afterwards, or zero on failure.
    int set_poly_fill_mode(HDC dc, int mode) const { return SetPolyFillMode(dc, mode); }
    int get_poly_fill_mode(HDC dc) const { return GetPolyFillMode(dc); }
    int fill_rect(HDC dc, const RECT* rect, HBRUSH brush) const { return FillRect(dc, rect, brush); }
    int frame_rect(HDC dc, const RECT* rect, HBRUSH brush) const { return FrameRect(dc, rect, brush); }
    BOOL invert_rect(HDC dc, const RECT* rect) const { return InvertRect(dc, rect); }
};
