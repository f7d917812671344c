#pragma once

#include <formhost/math_routines.h>
#include <formhost/vl_wapi_server.h>

#include <windows.h>

#include <cstdint>

// A point laid out as the window system's POINT. Coordinates stored through make and move_at
// are signed 16-bit numbers, as mouse messages carry them.
struct VL_POINT : POINT, VL_WAPI_SERVER {
    VL_POINT() : POINT{0, 0} {}

    static VL_POINT make(std::int32_t x, std::int32_t y);
    // v from 0x8000 on stands for v - 0x10000.
    static std::int32_t short_to_signed(std::int32_t v);

    void move_at(std::int32_t dx, std::int32_t dy);
    bool is_equal(const VL_POINT& other) const;
    // The Euclidean distance rounded up.
    std::int32_t distance(const VL_POINT& other) const;
    // The distance to the segment from p1 to p2, rounded up.
    std::int32_t distance_to_line(const VL_POINT& p1, const VL_POINT& p2) const;
    // In place, between the screen's and the window's client coordinates.
    void screentoclient(HWND window);
    void clienttoscreen(HWND window);

    // The program's one set of mathematics routines.
    static const MathRoutines& math();
};
