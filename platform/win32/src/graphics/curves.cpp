#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../exported_call.h"

// Lines through many points and cubic curves, drawn as the pen draws lines.
namespace win32 {
namespace {

struct Point2 {
    double x, y;
};

Point2 between(Point2 a, Point2 b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

double distance(const POINT& a, const POINT& b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); }

// The curve from p0 to p3 pulled by p1 and p2, as points at most about two pixels apart along
// its control polygon, which is never shorter than the curve. Both ends are exact.
void flatten(const POINT* p, std::vector<POINT>& line) {
    const double reach = distance(p[0], p[1]) + distance(p[1], p[2]) + distance(p[2], p[3]);
    const int steps = std::max(1, static_cast<int>(std::ceil(reach / 2)));
    const Point2 c[] = {{double(p[0].x), double(p[0].y)},
                        {double(p[1].x), double(p[1].y)},
                        {double(p[2].x), double(p[2].y)},
                        {double(p[3].x), double(p[3].y)}};
    for (int step = 1; step < steps; ++step) {
        const double t = double(step) / steps;
        const Point2 a = between(c[0], c[1], t);
        const Point2 b = between(c[1], c[2], t);
        const Point2 d = between(c[2], c[3], t);
        const Point2 at = between(between(a, b, t), between(b, d, t), t);
        line.push_back({static_cast<LONG>(std::lround(at.x)), static_cast<LONG>(std::lround(at.y))});
    }
    line.push_back(p[3]);
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
    return exported_call("PolylineTo", FALSE, [&] {
        if (!points) return FALSE;
        for (DWORD each = 0; each < count; ++each) {
            if (!LineTo(dc, points[each].x, points[each].y)) return FALSE;
        }
        return TRUE;
    });
}

extern "C" BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines) {
    return exported_call("PolyPolyline", FALSE, [&] {
        if (!points || !counts || polylines == 0) return FALSE;
        if (std::any_of(counts, counts + polylines, [](DWORD count) { return count < 2; })) return FALSE;
        for (DWORD each = 0; each < polylines; ++each) {
            if (!Polyline(dc, points, static_cast<int>(counts[each]))) return FALSE;
            points += counts[each];
        }
        return TRUE;
    });
}

extern "C" BOOL PolyBezier(HDC dc, const POINT* points, DWORD count) {
    return exported_call("PolyBezier", FALSE, [&] {
        if (!points || count < 4 || (count - 1) % 3 != 0) return FALSE;
        std::vector<POINT> line{points[0]};
        for (DWORD start = 0; start + 3 < count; start += 3) win32::flatten(points + start, line);
        // Like every line, the curve leaves out its very last pixel.
        return Polyline(dc, line.data(), static_cast<int>(line.size()));
    });
}
