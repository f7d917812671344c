#pragma once

#include <windows.h>

#include <cstdint>

// The platform's packing of bytes, words, coordinates, resource ids and colours into one
// number, and back.
class PlatformMacros {
public:
    BYTE lobyte(WORD value) const { return LOBYTE(value); }
    BYTE hibyte(WORD value) const { return HIBYTE(value); }
    WORD makeword(BYTE low, BYTE high) const { return MAKEWORD(low, high); }
    WORD loword(std::uintptr_t value) const { return LOWORD(value); }
    WORD hiword(std::uintptr_t value) const { return HIWORD(value); }
    LONG makelong(WORD low, WORD high) const { return MAKELONG(low, high); }
    WPARAM makewparam(WORD low, WORD high) const { return MAKEWPARAM(low, high); }
    LPARAM makelparam(WORD low, WORD high) const { return MAKELPARAM(low, high); }
    LRESULT makelresult(WORD low, WORD high) const { return MAKELRESULT(low, high); }
    // Coordinates of mouse messages are signed words.
    int get_x_lparam(LPARAM lparam) const { return GET_X_LPARAM(lparam); }
    int get_y_lparam(LPARAM lparam) const { return GET_Y_LPARAM(lparam); }
    POINTS makepoints(LPARAM lparam) const { return MAKEPOINTS(lparam); }
    POINT pointstopoint(POINTS points) const {
        POINT point;
        POINTSTOPOINT(point, points);
        return point;
    }
    LONG pointtopoints(POINT point) const { return POINTTOPOINTS(point); }
    // An integer id in place of a resource's or a class's name.
    LPWSTR makeintresource(WORD id) const { return MAKEINTRESOURCEW(id); }
    bool is_intresource(LPCWSTR name) const { return IS_INTRESOURCE(name); }
    LPWSTR makeintatom(WORD atom) const { return MAKEINTATOM(atom); }
    COLORREF rgb(BYTE red, BYTE green, BYTE blue) const { return RGB(red, green, blue); }
    BYTE get_r_value(COLORREF colour) const { return GetRValue(colour); }
    BYTE get_g_value(COLORREF colour) const { return GetGValue(colour); }
    BYTE get_b_value(COLORREF colour) const { return GetBValue(colour); }
};
