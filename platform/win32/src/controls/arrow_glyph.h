#pragma once

#include <windows.h>

namespace win32 {

enum class ArrowDirection { up, down, left, right };

// A small solid triangle centred on the point, the kind drawn on scroll and spin buttons.
void draw_arrow_glyph(HDC dc, POINT centre, ArrowDirection direction, HBRUSH ink);

// A raised button face with the arrow in its middle, as scroll bars and drop-down buttons show.
void draw_arrow_button(HDC dc, RECT box, ArrowDirection direction, HBRUSH ink);

}  // namespace win32
