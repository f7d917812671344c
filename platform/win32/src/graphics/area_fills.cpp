#include <vector>

#include "../exported_call.h"
#include "raster.h"

// Areas changed as a whole: a rectangle inverted, and a region found from a point and filled.
namespace win32 {
namespace {

constexpr std::uint8_t dstinvert = rop3_of(DSTINVERT);

// The byte above the colour may hold anything a DIB section's owner wrote there.
bool is_border(const PixelBuffer& buffer, int x, int y, std::uint32_t border) {
    return (buffer.at(x, y) & white_pixel) == border;
}

// The buffer points of the clip reached from the start, four ways, without meeting the border.
std::vector<POINT> region_from(const Canvas& canvas, POINT start, std::uint32_t border) {
    const RECT& clip = canvas.clip;
    const int width = clip.right - clip.left;
    std::vector<bool> seen(static_cast<std::size_t>(width) * (clip.bottom - clip.top));
    const auto visit = [&](int x, int y) -> bool {
        if (!canvas.contains(x, y) || is_border(*canvas.buffer, x, y, border)) return false;
        auto&& mark = seen[static_cast<std::size_t>(y - clip.top) * width + (x - clip.left)];
        if (mark) return false;
        mark = true;
        return true;
    };
    std::vector<POINT> region;
    std::vector<POINT> pending;
    if (visit(start.x, start.y)) pending.push_back(start);
    while (!pending.empty()) {
        const POINT at = pending.back();
        pending.pop_back();
        region.push_back(at);
        for (const POINT next : {POINT{at.x + 1, at.y}, POINT{at.x - 1, at.y}, POINT{at.x, at.y + 1}, POINT{at.x, at.y - 1}}) {
            if (visit(next.x, next.y)) pending.push_back(next);
        }
    }
    return region;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" BOOL InvertRect(HDC dc, const RECT* rect) {
    return exported_call("InvertRect", FALSE, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas || !rect) return FALSE;
        win32::fill_rect(*canvas, *rect, win32::Pattern(win32::Brush{}, *found), win32::dstinvert);
        return TRUE;
    });
}

// The whole region is found before any pixel changes, so the brush's own colour never stops it.
extern "C" BOOL FloodFill(HDC dc, int x, int y, COLORREF border) {
    return exported_call("FloodFill", FALSE, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        const auto canvas = win32::canvas_of(dc);
        if (!found || !canvas) return FALSE;
        win32::PixelBuffer& buffer = *canvas->buffer;
        const std::uint32_t border_pixel =
            buffer.monochrome ? win32::nearest_mono(win32::to_pixel(border)) : win32::to_pixel(border);
        const POINT start{x + canvas->origin.x, y + canvas->origin.y};
        const std::vector<POINT> region = win32::region_from(*canvas, start, border_pixel);
        if (region.empty()) return FALSE;
        const win32::Pattern brush(win32::selected_brush(*found), *found);
        for (const POINT at : region) {
            if (const auto colour = brush.at(at.x - canvas->origin.x, at.y - canvas->origin.y))
                buffer.put(at.x, at.y, *colour);
        }
        return TRUE;
    });
}
