#pragma once

#include <windows.h>

#include <optional>

namespace win32 {

bool key_down(int virtual_key);
void set_key_down(int virtual_key, bool down);

struct KeyStroke {
    BYTE virtual_key;
    bool shift;
};

// The key of a US keyboard that types the character; nothing for characters it lacks.
std::optional<KeyStroke> key_for_character(char16_t character);
// The character a key down makes with the modifiers held now; nothing for keys that make none.
std::optional<char16_t> character_for_key(WPARAM key);

}  // namespace win32
