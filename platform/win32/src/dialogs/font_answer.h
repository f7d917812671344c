#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "../window/step_source.h"

namespace win32 {

// A font as choose_font names it: face, points (tenths allowed), then any of the words bold,
// italic, underline and strikeout, and a colour as #RRGGBB: `choose_font "Arial" 10.5 bold #FF0000`,
// or all in one argument: `choose_font "MS Sans Serif 8 bold"`.
struct FontAnswer {
    std::u16string face;
    int tenths_of_points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    std::optional<COLORREF> colour;
};

// The answer, or why the arguments name no font.
struct FontReading {
    std::optional<FontAnswer> font;
    std::string fault;
};
FontReading read_font_answer(const std::vector<StepArgument>& arguments);

}  // namespace win32
