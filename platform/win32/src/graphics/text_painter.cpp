#include "text_painter.h"

#include "gdi_objects.h"
#include "raster.h"

namespace win32 {
namespace {

std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned from = under >> shift & 0xFF;
        const unsigned to = over >> shift & 0xFF;
        const unsigned mixed = (from * (255 - coverage) + to * coverage + 127) / 255;
        result |= mixed << shift;
    }
    return result;
}

void paint_glyph(const Canvas& canvas, const Glyph& glyph, POINT pen, std::uint32_t colour) {
    PixelBuffer& buffer = *canvas.buffer;
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = pen.y - glyph.top + row + canvas.origin.y;
        for (int column = 0; column < glyph.width; ++column) {
            const int x = pen.x + glyph.left + column + canvas.origin.x;
            const unsigned coverage = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column];
            if (!coverage || !canvas.contains(x, y)) continue;
            // A monochrome target has no grey: half coverage decides.
            if (buffer.monochrome) {
                if (coverage >= 128) buffer.put(x, y, colour);
            } else {
                buffer.put(x, y, blend(buffer.at(x, y), colour, coverage));
            }
        }
    }
}

void paint_bar(const Canvas& canvas, int left, int right, int top, int thickness, std::uint32_t colour) {
    for (int y = top; y < top + thickness; ++y) {
        for (int x = left; x < right; ++x) plot(canvas, x, y, colour);
    }
}

}  // namespace

RenderedFont& selected_font(const DeviceContext& dc) {
    const Font* font = find_kind<Font>(dc.state.font);
    if (!font) font = find_kind<Font>(stock_object(SYSTEM_FONT));
    return RenderedFont::of(font->description);
}

int text_width(RenderedFont& font, std::u32string_view text) {
    int width = 0;
    for (const char32_t code : text) width += font.glyph(code).advance;
    return width;
}

void paint_text_line(const Canvas& canvas, const DeviceContext& dc, RenderedFont& font, POINT at,
                     std::u32string_view text, const INT* widths, int mnemonic) {
    const TEXTMETRICW& metrics = font.metrics();
    std::vector<int> starts;
    int x = at.x;
    for (std::size_t each = 0; each < text.size(); ++each) {
        starts.push_back(x);
        x += widths ? widths[each] : font.glyph(text[each]).advance;
    }
    starts.push_back(x);
    const std::uint32_t colour = to_pixel(dc.state.text_color);
    if (dc.state.background_mode == OPAQUE) {
        fill_rect(canvas, {at.x, at.y, x, at.y + metrics.tmHeight}, Pattern(Brush{dc.state.background}, dc),
                  rop3_of(PATCOPY));
    }
    const int baseline = at.y + metrics.tmAscent;
    for (std::size_t each = 0; each < text.size(); ++each) {
        paint_glyph(canvas, font.glyph(text[each]), {starts[each], baseline}, colour);
    }
    const int thickness = font.line_thickness();
    if (font.underlined()) paint_bar(canvas, at.x, x, baseline + font.underline_offset(), thickness, colour);
    if (font.struck_out()) paint_bar(canvas, at.x, x, baseline + font.strike_offset(), thickness, colour);
    if (mnemonic >= 0 && mnemonic < static_cast<int>(text.size())) {
        paint_bar(canvas, starts[mnemonic], starts[mnemonic + 1], baseline + font.underline_offset(), thickness, colour);
    }
}

}  // namespace win32
