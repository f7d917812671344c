#pragma once

#include <windows.h>

#include <cstdint>

// The platform's packing of words, coordinates and colours into one number, and back.
class PlatformMacros {
public:
    WORD loword(std::uintptr_t value) const { return LOWORD(value); }
    WORD hiword(std::uintptr_t value) const { return HIWORD(value); }
    LONG makelong(WORD low, WORD high) const { return MAKELONG(low, high); }
    WPARAM makewparam(WORD low, WORD high) const { return MAKEWPARAM(low, high); }
    LPARAM makelparam(WORD low, WORD high) const { return MAKELPARAM(low, high); }
    // Coordinates of mouse messages are signed words.
    int get_x_lparam(LPARAM lparam) const { return GET_X_LPARAM(lparam); }
    int get_y_lparam(LPARAM lparam) const { return GET_Y_LPARAM(lparam); }
    COLORREF rgb(BYTE red, BYTE green, BYTE blue) const { return RGB(red, green, blue); }
    BYTE get_r_value(COLORREF colour) const { return GetRValue(colour); }
    BYTE get_g_value(COLORREF colour) const { return GetGValue(colour); }
    BYTE get_b_value(COLORREF colour) const { return GetBValue(colour); }
};
