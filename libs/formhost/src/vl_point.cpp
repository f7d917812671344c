#include <formhost/vl_point.h>

#include <cstddef>

// Window-system calls convert points in place.
static_assert(sizeof(VL_POINT) == sizeof(POINT) && offsetof(VL_POINT, y) == offsetof(POINT, y));

namespace {

// The least r with r * r >= n, for n >= 0; the square root in double is only the first guess.
template <typename Wide>
Wide root_rounded_up(Wide n) {
    if (n <= 0) return 0;
    auto root = static_cast<Wide>(VL_POINT::math().sqrt(static_cast<double>(n)));
    while (root * root > n) --root;
    while (root * root < n) ++root;
    return root;
}

// 16-bit coordinates give squares near 2^33 and their products near 2^67: wider than 64 bits.
using Wide = __int128;

Wide squared(std::int64_t value) { return static_cast<Wide>(value) * value; }

}  // namespace

VL_POINT VL_POINT::make(std::int32_t x, std::int32_t y) {
    VL_POINT point;
    point.x = short_to_signed(x);
    point.y = short_to_signed(y);
    return point;
}

std::int32_t VL_POINT::short_to_signed(std::int32_t v) { return v < 0x8000 ? v : v - 0x10000; }

void VL_POINT::move_at(std::int32_t dx, std::int32_t dy) {
    x = short_to_signed(x + dx);
    y = short_to_signed(y + dy);
}

bool VL_POINT::is_equal(const VL_POINT& other) const { return x == other.x && y == other.y; }

std::int32_t VL_POINT::distance(const VL_POINT& other) const {
    const std::int64_t dx = static_cast<std::int64_t>(x) - other.x;
    const std::int64_t dy = static_cast<std::int64_t>(y) - other.y;
    return static_cast<std::int32_t>(root_rounded_up(squared(dx) + squared(dy)));
}

std::int32_t VL_POINT::distance_to_line(const VL_POINT& p1, const VL_POINT& p2) const {
    if (p1.is_equal(p2)) return distance(p1);
    const Wide a2 = squared(p1.distance(p2));
    const std::int32_t b = distance(p1);
    const std::int32_t c = distance(p2);
    const Wide b2 = squared(b);
    const Wide c2 = squared(c);
    // Beyond an end of the segment, that end is nearest.
    if (b2 > a2 + c2) return c;
    if (c2 > a2 + b2) return b;
    // The height of the triangle over the segment: b² - t² / 4a², with t = b² - c² + a².
    const Wide t = b2 - c2 + a2;
    const Wide denominator = 4 * a2;
    const Wide numerator = denominator * b2 - t * t;
    if (numerator <= 0) return 0;
    const Wide quotient = (numerator + denominator - 1) / denominator;
    return static_cast<std::int32_t>(root_rounded_up(quotient));
}

void VL_POINT::screentoclient(HWND window) { coorf().screen_to_client(window, this); }

void VL_POINT::clienttoscreen(HWND window) { coorf().client_to_screen(window, this); }

const MathRoutines& VL_POINT::math() {
    static const MathRoutines routines;
    return routines;
}
