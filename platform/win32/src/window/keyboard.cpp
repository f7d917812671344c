/*
 * Keeps which virtual keys are down and translates between characters and the keys of a US layout.
 * set_key_down writes one table of 256 flags, which GetKeyState and character_for_key read through
 * key_down. Both directions of translation use the same digit and punctuation tables, so a key
 * chosen for a character gives that character back when Shift is set as asked, except that a line
 * feed returns as a carriage return.
 */
#include "keyboard.h"

#include <array>
#include <string_view>

namespace win32 {
namespace {

std::array<bool, 256>& keys() {
    static std::array<bool, 256> down{};
    return down;
}

struct Punctuation {
    BYTE virtual_key;
    char16_t plain;
    char16_t shifted;
};

constexpr Punctuation punctuation[] = {
    {VK_OEM_3, u'`', u'~'},  {VK_OEM_MINUS, u'-', u'_'}, {VK_OEM_PLUS, u'=', u'+'},  {VK_OEM_4, u'[', u'{'},
    {VK_OEM_6, u']', u'}'},  {VK_OEM_5, u'\\', u'|'},    {VK_OEM_1, u';', u':'},     {VK_OEM_7, u'\'', u'"'},
    {VK_OEM_COMMA, u',', u'<'}, {VK_OEM_PERIOD, u'.', u'>'}, {VK_OEM_2, u'/', u'?'},
};

// Indexed by the digit: Shift+0 gives the first character, Shift+1 the second.
constexpr std::u16string_view shifted_digits = u")!@#$%^&*(";

}  // namespace

// Numbers outside the table count as keys that are up.
bool key_down(int virtual_key) { return virtual_key >= 0 && virtual_key < 256 && keys()[virtual_key]; }

void set_key_down(int virtual_key, bool down) {
    if (virtual_key >= 0 && virtual_key < 256) keys()[virtual_key] = down;
}

std::optional<KeyStroke> key_for_character(char16_t character) {
    // Virtual keys of letters are the capital's code, so 'b' and 'B' are both key 'B' and differ
    // in Shift.
    if (character >= u'a' && character <= u'z') return KeyStroke{static_cast<BYTE>(character - u'a' + 'A'), false};
    if (character >= u'A' && character <= u'Z') return KeyStroke{static_cast<BYTE>(character), true};
    if (character >= u'0' && character <= u'9') return KeyStroke{static_cast<BYTE>(character), false};
    if (const auto digit = shifted_digits.find(character); digit != std::u16string_view::npos) {
        // '@' is at index 2, so it becomes the key '2' with Shift.
        return KeyStroke{static_cast<BYTE>('0' + digit), true};
    }
    switch (character) {
        case u' ': return KeyStroke{VK_SPACE, false};
        case u'\t': return KeyStroke{VK_TAB, false};
        case u'\r':
        case u'\n': return KeyStroke{VK_RETURN, false};
        default: break;
    }
    for (const Punctuation& key : punctuation) {
        if (key.plain == character) return KeyStroke{key.virtual_key, false};
        if (key.shifted == character) return KeyStroke{key.virtual_key, true};
    }
    return std::nullopt;
}

std::optional<char16_t> character_for_key(WPARAM key) {
    const auto virtual_key = LOWORD(key);
    if (virtual_key == VK_PACKET) return static_cast<char16_t>(HIWORD(key));
    const bool shift = key_down(VK_SHIFT);
    const bool control = key_down(VK_CONTROL);
    if (virtual_key >= 'A' && virtual_key <= 'Z') {
        // Ctrl+A makes 1 and Ctrl+Z 26, with or without Shift.
        if (control) return static_cast<char16_t>(virtual_key - 'A' + 1);
        return static_cast<char16_t>(shift ? virtual_key : virtual_key - 'A' + 'a');
    }
    // Ctrl with a key other than a letter makes no character, save for VK_CANCEL, which gives 3 as
    // Ctrl+C does.
    if (control) return virtual_key == VK_CANCEL ? std::optional<char16_t>(3) : std::nullopt;
    if (virtual_key >= '0' && virtual_key <= '9') {
        return shift ? shifted_digits[virtual_key - '0'] : static_cast<char16_t>(virtual_key);
    }
    switch (virtual_key) {
        case VK_SPACE: return u' ';
        case VK_TAB: return u'\t';
        case VK_RETURN: return u'\r';
        case VK_BACK: return u'\b';
        case VK_ESCAPE: return u'\x1b';
        default: break;
    }
    for (const Punctuation& punctuation_key : punctuation) {
        if (punctuation_key.virtual_key == virtual_key) return shift ? punctuation_key.shifted : punctuation_key.plain;
    }
    return std::nullopt;
}

}  // namespace win32

extern "C" SHORT GetKeyState(int virtual_key) {
    // The high bit makes the result negative while the key is down. The low bit, which tells
    // toggled keys, stays 0.
    return win32::key_down(virtual_key) ? static_cast<SHORT>(0x8000) : SHORT{0};
}
