/*
 * Forwards line and curve drawing to GDI. move_to_ex sets the DC's current position, from which
 * line_to and polyline_to start and which they move to their end; the other drawing calls neither
 * use nor change it.
 */
#pragma once

#include <windows.h>

// Lines and arcs drawn with the pen.
class LineCurveFunctions {
public:
    BOOL move_to_ex(HDC dc, int x, int y, LPPOINT previous) const { return MoveToEx(dc, x, y, previous); }
    BOOL line_to(HDC dc, int x, int y) const { return LineTo(dc, x, y); }
    BOOL polyline(HDC dc, const POINT* points, int count) const { return Polyline(dc, points, count); }
    BOOL polyline_to(HDC dc, const POINT* points, DWORD count) const { return PolylineTo(dc, points, count); }
    // The points of the lines lie one after another, and counts says how many belong to each, at
    // least two.
    BOOL poly_polyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines) const {
        return PolyPolyline(dc, points, counts, polylines);
    }
    // The first curve takes four points and each further one three, starting at the last end: two
    // curves need seven.
    BOOL poly_bezier(HDC dc, const POINT* points, DWORD count) const { return PolyBezier(dc, points, count); }
    BOOL arc(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y) const {
        return Arc(dc, left, top, right, bottom, start_x, start_y, end_x, end_y);
    }
};
