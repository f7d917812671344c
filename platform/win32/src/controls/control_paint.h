#pragma once

#include <windows.h>

namespace win32 {

// The brush the parent answers to the WM_CTLCOLOR* message, which also sets the DC colours;
// the system brush of fallback_colour when the parent leaves the control to itself.
HBRUSH parent_brush(HWND control, HDC dc, UINT ctlcolor_message, int fallback_colour);

// Paints the control through paint while redrawing is on; validates it either way.
template <typename Paint>
void paint_control(HWND control, bool redraw, Paint&& paint) {
    PAINTSTRUCT paint_struct;
    const HDC dc = BeginPaint(control, &paint_struct);
    if (dc && redraw) paint(dc);
    EndPaint(control, &paint_struct);
}

}  // namespace win32
