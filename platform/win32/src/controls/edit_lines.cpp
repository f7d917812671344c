#include "edit_lines.h"

#include <utility>

namespace win32 {
namespace {

bool is_blank(char16_t character) { return character == u' ' || character == u'\t'; }

bool is_low_surrogate(char16_t character) { return character >= 0xDC00 && character <= 0xDFFF; }

class LineMeasure {
public:
    LineMeasure(HDC dc, std::u16string_view text, int width) : dc_(dc), text_(text), width_(width) {}

    // Whether [start, end) fits, blanks at its end not counted.
    bool fits(std::size_t start, std::size_t end) const {
        while (end > start && is_blank(text_[end - 1])) --end;
        SIZE size{};
        GetTextExtentPoint32W(dc_, text_.data() + start, static_cast<int>(end - start), &size);
        return size.cx <= width_;
    }

    // Where the line from start breaks within the paragraph that ends at end; end when all of it fits.
    std::size_t break_after(std::size_t start, std::size_t end) const {
        if (fits(start, end)) return end;
        std::size_t last_fitting = start;
        for (std::size_t word = start; word < end;) {
            std::size_t after = word;
            while (after < end && !is_blank(text_[after])) ++after;
            if (!fits(start, after)) break;
            while (after < end && is_blank(text_[after])) ++after;
            last_fitting = word = after;
        }
        return last_fitting > start ? last_fitting : inside_word(start, end);
    }

private:
    // A word wider than the line keeps as many characters as fit, at least one.
    std::size_t inside_word(std::size_t start, std::size_t end) const {
        std::size_t cut = start + 1;
        while (cut < end && (is_low_surrogate(text_[cut]) || fits(start, cut + 1))) ++cut;
        return cut;
    }

    HDC dc_;
    std::u16string_view text_;
    int width_;
};

// Where the paragraph that starts at start ends, and where the next one starts.
std::pair<std::size_t, std::size_t> paragraph_end(std::u16string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) return {text.size(), text.size()};
    const bool pair = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    return {end, end + (pair ? 2 : 1)};
}

}  // namespace

std::vector<EditLine> edit_lines(HDC dc, std::u16string_view text, int width, bool wrap) {
    const LineMeasure measure(dc, text, width);
    std::vector<EditLine> lines;
    for (std::size_t start = 0;;) {
        const auto [end, next] = paragraph_end(text, start);
        std::size_t line = start;
        while (wrap && line < end) {
            const std::size_t cut = measure.break_after(line, end);
            if (cut == end) break;
            lines.push_back({line, cut, true});
            line = cut;
        }
        lines.push_back({line, end, false});
        if (end == text.size()) return lines;
        start = next;
    }
}

std::u16string with_soft_breaks(std::u16string_view text, const std::vector<EditLine>& lines) {
    std::u16string formatted;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const EditLine& line = lines[index];
        formatted += text.substr(line.start, line.end - line.start);
        if (line.soft) {
            formatted += u"\r\r\n";
        } else if (index + 1 < lines.size()) {
            formatted += text.substr(line.end, lines[index + 1].start - line.end);
        }
    }
    return formatted;
}

}  // namespace win32
