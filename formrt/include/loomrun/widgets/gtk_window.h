#pragma once

#include <windows.h>

#include <cstdint>

// The grid splitter window: a window class of the runtime's own that lays child windows out in
// a grid of columns and rows and lets the user drag the gaps between them. It knows nothing of
// forms or hosts; the private messages below drive it.

constexpr const char* gtk_window_class = "GTKWindowClass";

// A column or row: the least useful size (a band that cannot get it collapses to 0), the
// requested size (what a dragged separator sets), and the size the last layout gave it (-1
// before the first). Messages pass bands by pointer; a missing one stands for {0, 0, -1}.
struct GTKBand {
    int32_t minimum;
    int32_t size;
    int32_t computed;
};

// The band a grid starts with in each direction, and takes for a band the form base leaves
// without sizes.
constexpr GTKBand gtk_default_band{3, 20, -1};

// A cell by column, then row, both counted from 0.
struct GTKCell {
    int32_t column;
    int32_t row;
};

// lParam a band: appends it; answers the new count.
constexpr UINT GTKM_ADDCOLUMN = 0x8A01;
constexpr UINT GTKM_ADDROW = 0x8A02;
// lParam an index: deletes the band when another remains and no window lies in it; 1 or 0.
constexpr UINT GTKM_DELETECOLUMN = 0x8A03;
constexpr UINT GTKM_DELETEROW = 0x8A04;
// wParam a window, lParam a cell: puts the window into an empty cell. Answers 0 when placed
// or when there is no such cell, and the occupant of an occupied cell, which stays.
constexpr UINT GTKM_PLACECHILD = 0x8A05;
// lParam a cell: empties it, leaving the window where it is; answers the window or 0.
constexpr UINT GTKM_REMOVECHILD = 0x8A06;
// wParam an index from 0 to the count, lParam a band: inserts the band before it; 1 or 0.
constexpr UINT GTKM_INSERTCOLUMN = 0x8A07;
constexpr UINT GTKM_INSERTROW = 0x8A08;
// wParam an index, lParam a band to fill; 1, or 0 for a bad index or no band.
constexpr UINT GTKM_GETCOLUMN = 0x8A09;
constexpr UINT GTKM_GETROW = 0x8A0A;
// wParam an index, lParam a band: replaces all three numbers; 1 or 0.
constexpr UINT GTKM_SETCOLUMN = 0x8A0B;
constexpr UINT GTKM_SETROW = 0x8A0C;
// lParam pixels; answer 0.
constexpr UINT GTKM_SETCOLUMNGAP = 0x8A0D;
constexpr UINT GTKM_SETROWGAP = 0x8A0E;
constexpr UINT GTKM_SETMARGINX = 0x8A0F;
constexpr UINT GTKM_SETMARGINY = 0x8A10;
constexpr UINT GTKM_SETCOLUMNZONE = 0x8A11;
constexpr UINT GTKM_SETROWZONE = 0x8A12;
constexpr UINT GTKM_GETCOLUMNCOUNT = 0x8A13;
constexpr UINT GTKM_GETROWCOUNT = 0x8A14;

// Gives the available pixels (none when negative) to the bands, with the gap after each but the
// last: bands before the last get their requested size while there is room, a band that does
// not fit is cut, one other than the first that cannot reach its minimum leaves its share to
// the band before it, and the last takes what remains. A requested size below the minimum
// becomes 0, in the band itself.
void distribute_bands(GTKBand* bands, int count, int available, int gap);

// Registers the window class when the flag is 1; answers its atom, 0 also when the class exists.
ATOM register_gtk_window_class(HINSTANCE instance, int flag);
