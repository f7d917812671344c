#pragma once

#include <windows.h>

#include <optional>

// How the form base stores a colour: an RGB value, or one of these marks.

// Bit 30: the widget has no colour of its own and shows its parent's.
constexpr COLORREF no_own_colour = 0x40000000;
// Bit 31: the system colour whose index is the value without this bit.
constexpr COLORREF system_colour = 0x80000000;

inline bool has_own_colour(COLORREF colour) { return (colour & no_own_colour) == 0; }

// The RGB value of an own colour, looking a system colour up.
inline COLORREF resolved_colour(COLORREF colour) {
    return (colour & system_colour) != 0 ? GetSysColor(static_cast<int>(colour - system_colour)) : colour;
}

// The RGB value of the colour when it is an own one; none when the parent's shows instead.
inline std::optional<COLORREF> own_colour(COLORREF colour) {
    if (!has_own_colour(colour)) return std::nullopt;
    return resolved_colour(colour);
}
