#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace win32 {

LOGFONTA to_narrow(const LOGFONTW& font);
LOGFONTW to_wide(const LOGFONTA& font);

// One glyph's grey-level coverage, placed relative to the pen position on the baseline.
struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;  // rows above the baseline
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
};

// A LOGFONTW made real: a DejaVu face at one pixel size. Glyphs load with fixed settings, so
// the same font files give the same pixels in every process.
class RenderedFont {
public:
    // Lives as long as the process; the same description gives the same object.
    static RenderedFont& of(const LOGFONTW& font);
    ~RenderedFont();
    RenderedFont(const RenderedFont&) = delete;
    RenderedFont& operator=(const RenderedFont&) = delete;

    const TEXTMETRICW& metrics() const { return metrics_; }
    // The name of the DejaVu face the font is drawn with, such as "DejaVu Sans".
    std::u16string family() const;
    const Glyph& glyph(char32_t code);
    bool underlined() const { return underline_; }
    bool struck_out() const { return strike_out_; }
    // Offsets below the baseline of the underline and of the strike-out line, and their thickness.
    int underline_offset() const { return underline_offset_; }
    int strike_offset() const { return strike_offset_; }
    int line_thickness() const { return line_thickness_; }

private:
    explicit RenderedFont(const LOGFONTW& font);

    struct Face;
    std::unique_ptr<Face> face_;
    TEXTMETRICW metrics_{};
    std::map<char32_t, Glyph> glyphs_;
    bool underline_ = false;
    bool strike_out_ = false;
    int underline_offset_ = 1;
    int strike_offset_ = 0;
    int line_thickness_ = 1;
};

// UTF-16 to code points, a lone surrogate as U+FFFD.
std::u32string code_points(std::u16string_view text);

}  // namespace win32
