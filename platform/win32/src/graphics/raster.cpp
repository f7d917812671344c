#include "raster.h"

#include <algorithm>
#include <cwchar>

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

std::optional<std::uint32_t> Pattern::solid() const {
    if (hollow_ || hatch_ >= 0) return std::nullopt;
    return colour_;
}

Brush selected_brush(const DeviceContext& dc) {
    const Brush* brush = find_kind<Brush>(dc.state.brush);
    return brush ? *brush : Brush{RGB(255, 255, 255)};
}

Pen selected_pen(const DeviceContext& dc) {
    const Pen* pen = find_kind<Pen>(dc.state.pen);
    return pen ? *pen : Pen{};
}

namespace {

// Without a source, a raster operation with a fixed brush maps each destination bit on its own:
// a set bit becomes the bit of `ones`, a clear one the bit of `zeros`.
struct FixedBrushOperation {
    std::uint32_t ones;
    std::uint32_t zeros;

    FixedBrushOperation(std::uint8_t rop3, std::uint32_t brush)
        : ones(apply_rop3(rop3, brush, 0, ~std::uint32_t{0})), zeros(apply_rop3(rop3, brush, 0, 0)) {}

    bool ignores_destination() const { return ones == zeros; }
    std::uint32_t operator()(std::uint32_t destination) const { return (destination & ones) | (~destination & zeros); }
};

// Whole rows at once; the buffer's own rule (black and white, or 24 bits) applies to what lands.
void fill_fixed(PixelBuffer& buffer, const RECT& area, const FixedBrushOperation& operation) {
    const int width = area.right - area.left;
    if (operation.ignores_destination()) {
        const std::uint32_t pixel = buffer.monochrome ? nearest_mono(operation.zeros) : operation.zeros & white_pixel;
        // Pixels are as wide as wchar_t here, so each row goes to the C library's vector fill.
        static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
        for (int y = area.top; y < area.bottom; ++y) {
            std::wmemset(reinterpret_cast<wchar_t*>(buffer.row(y) + area.left), static_cast<wchar_t>(pixel), width);
        }
        return;
    }
    // The depth is settled before the rows, and the operation is copied out of reach of the pixel
    // writes, so the colour loop is one the compiler vectorises.
    const FixedBrushOperation held = operation;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = buffer.row(y) + area.left;
        if (buffer.monochrome) {
            std::transform(row, row + width, row, [held](std::uint32_t pixel) { return nearest_mono(held(pixel)); });
        } else {
            std::transform(row, row + width, row, [held](std::uint32_t pixel) { return held(pixel) & white_pixel; });
        }
    }
}

void fill_patterned(const Canvas& canvas, const RECT& area, const Pattern& pattern, std::uint8_t rop3) {
    PixelBuffer& buffer = *canvas.buffer;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const auto colour = pattern.at(x - canvas.origin.x, y - canvas.origin.y);
            if (!colour) continue;
            const std::uint32_t brush = buffer.monochrome ? nearest_mono(*colour) : *colour;
            buffer.put(x, y, apply_rop3(rop3, brush, 0, buffer.at(x, y)));
        }
    }
}

}  // namespace

// Solid brushes and operations without a brush take whole rows; only hatches go pixel by pixel.
void fill_rect(const Canvas& canvas, const RECT& rect, const Pattern& pattern, std::uint8_t rop3) {
    const RECT area = intersect({rect.left + canvas.origin.x, rect.top + canvas.origin.y, rect.right + canvas.origin.x,
                                 rect.bottom + canvas.origin.y},
                                canvas.clip);
    if (is_empty(area)) return;
    PixelBuffer& buffer = *canvas.buffer;
    if (!uses_pattern(rop3)) {
        fill_fixed(buffer, area, FixedBrushOperation(rop3, 0));
    } else if (const auto colour = pattern.solid()) {
        fill_fixed(buffer, area, FixedBrushOperation(rop3, buffer.monochrome ? nearest_mono(*colour) : *colour));
    } else if (!pattern.hollow()) {
        fill_patterned(canvas, area, pattern, rop3);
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
