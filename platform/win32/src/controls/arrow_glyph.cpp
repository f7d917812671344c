/*
 * Draws small arrows from filled one-pixel strokes, and a raised button face that carries one in
 * its middle.
 */
#include "arrow_glyph.h"

namespace win32 {

void draw_arrow_glyph(HDC dc, POINT centre, ArrowDirection direction, HBRUSH ink) {
    // Three strokes, each one pixel longer at both ends than the one nearer the tip.
    for (int stroke = 0; stroke < 3; ++stroke) {
        const bool towards_origin = direction == ArrowDirection::up || direction == ArrowDirection::left;
        // The tip lies one pixel from the centre. For up, the strokes sit at -1, 0 and 1 with
        // widths 1, 3 and 5; for down, the offsets are reversed.
        const int depth = towards_origin ? stroke - 1 : 1 - stroke;
        const bool vertical = direction == ArrowDirection::up || direction == ArrowDirection::down;
        const RECT line = vertical
                              ? RECT{centre.x - stroke, centre.y + depth, centre.x + stroke + 1, centre.y + depth + 1}
                              : RECT{centre.x + depth, centre.y - stroke, centre.x + depth + 1, centre.y + stroke + 1};
        FillRect(dc, &line, ink);
    }
}

void draw_arrow_button(HDC dc, RECT box, ArrowDirection direction, HBRUSH ink) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    // Without BF_ADJUST the box keeps its size, so the centre below is that of the whole button.
    DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
    draw_arrow_glyph(dc, {(box.left + box.right) / 2, (box.top + box.bottom) / 2}, direction, ink);
}

}  // namespace win32
