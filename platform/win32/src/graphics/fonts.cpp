/*
 * Turns LOGFONTW descriptions into DejaVu faces rendered by FreeType. RenderedFont::of looks a
 * description up in a cache and builds the font on a miss: the constructor picks a file, settles
 * the pixel size and derives the text metrics and line positions from it. After that, glyph
 * renders a code point on first use and keeps the result in the font. The free functions at the
 * end convert descriptions between narrow and wide form and split UTF-16 into the code points that
 * glyph takes.
 */
#include "../lasting_state.h"
#include "fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "text/utf.h"

namespace win32 {
namespace {

constexpr const char* font_folder = "/usr/share/fonts/truetype/dejavu/";

FT_Library library() {
    // One FreeType library serves all the faces. If the initializer throws, the static stays unset
    // and the next call tries again.
    static const FT_Library made = [] {
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle)) throw std::runtime_error("FreeType does not start");
        return handle;
    }();
    return made;
}

std::string lower_face(const LOGFONTW& font) {
    std::string name;
    // The length test comes first, so a name that fills the whole array without a terminator is
    // still read within bounds. Characters outside ASCII become '?', which loses nothing for
    // font_file, as it searches for ASCII words.
    for (const WCHAR* each = font.lfFaceName; each < font.lfFaceName + LF_FACESIZE && *each; ++each) {
        name += *each < 0x80 ? static_cast<char>(std::tolower(static_cast<unsigned char>(*each))) : '?';
    }
    return name;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

using FontKey = std::tuple<std::string, LONG, bool, bool, bool, bool, BYTE>;

// Descriptions with equal keys share one RenderedFont, so any field that affects the choice of
// file or size has to be part of the key.
FontKey key_of(const LOGFONTW& font) {
    return {lower_face(font),       font.lfHeight,         font.lfWeight >= FW_SEMIBOLD, font.lfItalic != 0,
            font.lfUnderline != 0, font.lfStrikeOut != 0, font.lfPitchAndFamily};
}

// FreeType gives these metrics in 64ths of a pixel, with the descender negative. Both parts round
// up on their own: 705 and -160 give 12 + 3 = 15. The constructor must round tmAscent and
// tmDescent the same way, or tmHeight could exceed the height asked for.
long cell_height(FT_Face face) {
    return ((face->size->metrics.ascender + 63) >> 6) + ((-face->size->metrics.descender + 63) >> 6);
}

// Fixed-pitch faces map to DejaVu Sans Mono, serif faces to DejaVu Serif, everything else
// to DejaVu Sans; names compare without regard to case.
std::string font_file(const LOGFONTW& font) {
    const std::string face = lower_face(font);
    const bool bold = font.lfWeight >= FW_SEMIBOLD;
    const bool italic = font.lfItalic != 0;
    const bool fixed = contains(face, "courier") || contains(face, "mono") || contains(face, "console") ||
                       contains(face, "fixed") || contains(face, "terminal") ||
                       (face.empty() && (font.lfPitchAndFamily & 0x3) == FIXED_PITCH);
    // The "sans" test has to come before "serif", or "MS Sans Serif" would get the serif face. The
    // pitch and family bits count only when no name is given.
    const bool serif = !fixed && !contains(face, "sans") &&
                       (contains(face, "serif") || contains(face, "times") || contains(face, "roman") ||
                        contains(face, "georgia") || (face.empty() && (font.lfPitchAndFamily & 0xF0) == FF_ROMAN));
    std::string file = fixed ? "DejaVuSansMono" : serif ? "DejaVuSerif" : "DejaVuSans";
    // The slanted files are named differently by family: DejaVuSerif-Italic, but
    // DejaVuSans-Oblique.
    const char* slant = serif ? "Italic" : "Oblique";
    if (bold && italic) {
        file += std::string("-Bold") + slant;
    } else if (bold) {
        file += "-Bold";
    } else if (italic) {
        file += std::string("-") + slant;
    }
    return font_folder + file + ".ttf";
}

}  // namespace

// Keeps FreeType's types out of the header. Because the header sees this type as incomplete, the
// destructor has to be defined in this file.
struct RenderedFont::Face {
    FT_Face handle = nullptr;
};

RenderedFont& RenderedFont::of(const LOGFONTW& font) {
    static std::map<FontKey, std::unique_ptr<RenderedFont>>& fonts = lasting_state<std::map<FontKey, std::unique_ptr<RenderedFont>>>();
    // A new key starts with an empty slot. If the constructor throws, the slot stays empty and the
    // next request tries again.
    auto& slot = fonts[key_of(font)];
    if (!slot) slot.reset(new RenderedFont(font));
    return *slot;
}

