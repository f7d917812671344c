#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// Moves the up-down to the buddy's edge that its UDS_ALIGNRIGHT or UDS_ALIGNLEFT style names,
// as high as the buddy, and narrows the buddy by the up-down's width.
void align_with_buddy(HWND up_down, HWND buddy);

// The buddy's text for a position: decimal with thousands separators unless left out, or
// hexadecimal for base 16.
std::u16string position_text(int position, int base, bool thousands);

// The position a buddy's text shows; nothing when it is no number of the base.
std::optional<int> parse_position(std::u16string_view text, int base);

}  // namespace win32
