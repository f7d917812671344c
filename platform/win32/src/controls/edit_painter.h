#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "edit_lines.h"

namespace win32 {

// Draws the lines of an edit's text, clipped to its text area, in the font and colours selected
// into the DC: the selected characters on the highlight colour and, where the edit has the focus,
// the caret.
class EditPainter {
public:
    struct Selection {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    EditPainter(HDC dc, std::u16string_view text, RECT area) : dc_(dc), text_(text), area_(area) {}

    void show_selection(Selection selection) { selection_ = selection; }
    void show_caret(std::size_t caret) { caret_ = caret; }

    // The line on the row that starts at top, its first character at x. The caret at the end of a
    // line that wrapped belongs to the next one.
    void draw_line(const EditLine& line, int x, int top) const;

    // The width of the characters [start, end) in the DC's font.
    int width(std::size_t start, std::size_t end) const;

private:
    HDC dc_;
    std::u16string_view text_;
    RECT area_;
    std::optional<Selection> selection_;
    std::optional<std::size_t> caret_;
};

}  // namespace win32
