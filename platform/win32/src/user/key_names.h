#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace win32 {

// A key with the modifiers held around it, in the order they were named.
struct KeyChord {
    std::vector<BYTE> modifiers;
    BYTE key = 0;
};

// "Tab", "Esc", "Enter", "F5", "A", "Ctrl+S", "Ctrl+Alt+Shift+Break"; nothing for unknown names.
std::optional<KeyChord> parse_key_chord(std::string_view text);

}  // namespace win32
