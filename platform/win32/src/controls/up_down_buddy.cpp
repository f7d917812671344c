/*
 * Places an up-down beside its buddy and converts between positions and the buddy's text.
 * Alignment splits the buddy's old rectangle between the two windows. Formatting and parsing are
 * counterparts: the separators and the prefix that one writes, the other accepts, so a shown
 * position can be read back before the next step.
 */
#include "up_down_buddy.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace win32 {
namespace {

// The window's rectangle in its parent's client coordinates.
RECT rect_in_parent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    // GetWindowRect answers in screen coordinates, while SetWindowPos places a child in its
    // parent's client coordinates. Without a parent the screen coordinates stay.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    if (const HWND parent = GetParent(window)) {
        for (POINT& corner : corners) ScreenToClient(parent, &corner);
    }
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

std::optional<int> digit_value(char16_t character, int base) {
    if (character >= u'0' && character <= u'9') return character - u'0';
    if (base == 16 && character >= u'a' && character <= u'f') return character - u'a' + 10;
    if (base == 16 && character >= u'A' && character <= u'F') return character - u'A' + 10;
    return std::nullopt;
}

}  // namespace

void align_with_buddy(HWND up_down, HWND buddy) {
    const LONG style = GetWindowLongW(up_down, GWL_STYLE);
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !IsWindow(buddy)) return;
    // Both rectangles are read before either window moves. For a buddy from 10 to 110 and an
    // up-down 20 wide, right alignment gives the buddy 10 to 90 and the up-down 90 to 110; left
    // alignment gives the up-down 10 to 30 and the buddy 30 to 110.
    const RECT own = rect_in_parent(up_down);
    const RECT target = rect_in_parent(buddy);
    const int width = own.right - own.left;
    const int height = target.bottom - target.top;
    // A buddy narrower than the up-down shrinks to nothing rather than to a negative width.
    const int narrowed = std::max(0, static_cast<int>(target.right - target.left) - width);
    if (style & UDS_ALIGNRIGHT) {
        SetWindowPos(buddy, nullptr, target.left, target.top, narrowed, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(up_down, nullptr, target.left + narrowed, target.top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(buddy, nullptr, target.left + width, target.top, narrowed, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(up_down, nullptr, target.left, target.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

std::u16string position_text(int position, int base, bool thousands) {
    if (base == 16) {
        std::u16string digits;
        // Negative positions show as their 32-bit pattern: -1 becomes 0xFFFFFFFF. Shorter numbers
        // are filled up to four digits.
        auto value = static_cast<std::uint32_t>(position);
        do {
            digits.insert(digits.begin(), u"0123456789ABCDEF"[value % 16]);
            value /= 16;
        } while (value);
        while (digits.size() < 4) digits.insert(digits.begin(), u'0');
        return u"0x" + digits;
    }
    // 64 bits, because the magnitude of the lowest int does not fit an int.
    std::int64_t magnitude = position < 0 ? -static_cast<std::int64_t>(position) : position;
    std::u16string text;
    int grouped = 0;
    do {
        // The comma waits for a fourth digit: 1234 becomes 1,234, but 100 gets none.
        if (thousands && grouped == 3) {
            text.insert(text.begin(), u',');
            grouped = 0;
        }
        text.insert(text.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
        ++grouped;
    } while (magnitude);
    return position < 0 ? u"-" + text : text;
}

std::optional<int> parse_position(std::u16string_view text, int base) {
    bool negative = false;
    if (base == 16) {
        if (text.starts_with(u"0x") || text.starts_with(u"0X")) text.remove_prefix(2);
    } else if (text.starts_with(u'-')) {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    bool any_digit = false;
    for (const char16_t character : text) {
        // Commas are skipped wherever they stand, but they are no digits, so text of commas alone
        // is refused like empty text.
        if (base == 10 && character == u',') continue;
        const auto digit = digit_value(character, base);
        if (!digit) return std::nullopt;
        value = value * base + *digit;
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        any_digit = true;
    }
    if (!any_digit) return std::nullopt;
    // Reverses the bit pattern of position_text: 0xFFFFFFFF is -1 again.
    if (base == 16) return static_cast<int>(static_cast<std::uint32_t>(value));
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace win32
