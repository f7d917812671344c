/*
 * Paints one line of text into a pixel buffer, and measures one. Painting first turns advances
 * into a list of start positions, then fills the background, blends the glyphs over it and draws
 * the lines last, so each step relies on what the step before left in the buffer. Glyph pixels go
 * through one blender per line, which remembers its results for the background colour it last saw.
 * Glyph rows are clipped here and written directly, while bars go pixel by pixel through plot.
 */
#include "text_painter.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "gdi_objects.h"
#include "raster.h"

namespace win32 {
namespace {

// Weighs each of the three low bytes by coverage out of 255, and adding 127 before the division
// rounds to nearest. From 0 to 255 at coverage 128 gives (0 + 32640 + 127) / 255 = 128. The top
// byte of the result stays 0. Coverage must not exceed 255, or the unsigned subtraction wraps.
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

// The blends of one text colour over the pixel last met: text on a solid background meets the
// same background again and again, so each coverage is worked out once.
class GlyphBlender {
public:
    explicit GlyphBlender(std::uint32_t colour) : colour_(colour) {}

    std::uint32_t operator()(std::uint32_t under, unsigned coverage) {
        // Full coverage needs no blend and returns before the cache is touched, so solid glyph
        // interiors do not drop the results kept for the background.
        if (coverage == 255) return colour_;
        if (under != under_) {
            under_ = under;
            // The stored blends hold for one underlying pixel value only. At the start no entry is
            // known, so an initial under_ of 0 cannot pass for a cached result.
            known_.reset();
        }
        if (!known_[coverage]) {
            blended_[coverage] = blend(under, colour_, coverage);
            known_[coverage] = true;
        }
        return blended_[coverage];
    }

    std::uint32_t colour() const { return colour_; }

private:
    std::uint32_t colour_;
    std::uint32_t under_ = 0;
    std::bitset<256> known_;
    std::array<std::uint32_t, 256> blended_{};
};

// Each row of the glyph is cut to the clip once, then written straight into the buffer.
void paint_glyph(const Canvas& canvas, const Glyph& glyph, POINT pen, GlyphBlender& blender) {
    PixelBuffer& buffer = *canvas.buffer;
    const int left = pen.x + glyph.left + canvas.origin.x;
    // Columns first to end - 1 of the glyph fall inside the clip. With left at -3, a clip from 0
    // to 5 and a width of 10, first is 3 and end is 8, so columns 3 to 7 land on pixels 0 to 4.
    const int first = std::max(0, static_cast<int>(canvas.clip.left) - left);
    const int end = std::min(glyph.width, static_cast<int>(canvas.clip.right) - left);
    if (first >= end) return;
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = pen.y - glyph.top + row + canvas.origin.y;
        if (y < canvas.clip.top || y >= canvas.clip.bottom) continue;
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width + first;
        std::uint32_t* pixel = buffer.row(y) + left + first;
        for (int column = first; column < end; ++column, ++coverage, ++pixel) {
            if (!*coverage) continue;
            // A monochrome target has no grey: half coverage decides.
            if (buffer.monochrome) {
                if (*coverage >= 128) *pixel = nearest_mono(blender.colour());
            } else {
                *pixel = blender(*pixel, *coverage);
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

// Adds the same advances that paint_text_line uses when it gets no widths, so both agree on the
// line's length. Empty text gives 0.
int text_width(RenderedFont& font, std::u32string_view text) {
    int width = 0;
    for (const char32_t code : text) width += font.glyph(code).advance;
    return width;
}

void paint_text_line(const Canvas& canvas, const DeviceContext& dc, RenderedFont& font, POINT at,
                     std::u32string_view text, const INT* widths, int mnemonic) {
    const TEXTMETRICW& metrics = font.metrics();
    // Holds one entry more than the text has code points: advances 5 and 7 from x = 10 give 10,
    // 15, 22. The extra entry is the line's end and lets the mnemonic's bar end at starts[mnemonic
    // + 1] even under the last character.
    std::vector<int> starts;
    int x = at.x;
    for (std::size_t each = 0; each < text.size(); ++each) {
        starts.push_back(x);
        // When given, widths replaces the font's advances and must hold an entry for each code
        // point.
        x += widths ? widths[each] : font.glyph(text[each]).advance;
    }
    starts.push_back(x);
    const std::uint32_t colour = to_pixel(dc.state.text_color);
    // The cell has to be filled before the glyphs, since their partly covered pixels blend with
    // what is already there.
    if (dc.state.background_mode == OPAQUE) {
        fill_rect(canvas, {at.x, at.y, x, at.y + metrics.tmHeight}, Pattern(Brush{dc.state.background}, dc),
                  rop3_of(PATCOPY));
    }
    const int baseline = at.y + metrics.tmAscent;
    GlyphBlender blender(colour);
    for (std::size_t each = 0; each < text.size(); ++each) {
        paint_glyph(canvas, font.glyph(text[each]), {starts[each], baseline}, blender);
    }
    const int thickness = font.line_thickness();
    if (font.underlined()) paint_bar(canvas, at.x, x, baseline + font.underline_offset(), thickness, colour);
    if (font.struck_out()) paint_bar(canvas, at.x, x, baseline + font.strike_offset(), thickness, colour);
    if (mnemonic >= 0 && mnemonic < static_cast<int>(text.size())) {
        paint_bar(canvas, starts[mnemonic], starts[mnemonic + 1], baseline + font.underline_offset(), thickness, colour);
    }
}

}  // namespace win32
