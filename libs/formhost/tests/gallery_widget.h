#pragma once

#include <formhost/vl_o_widget.h>

#include <windows.h>

#include "win32/user.h"

#include <string>
#include <vector>

// A host-drawn widget that paints with every binding group of VL_WAPI_SERVER, one cell of
// 20 by 20 pixels each, eight cells a row:
//   0 ellipse, 1 round rectangle, 2 pie, 3 chord, 4 polygon (red pen, blue brush)
//   5 a black square inverted in the NOT mix mode, 6 a green cross hatch on yellow
//   7 a red line at y 10 and a polyline, 8 a blue square drawn at logical (0, 0) after the
//   viewport origin moved to the cell, 9 a magenta square blitted from a memory bitmap
//   10 an image list's cyan square, its magenta border left out, 11 the same square drawn
//   through loomkit's DrawTransparentBitmap found by GetProcAddress, 12 a sunken edge around
//   the button face, 13 a focus frame, 14 a green band one dialog base unit wide, 15 a black
//   "W" on green, centred
//   16 two squares of 12 inset and offset by 4 from each other: their union framed in black,
//   their overlap green; 17 the top half left when the bottom half is subtracted, in blue
//   18 a red square of 10 at the cell's corner found with DPtoLP after the window origin
//   moved, and a black dot 12 further on placed back with LPtoDP
// A left drag marks where the mouse went last with a 4 by 4 square, black when the cross cursor
// was set for the press and the mouse stayed captured, red otherwise, and frames the cell it
// ended in in red; it drags the framed square of cell 10 as the drag image, held at its middle.
// A right click asks a box and notes the answer in `answers`.
struct GALLERY : VL_O_WIDGET {
    static constexpr int cell_side = 20;
    static constexpr int cell_count = 32;

    std::vector<std::string> answers;
    // The drag image when the button came up, and once it had left the window.
    win32::user::DragState drag_at_release;
    win32::user::DragState drag_after_leave;

    void on_paint(HWND window, HDC dc) override;
    void on_lbuttondown(HWND window, const VL_POINT& point) override;
    void on_mousemove(HWND window, const VL_POINT& point) override;
    void on_lbuttonup(HWND window, const VL_POINT& point) override;
    void on_rbuttondown(HWND window, const VL_POINT& point) override;

    static RECT cell(int index);

private:
    void paint_shapes(HDC dc) const;
    void paint_mixes_and_lines(HDC dc) const;
    void paint_bitmaps(HDC dc) const;
    void paint_frames_and_text(HDC dc) const;
    void paint_rectangles_and_origins(HDC dc) const;
    int cell_at(const VL_POINT& point) const;

    bool pressed_ = false;
    bool captured_all_along_ = false;
    bool cross_cursor_ = false;
    bool marked_ = false;
    int marked_cell_ = -1;
    VL_POINT track_;
    VL_POINT mark_;
    HIMAGELIST drag_list_ = nullptr;
};
