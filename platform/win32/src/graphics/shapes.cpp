#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "../exported_call.h"
#include "mix_mode.h"
#include "raster.h"

// Filled and outlined shapes. A shape covers the pixels whose centres lie inside its bounding
// box (right and bottom edges outside); its frame is the pen's width wide inside that outline,
// as Rectangle draws it, and the brush fills what the frame leaves. Frames and insides meet the
// destination in the DC's mix mode.
namespace win32 {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;

RECT normalized(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// A box whose corners are quarters of an ellipse with radii rx and ry; an ellipse is a box
// whose radii are half its sides.
struct RoundedBox {
    double left, top, right, bottom, rx, ry;

    bool holds(int x, int y) const {
        const double px = x + 0.5;
        const double py = y + 0.5;
        if (px < left || px > right || py < top || py > bottom) return false;
        const double dx = std::max({0.0, left + rx - px, px - (right - rx)});
        const double dy = std::max({0.0, top + ry - py, py - (bottom - ry)});
        if (dx <= 0 || dy <= 0) return true;
        return (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1;
    }

    RoundedBox inset(double by) const {
        return {left + by, top + by, right - by, bottom - by, std::max(0.0, rx - by), std::max(0.0, ry - by)};
    }
};

RoundedBox ellipse_box(const RECT& bounds) {
    return {double(bounds.left), double(bounds.top), double(bounds.right), double(bounds.bottom),
            (bounds.right - bounds.left) / 2.0, (bounds.bottom - bounds.top) / 2.0};
}

enum class Part { none, frame, inside };

// What one shape call draws with: the DC, where it lands, its pen and its brush.
struct ShapeDrawing {
    DeviceContext& dc;
    HDC handle;
    Canvas canvas;
    Pen pen;
    Pattern brush;

    int frame_width() const { return pen.style == PS_NULL ? 0 : pen.width; }

    void paint_run(Part part, int y, int from, int to) const {
        const RECT run{from, y, to, y + 1};
        if (part == Part::frame) mix_fill(canvas, dc, run, Pattern(Brush{pen.color}, dc));
        if (part == Part::inside) mix_fill(canvas, dc, run, brush);
    }

    // Paints the bounds row by row in runs of the same part.
    void paint(const RECT& bounds, const std::function<Part(int, int)>& part_at) const {
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            int start = bounds.left;
            Part run = Part::none;
            for (int x = bounds.left; x <= bounds.right; ++x) {
                const Part part = x < bounds.right ? part_at(x, y) : Part::none;
                if (part == run) continue;
                paint_run(run, y, start, x);
                run = part;
                start = x;
            }
        }
    }

    // The pixels of the outer box that `within` admits: the frame ring, and the inside when
    // the shape is filled.
    void paint_box(const RECT& bounds, const RoundedBox& outer, bool filled,
                   const std::function<bool(int, int)>& within) const {
        const RoundedBox inner = outer.inset(frame_width());
        paint(bounds, [&](int x, int y) {
            if (!outer.holds(x, y) || !within(x, y)) return Part::none;
            if (!inner.holds(x, y)) return Part::frame;
            return filled ? Part::inside : Part::none;
        });
    }

    // A line with the pen, leaving the current position as it was.
    void line(POINT from, POINT to) const {
        const POINT kept = dc.state.position;
        dc.state.position = from;
        LineTo(handle, to.x, to.y);
        dc.state.position = kept;
    }
};

std::optional<ShapeDrawing> drawing_on(HDC dc) {
    DeviceContext* found = find_dc(dc);
    const auto canvas = canvas_of(dc);
    if (!found || !canvas) return std::nullopt;
    return ShapeDrawing{*found, dc, *canvas, selected_pen(*found), Pattern(selected_brush(*found), *found)};
}

// The screen angle of a point seen from the centre, counterclockwise from the right.
double angle_of(double x, double y, double cx, double cy) { return std::atan2(cy - y, x - cx); }

double turn_between(double from, double to) {
    const double turn = std::fmod(to - from, full_turn);
    return turn < 0 ? turn + full_turn : turn;
}

// Where the ray from the ellipse's centre at the angle meets the ellipse.
POINT on_ellipse(const RoundedBox& ellipse, double angle) {
    const double cx = (ellipse.left + ellipse.right) / 2;
    const double cy = (ellipse.top + ellipse.bottom) / 2;
    const double dx = std::cos(angle);
    const double dy = -std::sin(angle);
    const double a = std::max(ellipse.rx, 0.5);
    const double b = std::max(ellipse.ry, 0.5);
    const double reach = 1 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    return {static_cast<LONG>(std::lround(cx + reach * dx)), static_cast<LONG>(std::lround(cy + reach * dy))};
}

// The part of an ellipse swept counterclockwise from the radial through the start point to
// the radial through the end point; the same radial twice sweeps the whole ellipse.
struct Sweep {
    double cx, cy, start, turn;
    POINT start_point, end_point, middle_point;

    Sweep(const RoundedBox& ellipse, POINT start_at, POINT end_at)
        : cx((ellipse.left + ellipse.right) / 2), cy((ellipse.top + ellipse.bottom) / 2) {
        start = angle_of(start_at.x, start_at.y, cx, cy);
        const double end = angle_of(end_at.x, end_at.y, cx, cy);
        turn = turn_between(start, end);
        if (turn == 0) turn = full_turn;
        start_point = on_ellipse(ellipse, start);
        end_point = on_ellipse(ellipse, end);
        middle_point = on_ellipse(ellipse, start + turn / 2);
    }

    bool holds(int x, int y) const { return turn_between(start, angle_of(x + 0.5, y + 0.5, cx, cy)) <= turn; }

    // Whether the pixel lies on the arc's side of the chord between the arc's ends.
    bool beside_arc(int x, int y) const {
        if (turn == full_turn) return true;
        const auto side = [&](double px, double py) {
            return (end_point.x - start_point.x) * (py - start_point.y) -
                   (end_point.y - start_point.y) * (px - start_point.x);
        };
        const double arc_side = side(middle_point.x, middle_point.y);
        const double here = side(x + 0.5, y + 0.5);
        return here == 0 || (here > 0) == (arc_side > 0);
    }
};

// Pixel rows whose centres lie inside the polygon. Each edge crossing a row turns the winding
// up or down by one: the alternate rule fills where the count of crossings to the left is odd,
// the winding rule wherever the turns do not cancel out.
void fill_polygon(const ShapeDrawing& shape, const POINT* points, int count) {
    LONG top = points[0].y;
    LONG bottom = points[0].y;
    for (int each = 1; each < count; ++each) {
        top = std::min(top, points[each].y);
        bottom = std::max(bottom, points[each].y);
    }
    const bool winding = shape.dc.state.poly_fill_mode == WINDING;
    struct Crossing {
        double x;
        int turn;
    };
    std::vector<Crossing> crossings;
    for (LONG y = top; y < bottom; ++y) {
        const double row = y + 0.5;
        crossings.clear();
        for (int each = 0; each < count; ++each) {
            const POINT& a = points[each];
            const POINT& b = points[(each + 1) % count];
            if ((a.y <= row) == (b.y <= row)) continue;
            crossings.push_back({a.x + (row - a.y) * (b.x - a.x) / double(b.y - a.y), b.y > a.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int wound = 0;
        for (std::size_t each = 0; each + 1 < crossings.size(); ++each) {
            wound += winding ? crossings[each].turn : 1;
            if (winding ? wound == 0 : wound % 2 == 0) continue;
            const int from = static_cast<int>(std::ceil(crossings[each].x - 0.5));
            const int to = static_cast<int>(std::ceil(crossings[each + 1].x - 0.5));
            if (from < to) shape.paint_run(Part::inside, y, from, to);
        }
    }
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return exported_call("Ellipse", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape) return FALSE;
        const RECT bounds = win32::normalized(left, top, right, bottom);
        shape->paint_box(bounds, win32::ellipse_box(bounds), true, [](int, int) { return true; });
        return TRUE;
    });
}

extern "C" BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    return exported_call("RoundRect", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape) return FALSE;
        const RECT bounds = win32::normalized(left, top, right, bottom);
        const double rx = std::min<double>(std::abs(width), bounds.right - bounds.left) / 2;
        const double ry = std::min<double>(std::abs(height), bounds.bottom - bounds.top) / 2;
        const win32::RoundedBox box{double(bounds.left), double(bounds.top), double(bounds.right),
                                    double(bounds.bottom), rx, ry};
        shape->paint_box(bounds, box, true, [](int, int) { return true; });
        return TRUE;
    });
}

