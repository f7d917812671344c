/*
 * Creates brushes and fills rectangles with the one selected in a device context. Brushes from the
 * two create calls belong to the caller, who deletes them once they are selected out.
 */
#pragma once

#include <windows.h>

// Brushes, their hatches, and filling with the selected brush.
class BrushFunctions {
public:
    static constexpr int hs_horizontal = HS_HORIZONTAL;
    static constexpr int hs_vertical = HS_VERTICAL;
    static constexpr int hs_fdiagonal = HS_FDIAGONAL;
    static constexpr int hs_bdiagonal = HS_BDIAGONAL;
    static constexpr int hs_cross = HS_CROSS;
    static constexpr int hs_diagcross = HS_DIAGCROSS;

    HBRUSH create_solid_brush(COLORREF colour) const { return CreateSolidBrush(colour); }
    HBRUSH create_hatch_brush(int hatch, COLORREF colour) const { return CreateHatchBrush(hatch, colour); }
    // The system owns this brush; it must not be deleted.
    HBRUSH get_sys_color_brush(int index) const { return GetSysColorBrush(index); }
    BOOL pat_blt(HDC dc, int x, int y, int width, int height, DWORD rop) const {
        return PatBlt(dc, x, y, width, height, rop);
    }
};
