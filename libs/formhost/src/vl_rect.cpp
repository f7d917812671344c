/*
 * Does integer arithmetic on rectangles held as four edges: building, testing, moving, resizing
 * and combining them. Width and height are derived from the edges, so an inverted rectangle has
 * negative ones until normalize swaps its edges. Methods that change a rectangle work in place
 * and, apart from normalize and intersect, leave the edges as computed.
 */
#include <formhost/vl_rect.h>

#include <algorithm>
#include <cstddef>

// Window-system calls fill rectangles in place.
static_assert(sizeof(VL_RECT) == sizeof(RECT) && offsetof(VL_RECT, bottom) == offsetof(RECT, bottom));

VL_RECT VL_RECT::make_ltrb(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    VL_RECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

VL_RECT VL_RECT::make_xywh(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return make_ltrb(x, y, x + width, y + height);
}

VL_RECT VL_RECT::make_from_points(const VL_POINT& top_left, const VL_POINT& bottom_right) {
    return make_ltrb(top_left.x, top_left.y, bottom_right.x, bottom_right.y);
}

VL_RECT VL_RECT::make_from_client_rect(HWND window) {
    VL_RECT rect;
    wndf().get_client_rect(window, &rect);
    return rect;
}

VL_RECT VL_RECT::make_from_window_rect(HWND window) {
    VL_RECT rect;
    wndf().get_window_rect(window, &rect);
    return rect;
}

std::int32_t VL_RECT::width() const { return right - left; }

std::int32_t VL_RECT::height() const { return bottom - top; }

VL_RECT VL_RECT::size() const { return make_ltrb(0, 0, width(), height()); }

// The corners and the center pass through VL_POINT::make, so a coordinate must be below 0x8000 to
// come back unchanged.
VL_POINT VL_RECT::top_left() const { return VL_POINT::make(left, top); }

VL_POINT VL_RECT::top_right() const { return VL_POINT::make(right, top); }

VL_POINT VL_RECT::bottom_left() const { return VL_POINT::make(left, bottom); }

VL_POINT VL_RECT::bottom_right() const { return VL_POINT::make(right, bottom); }

// Halves are cut toward zero: edges 10 and 15 give 5 / 2 + 10 = 12.
VL_POINT VL_RECT::center() const { return VL_POINT::make(width() / 2 + left, height() / 2 + top); }

bool VL_RECT::is_null() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

// An inverted rectangle counts as empty too, not just one without area.
bool VL_RECT::is_empty() const { return width() <= 0 || height() <= 0; }

bool VL_RECT::is_equal(const VL_RECT& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

// Both far edges belong to the rectangle: 0 to 10 accepts 10. After set_empty the top left corner
// is still inside.
bool VL_RECT::has_point(std::int32_t x, std::int32_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// Takes x and y relative to the top left corner, so the position of the rectangle plays no part.
bool VL_RECT::inside_bounds(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x <= width() && y <= height();
}

void VL_RECT::set_null() { *this = VL_RECT(); }

void VL_RECT::set_empty() {
    right = left;
    bottom = top;
}

void VL_RECT::move_at(std::int32_t dx, std::int32_t dy) {
    left += dx;
    top += dy;
    right += dx;
    bottom += dy;
}

void VL_RECT::move_to(std::int32_t x, std::int32_t y) { move_at(x - left, y - top); }

// Adds dw and dh to the present size, whereas resize_at sets the size outright.
void VL_RECT::resize_to(std::int32_t dw, std::int32_t dh) {
    right += dw;
    bottom += dh;
}

void VL_RECT::resize_at(std::int32_t width, std::int32_t height) {
    right = left + width;
    bottom = top + height;
}

// Both sides move, so the width grows by twice dx: edges 10 and 20 with dx 3 become 7 and 23.
void VL_RECT::inflate(std::int32_t dx, std::int32_t dy) {
    left -= dx;
    top -= dy;
    right += dx;
    bottom += dy;
}

void VL_RECT::deflate(std::int32_t dx, std::int32_t dy) { inflate(-dx, -dy); }

void VL_RECT::normalize() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

// An empty operand is not skipped: null joined with 10,10,20,20 gives 0,0,20,20.
void VL_RECT::union_(const VL_RECT& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

void VL_RECT::intersect(const VL_RECT& other) {
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
    // Rectangles that only touch have no common area: 0 to 10 and 10 to 20 leave a width of 0,
    // which becomes null.
    if (is_empty()) set_null();
}

void VL_RECT::to_group(const VL_POINT& origin) { move_at(-origin.x, -origin.y); }

void VL_RECT::from_group(const VL_POINT& origin) { move_at(origin.x, origin.y); }

// Measures to the outline, so a point inside gets the distance to a side. The terms are whole
// numbers rounded up on the way: for 5,5 in 0,0,10,10 the corners count as 8 away, 64 - 100² / 400
// is 39, and the result is 7.
double VL_RECT::distance(const VL_POINT& point) const {
    return std::min({point.distance_to_line(top_left(), top_right()),
                     point.distance_to_line(top_right(), bottom_right()),
                     point.distance_to_line(bottom_left(), bottom_right()),
                     point.distance_to_line(top_left(), bottom_left())});
}

void VL_RECT::subtract() {}
