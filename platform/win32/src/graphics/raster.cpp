#include "raster.h"

#include <algorithm>

namespace win32 {

std::uint32_t apply_rop3(std::uint8_t rop3, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) {
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (!(rop3 >> term & 1)) continue;
        result |= (term & 4 ? pattern : ~pattern) & (term & 2 ? source : ~source) &
                  (term & 1 ? destination : ~destination);
    }
    return result & white_pixel;
}

Pattern::Pattern(const Brush& brush, const DeviceContext& dc)
    : colour_(to_pixel(brush.color)),
      gap_(to_pixel(dc.state.background)),
      hatch_(brush.hatch),
      hollow_(brush.hollow),
      opaque_gaps_(dc.state.background_mode == OPAQUE) {}

std::optional<std::uint32_t> Pattern::at(int x, int y) const {
    if (hollow_) return std::nullopt;
    if (hatch_ < 0) return colour_;
    const int column = x & 7;
    const int row = y & 7;
    const bool horizontal = row == 0;
    const bool vertical = column == 0;
    const bool forward = ((column - row) & 7) == 0;
    const bool backward = ((column + row) & 7) == 7;
    bool line = false;
    switch (hatch_) {
        case HS_HORIZONTAL: line = horizontal; break;
        case HS_VERTICAL: line = vertical; break;
        case HS_FDIAGONAL: line = forward; break;
        case HS_BDIAGONAL: line = backward; break;
        case HS_CROSS: line = horizontal || vertical; break;
        default: line = forward || backward; break;
    }
    if (line) return colour_;
    if (opaque_gaps_) return gap_;
    return std::nullopt;
}

Brush selected_brush(const DeviceContext& dc) {
    const Brush* brush = find_kind<Brush>(dc.state.brush);
    return brush ? *brush : Brush{RGB(255, 255, 255)};
}

Pen selected_pen(const DeviceContext& dc) {
    const Pen* pen = find_kind<Pen>(dc.state.pen);
    return pen ? *pen : Pen{};
}

void fill_rect(const Canvas& canvas, const RECT& rect, const Pattern& pattern, std::uint8_t rop3) {
    const RECT area = intersect({rect.left + canvas.origin.x, rect.top + canvas.origin.y, rect.right + canvas.origin.x,
                                 rect.bottom + canvas.origin.y},
                                canvas.clip);
    PixelBuffer& buffer = *canvas.buffer;
    const bool patterned = uses_pattern(rop3);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            std::uint32_t brush = 0;
            if (patterned) {
                const auto colour = pattern.at(x - canvas.origin.x, y - canvas.origin.y);
                if (!colour) continue;
                brush = buffer.monochrome ? nearest_mono(*colour) : *colour;
            }
            buffer.put(x, y, apply_rop3(rop3, brush, 0, buffer.at(x, y)));
        }
    }
}

void plot(const Canvas& canvas, int x, int y, std::uint32_t pixel) {
    x += canvas.origin.x;
    y += canvas.origin.y;
    if (canvas.contains(x, y)) canvas.buffer->put(x, y, pixel);
}

void invert_pixel(const Canvas& canvas, int x, int y) {
    x += canvas.origin.x;
    y += canvas.origin.y;
    if (canvas.contains(x, y)) canvas.buffer->put(x, y, ~canvas.buffer->at(x, y));
}

}  // namespace win32
