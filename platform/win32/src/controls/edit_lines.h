#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// A line of a multi-line edit: the characters [start, end) of its text. A soft line ends where
// word wrap broke it; the others end at a line break of the text or at its end.
struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;
    bool soft = false;
};

// The lines the text shows in the DC's font. With wrap, a line breaks after the last blank that
// fits the width, or inside a word wider than the width; blanks stay on the line they follow.
std::vector<EditLine> edit_lines(HDC dc, std::u16string_view text, int width, bool wrap);

// The text with CR CR LF at each soft break.
std::u16string with_soft_breaks(std::u16string_view text, const std::vector<EditLine>& lines);

}  // namespace win32
