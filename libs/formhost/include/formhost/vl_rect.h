#pragma once

#include <formhost/vl_point.h>
#include <formhost/vl_wapi_server.h>

#include <windows.h>

#include <cstdint>

// A rectangle laid out as the window system's RECT, so window-system calls fill it in place.
// Edges count as inside. Operations that change it work in place.
struct VL_RECT : RECT, VL_WAPI_SERVER {
    VL_RECT() : RECT{0, 0, 0, 0} {}

    static VL_RECT make_ltrb(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    static VL_RECT make_xywh(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    static VL_RECT make_from_points(const VL_POINT& top_left, const VL_POINT& bottom_right);
    static VL_RECT make_from_client_rect(HWND window);
    static VL_RECT make_from_window_rect(HWND window);

    std::int32_t width() const;
    std::int32_t height() const;
    // The rectangle of the same size at the origin.
    VL_RECT size() const;
    VL_POINT top_left() const;
    VL_POINT top_right() const;
    VL_POINT bottom_left() const;
    VL_POINT bottom_right() const;
    VL_POINT center() const;

    bool is_null() const;
    bool is_empty() const;
    bool is_equal(const VL_RECT& other) const;
    bool has_point(std::int32_t x, std::int32_t y) const;
    // x and y relative to the rectangle's top left corner.
    bool inside_bounds(std::int32_t x, std::int32_t y) const;

    void set_null();
    void set_empty();
    void move_at(std::int32_t dx, std::int32_t dy);
    void move_to(std::int32_t x, std::int32_t y);
    void resize_to(std::int32_t dw, std::int32_t dh);
    void resize_at(std::int32_t width, std::int32_t height);
    void inflate(std::int32_t dx, std::int32_t dy);
    void deflate(std::int32_t dx, std::int32_t dy);
    void normalize();
    // The smallest rectangle holding both (union is a keyword, hence the underscore).
    void union_(const VL_RECT& other);
    // All zero when the two do not overlap.
    void intersect(const VL_RECT& other);
    // Into and out of the coordinates of a group whose origin is the point.
    void to_group(const VL_POINT& origin);
    void from_group(const VL_POINT& origin);
    // The least distance from the point to the four edges.
    double distance(const VL_POINT& point) const;
    // Does nothing: rectangles are not cut here.
    void subtract();
};