extern "C" BOOL Arc(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                    int end_y) {
    return exported_call("Arc", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape) return FALSE;
        const RECT bounds = win32::normalized(left, top, right, bottom);
        const win32::RoundedBox ellipse = win32::ellipse_box(bounds);
        const win32::Sweep sweep(ellipse, {start_x, start_y}, {end_x, end_y});
        shape->paint_box(bounds, ellipse, false, [&](int x, int y) { return sweep.holds(x, y); });
        return TRUE;
    });
}

extern "C" BOOL Pie(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                    int end_y) {
    return exported_call("Pie", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape) return FALSE;
        const RECT bounds = win32::normalized(left, top, right, bottom);
        const win32::RoundedBox ellipse = win32::ellipse_box(bounds);
        const win32::Sweep sweep(ellipse, {start_x, start_y}, {end_x, end_y});
        shape->paint_box(bounds, ellipse, true, [&](int x, int y) { return sweep.holds(x, y); });
        const POINT centre{static_cast<LONG>(sweep.cx), static_cast<LONG>(sweep.cy)};
        if (sweep.turn < win32::full_turn) {
            shape->line(centre, sweep.start_point);
            shape->line(centre, sweep.end_point);
        }
        return TRUE;
    });
}

extern "C" BOOL Chord(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                      int end_y) {
    return exported_call("Chord", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape) return FALSE;
        const RECT bounds = win32::normalized(left, top, right, bottom);
        const win32::RoundedBox ellipse = win32::ellipse_box(bounds);
        const win32::Sweep sweep(ellipse, {start_x, start_y}, {end_x, end_y});
        shape->paint_box(bounds, ellipse, true, [&](int x, int y) { return sweep.beside_arc(x, y); });
        if (sweep.turn < win32::full_turn) shape->line(sweep.start_point, sweep.end_point);
        return TRUE;
    });
}

// The edges join the last point back to the first.
extern "C" BOOL Polygon(HDC dc, const POINT* points, int count) {
    return exported_call("Polygon", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape || !points || count < 2) return FALSE;
        win32::fill_polygon(*shape, points, count);
        for (int each = 0; each < count; ++each) shape->line(points[each], points[(each + 1) % count]);
        return TRUE;
    });
}

// Lines from each point to the next, the last point left out; the current position stays.
extern "C" BOOL Polyline(HDC dc, const POINT* points, int count) {
    return exported_call("Polyline", FALSE, [&] {
        const auto shape = win32::drawing_on(dc);
        if (!shape || !points || count < 2) return FALSE;
        for (int each = 0; each + 1 < count; ++each) shape->line(points[each], points[each + 1]);
        return TRUE;
    });
}
