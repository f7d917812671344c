/*
 * Turns the text of a key chord, such as "Ctrl+S", into virtual key codes. parse_key_chord cuts
 * modifier names off the front at the plus signs, and what is left must name a single key. Names
 * are looked up in two tables without regard to ASCII case, while letters, digits and function
 * keys are computed. One unknown part makes the whole chord come back empty.
 */
#include "key_names.h"

#include <algorithm>
#include <string>

#include "../ascii_case.h"

namespace win32 {
namespace {

struct KeyName {
    std::string_view name;
    BYTE key;
};

constexpr KeyName modifier_names[] = {{"Ctrl", VK_CONTROL}, {"Control", VK_CONTROL}, {"Alt", VK_MENU},
                                      {"Shift", VK_SHIFT}};

constexpr KeyName key_names[] = {
    {"Tab", VK_TAB},        {"Esc", VK_ESCAPE},      {"Escape", VK_ESCAPE},  {"Enter", VK_RETURN},
    {"Return", VK_RETURN},  {"Space", VK_SPACE},     {"Backspace", VK_BACK}, {"Back", VK_BACK},
    {"Delete", VK_DELETE},  {"Del", VK_DELETE},      {"Insert", VK_INSERT},  {"Ins", VK_INSERT},
    {"Home", VK_HOME},      {"End", VK_END},         {"PageUp", VK_PRIOR},   {"PgUp", VK_PRIOR},
    {"PageDown", VK_NEXT},  {"PgDn", VK_NEXT},       {"Left", VK_LEFT},      {"Right", VK_RIGHT},
    {"Up", VK_UP},          {"Down", VK_DOWN},       {"Break", VK_CANCEL},   {"Pause", VK_PAUSE},
    {"Apps", VK_APPS},      {"Help", VK_HELP},
};

std::optional<BYTE> find_name(std::string_view text, const auto& names) {
    const auto found = std::ranges::find_if(names, [&](const KeyName& each) {
        return equal_ignoring_ascii_case(each.name, text);
    });
    if (found == std::end(names)) return std::nullopt;
    return found->key;
}

std::optional<BYTE> key_named(std::string_view text) {
    if (text.size() == 1) {
        const char c = ascii_upper(text[0]);
        // The virtual key code of a letter or digit is its uppercase ASCII code, so "s" gives
        // 0x53.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<BYTE>(c);
    }
    if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        const std::string digits(text.substr(1));
        // Two digits at most keep std::stoi from overflowing. "F5" gives VK_F1 + 4; "F13" falls
        // through to the table, which does not have it.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
            const int number = std::stoi(digits);
            if (number >= 1 && number <= 12) return static_cast<BYTE>(VK_F1 + number - 1);
        }
    }
    return find_name(text, key_names);
}

}  // namespace

std::optional<KeyChord> parse_key_chord(std::string_view text) {
    KeyChord chord;
    for (;;) {
        // Starting at 1 keeps a leading plus out of the search, so no empty modifier is cut.
        // "Ctrl+" leaves an empty text, which names no key.
        const std::size_t plus = text.find('+', 1);
        if (plus == std::string_view::npos) break;
        const auto modifier = find_name(text.substr(0, plus), modifier_names);
        if (!modifier) return std::nullopt;
        chord.modifiers.push_back(*modifier);
        text.remove_prefix(plus + 1);
    }
    const auto key = key_named(text);
    if (!key) return std::nullopt;
    chord.key = *key;
    return chord;
}

}  // namespace win32
