/*
 * Shortens a text in place until it fits a width together with three dots, and returns 1 only when
 * it has changed the text.
 */
#include "loomrun/drawing.h"

#include <string>

namespace {

constexpr unsigned ellipsis_margin = 4;
constexpr std::u16string_view ellipsis = u"...";

bool measure(HDC dc, std::u16string_view text, LONG& width) {
    SIZE size{};
    if (!GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size)) return false;
    width = size.cx;
    return true;
}

}  // namespace

int fit_text_ellipsis(HDC dc, char16_t* text, int max, int width) {
    if (text == nullptr || max < 1) return 0;
    std::u16string copy(text);
    if (copy.size() > static_cast<std::size_t>(max - 1)) copy.resize(max - 1);
    // Unsigned on purpose: a width below the margin wraps round and shortens nothing.
    const unsigned available = static_cast<unsigned>(width) - ellipsis_margin;
    LONG extent = 0;
    // With width 50, 46 is available: an extent of 46 fits and 47 is shortened. With width 2 the
    // difference wraps to 4294967294, so this returns 0.
    if (!measure(dc, copy, extent) || static_cast<unsigned>(extent) <= available) return 0;
    LONG dots = 0;
    if (!measure(dc, ellipsis, dots)) return 0;
    while (!copy.empty()) {
        // A unit goes before the first test because the whole copy is already known to be too
        // wide.
        copy.pop_back();
        if (!measure(dc, copy, extent)) return 0;
        if (static_cast<unsigned>(extent + dots) <= available && copy.size() + ellipsis.size() <= static_cast<std::size_t>(max)) {
            copy += ellipsis;
            copy.copy(text, copy.size());
            text[copy.size()] = 0;
            return 1;
        }
    }
    // No length passed, not even the dots alone, and the caller's text is unchanged.
    return 0;
}