RenderedFont::RenderedFont(const LOGFONTW& font) : face_(std::make_unique<Face>()) {
    const std::string file = font_file(font);
    if (FT_New_Face(library(), file.c_str(), 0, &face_->handle)) throw std::runtime_error("no font file " + file);
    const FT_Face face = face_->handle;
    const long cell_units = face->ascender - face->descender;
    long em = 12;
    if (font.lfHeight < 0) em = -static_cast<long>(font.lfHeight);
    // A negative height is the em size itself, a positive one the whole cell, and zero keeps 12.
    // Cells convert to ems by rounding to nearest: with 2048 units per em and a cell of 2384
    // units, height 16 gives (32768 + 1192) / 2384 = 14. This is a first guess that the loop below
    // may lower.
    if (font.lfHeight > 0) em = std::max(1L, (font.lfHeight * face->units_per_EM + cell_units / 2) / cell_units);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    // A cell height is a ceiling: the largest size whose rounded cell fits.
    while (font.lfHeight > 0 && em > 1 && cell_height(face) > font.lfHeight) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(--em));
    const FT_Size_Metrics& size = face->size->metrics;
    TEXTMETRICW& m = metrics_;
    m.tmAscent = static_cast<LONG>((size.ascender + 63) >> 6);
    m.tmDescent = static_cast<LONG>((-size.descender + 63) >> 6);
    m.tmHeight = m.tmAscent + m.tmDescent;
    // Uses the final em, after the loop has reduced it, and never goes below zero.
    m.tmInternalLeading = std::max<LONG>(0, m.tmHeight - static_cast<LONG>(em));
    m.tmExternalLeading = 0;
    m.tmMaxCharWidth = static_cast<LONG>((size.max_advance + 63) >> 6);
    m.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
    m.tmDigitizedAspectX = 96;
    m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 0x20;
    m.tmLastChar = 0xFFFC;
    m.tmDefaultChar = 0x20;
    m.tmBreakChar = 0x20;
    m.tmItalic = font.lfItalic ? 1 : 0;
    m.tmUnderlined = font.lfUnderline ? 1 : 0;
    m.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    const bool fixed = FT_IS_FIXED_WIDTH(face);
    // The platform sets TMPF_FIXED_PITCH for fonts that are NOT fixed pitch.
    m.tmPitchAndFamily = static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                           (fixed ? FF_MODERN : FF_SWISS));
    m.tmCharSet = ANSI_CHARSET;
    underline_ = font.lfUnderline != 0;
    strike_out_ = font.lfStrikeOut != 0;
    // Scales font units to pixels, rounded to nearest and at least 1 so the line can't vanish. 150
    // units at 24 pixels per em of 2048 units come to 1.76 and give 2.
    line_thickness_ = std::max(1, static_cast<int>((face->underline_thickness * em + face->units_per_EM / 2) / face->units_per_EM));
    // FreeType measures upward, so a position below the baseline is negative and changes sign
    // here.
    underline_offset_ = std::max(1, static_cast<int>((-face->underline_position * em + face->units_per_EM / 2) / face->units_per_EM));
    // Negative means above the baseline, about three tenths of an em: for 16 pixels, (48 + 5) / 10
    // = 5 gives -5.
    strike_offset_ = -static_cast<int>((em * 3 + 5) / 10);
    // Weighted toward lower-case letters, as the platform's average width is.
    m.tmAveCharWidth = glyph(U'x').advance;
}

std::u16string RenderedFont::family() const {
    const char* name = face_->handle->family_name;
    return name ? text::utf8_to_utf16(name) : std::u16string();
}

RenderedFont::~RenderedFont() {
    if (face_->handle) FT_Done_Face(face_->handle);
}

// The returned reference stays good while other glyphs are added, because std::map doesn't move
// its elements. A code the face lacks has index 0, which draws the font's missing-glyph shape. If
// loading fails, an empty glyph with no advance is stored and not tried again.
const Glyph& RenderedFont::glyph(char32_t code) {
    const auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    Glyph made;
    const FT_Face face = face_->handle;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (!FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP)) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The advance is in 64ths of a pixel and rounds to nearest: 461 becomes 7.
        made.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        made.left = slot->bitmap_left;
        made.top = slot->bitmap_top;
        made.width = static_cast<int>(bitmap.width);
        made.rows = static_cast<int>(bitmap.rows);
        made.coverage.resize(static_cast<std::size_t>(made.width) * made.rows);
        // The next load overwrites FreeType's slot, so the pixels are copied out. They go row by
        // row because the pitch may exceed the width, while coverage holds rows without padding.
        for (int y = 0; y < made.rows; ++y) {
            std::memcpy(made.coverage.data() + static_cast<std::size_t>(y) * made.width,
                        bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, made.width);
        }
    }
    return glyphs_.emplace(code, std::move(made)).first->second;
}

LOGFONTA to_narrow(const LOGFONTW& font) {
    LOGFONTA narrow{};
    // Both structures have the same layout up to the face name, so only the name needs converting.
    std::memcpy(&narrow, &font, offsetof(LOGFONTW, lfFaceName));
    const auto end = std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE, u'\0');
    const std::string name = text::utf16_to_utf8(std::u16string_view(font.lfFaceName, end - font.lfFaceName));
    // Copies at most LF_FACESIZE - 1 bytes into a zeroed structure, so a terminator always
    // remains.
    std::strncpy(narrow.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    return narrow;
}

LOGFONTW to_wide(const LOGFONTA& font) {
    LOGFONTW wide{};
    std::memcpy(&wide, &font, offsetof(LOGFONTA, lfFaceName));
    const std::u16string name = text::utf8_to_utf16(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1), wide.lfFaceName);
    return wide;
}

std::u32string code_points(std::u16string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
            // Each half of the pair carries ten bits. D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            points += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            ++at;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            points += U'\uFFFD';
        } else {
            points += unit;
        }
    }
    return points;
}

}  // namespace win32
