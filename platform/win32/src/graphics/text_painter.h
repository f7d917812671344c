#pragma once

#include <windows.h>

#include <string_view>

#include "device_context.h"
#include "fonts.h"

namespace win32 {

RenderedFont& selected_font(const DeviceContext& dc);
int text_width(RenderedFont& font, std::u32string_view text);

// One line of text with its cell's top left corner at (x, y): the background cell in OPAQUE
// mode, glyph coverage blended in the text colour, then the font's lines and the mnemonic's
// underline (mnemonic is a code point index, or -1).
void paint_text_line(const Canvas& canvas, const DeviceContext& dc, RenderedFont& font, POINT at,
                     std::u32string_view text, const INT* widths, int mnemonic);

}  // namespace win32
