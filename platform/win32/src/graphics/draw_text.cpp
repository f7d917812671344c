/*
 * Lays text out in a rectangle and paints it line by line, or only measures it. Both exported
 * calls reduce their input to a UTF-16 view for draw_text, which has lay_out take out the prefix
 * marks, split paragraphs and wrap words. The order matters: the mnemonic is an index into the
 * text without marks, and is later turned into an index within its line. The measured widths then
 * serve both the size calculation and the horizontal placement.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <text/utf.h>

#include "../exported_call.h"
#include "text_painter.h"

namespace win32 {
namespace {

struct TextLine {
    std::u32string text;
    // Index into text of the character to underline, or -1 for none.
    int mnemonic = -1;
    int width = 0;
};

// Takes the '&' marks out: "&&" is one '&', "&x" underlines x.
std::u32string strip_prefixes(std::u32string_view text, int& mnemonic) {
    std::u32string plain;
    mnemonic = -1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'&' && at + 1 < text.size()) {
            ++at;
            // The index is taken before the character is appended, so "&File" gives "File" and 0.
            // With several marks the last one wins.
            if (text[at] != U'&') mnemonic = static_cast<int>(plain.size());
        } else if (text[at] == U'&') {
            // A lone mark at the very end has nothing to underline and is dropped.
            continue;
        }
        plain += text[at];
    }
    return plain;
}

std::vector<std::u32string> paragraphs(const std::u32string& text, bool single_line) {
    if (single_line) return {text};
    std::vector<std::u32string> lines(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skipping the carriage return leaves the line feed to make the break, so the pair counts
        // once. Either character alone also breaks.
        if (text[at] == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n') continue;
        if (text[at] == U'\n' || text[at] == U'\r') {
            lines.emplace_back();
        } else {
            lines.back() += text[at];
        }
    }
    return lines;
}

// Breaks after spaces so that each line fits; a word wider than the line stands alone.
std::vector<std::u32string> break_words(RenderedFont& font, const std::u32string& paragraph, int limit) {
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        // A word takes its trailing spaces along, so the spacing survives when the next word joins
        // the line.
        std::size_t end = at;
        while (end < paragraph.size() && paragraph[end] != U' ') ++end;
        while (end < paragraph.size() && paragraph[end] == U' ') ++end;
        const std::u32string word = paragraph.substr(at, end - at);
        // The fit is measured without trailing spaces, so a word is not pushed to the next line by
        // the spaces after it.
        std::u32string trimmed = line + word;
        while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
        // The check for an empty line lets a word that is too wide be placed anyway instead of
        // emitting a blank line before it.
        if (!line.empty() && text_width(font, trimmed) > limit) {
            while (!line.empty() && line.back() == U' ') line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        line += word;
        at = end;
    }
    while (!line.empty() && line.back() == U' ') line.pop_back();
    // Runs for an empty paragraph too, so a blank line in the text keeps its height.
    lines.push_back(line);
    return lines;
}

// Lines of the text; the mnemonic is kept on the line that holds it.
std::vector<TextLine> lay_out(RenderedFont& font, std::u16string_view text, const RECT& rect, UINT format) {
    std::u32string points = code_points(text);
    int mnemonic = -1;
    if (!(format & DT_NOPREFIX)) points = strip_prefixes(points, mnemonic);
    std::vector<TextLine> lines;
    int offset = 0;
    for (const std::u32string& paragraph : paragraphs(points, format & DT_SINGLELINE)) {
        const auto pieces = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE)
                                ? break_words(font, paragraph, rect.right - rect.left)
                                : std::vector<std::u32string>{paragraph};
        for (const std::u32string& piece : pieces) {
            // Pieces lack the breaks and trimmed spaces, so each is searched for from the end of
            // the last one. In "ab\r\n&cd" the mnemonic is 4; "cd" is found at 4, which makes it 0
            // within that line.
            const std::size_t found = points.find(piece, offset);
            const int start = found == std::u32string::npos ? offset : static_cast<int>(found);
            TextLine line{piece, -1, text_width(font, piece)};
            if (mnemonic >= start && mnemonic < start + static_cast<int>(piece.size())) line.mnemonic = mnemonic - start;
            lines.push_back(line);
            offset = start + static_cast<int>(piece.size());
        }
    }
    return lines;
}

int draw_text(HDC dc, std::u16string_view text, LPRECT rect, UINT format) {
    const DeviceContext* found = find_dc(dc);
    if (!found || !rect) return 0;
    RenderedFont& font = selected_font(*found);
    const int line_height = font.metrics().tmHeight;
    const auto lines = lay_out(font, text, *rect, format);
    const int height = line_height * static_cast<int>(lines.size());
    // Measuring returns before a canvas is needed, and nothing is painted. Wrapping has already
    // used the incoming width, which is replaced here by that of the widest line.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    auto canvas = canvas_of(dc);
    if (!canvas) return 0;
    if (!(format & DT_NOCLIP)) {
        // The rectangle is logical while the clip is in buffer coordinates, so the origin is added
        // before the two are cut.
        canvas->clip = intersect(canvas->clip, {rect->left + canvas->origin.x, rect->top + canvas->origin.y,
                                                rect->right + canvas->origin.x, rect->bottom + canvas->origin.y});
    }
    int top = rect->top;
    // Vertical placement is a single-line feature; other text starts at the top.
    if (format & DT_SINGLELINE) {
        // A height of 16 in a rectangle from 0 to 40 starts at 12. Text taller than the rectangle
        // starts above it. DT_VCENTER wins over DT_BOTTOM.
        if (format & DT_VCENTER) top = rect->top + (rect->bottom - rect->top - height) / 2;
        else if (format & DT_BOTTOM) top = rect->bottom - height;
    }
    for (const TextLine& line : lines) {
        int left = rect->left;
        // Each line is placed by its own width, so centred lines of different lengths start at
        // different points.
        if (format & DT_CENTER) left = rect->left + (rect->right - rect->left - line.width) / 2;
        else if (format & DT_RIGHT) left = rect->right - line.width;
        paint_text_line(*canvas, *found, font, {left, top}, line.text, nullptr, line.mnemonic);
        top += line_height;
    }
    return height;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
    return exported_call("DrawTextW", 0, [&] {
        if (!text) return 0;
        // A negative length means the text ends at its terminator; otherwise the length counts
        // UTF-16 units and no terminator is needed.
        const std::u16string_view view = length < 0 ? std::u16string_view(text) : std::u16string_view(text, length);
        return win32::draw_text(dc, view, rect, format);
    });
}

extern "C" int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    return exported_call("DrawTextA", 0, [&] {
        if (!text) return 0;
        const std::string_view view = length < 0 ? std::string_view(text) : std::string_view(text, length);
        // Here the length counts bytes of UTF-8, not characters. The converted string is a
        // temporary that lives until draw_text returns, long enough for the view of it.
        return win32::draw_text(dc, text::utf8_to_utf16(view), rect, format);
    });
}
