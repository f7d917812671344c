#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "device_context.h"
#include "gdi_objects.h"

namespace win32 {

// The ternary raster operation of a ROP code, applied bit by bit to pattern, source and
// destination.
std::uint32_t apply_rop3(std::uint8_t rop3, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination);
constexpr std::uint8_t rop3_of(DWORD rop) { return static_cast<std::uint8_t>(rop >> 16); }
constexpr bool uses_source(std::uint8_t rop3) { return ((rop3 >> 2 ^ rop3) & 0x33) != 0; }
constexpr bool uses_pattern(std::uint8_t rop3) { return ((rop3 >> 4 ^ rop3) & 0x0F) != 0; }

// A brush as it lands on pixels: hatch gaps take the DC's background colour, or stay
// untouched when the background mode is TRANSPARENT.
class Pattern {
public:
    Pattern(const Brush& brush, const DeviceContext& dc);
    // Empty where nothing is drawn.
    std::optional<std::uint32_t> at(int x, int y) const;
    // The one colour of a solid brush; empty for hatched and hollow ones.
    std::optional<std::uint32_t> solid() const;
    bool hollow() const { return hollow_; }

private:
    std::uint32_t colour_;
    std::uint32_t gap_;
    int hatch_;
    bool hollow_;
    bool opaque_gaps_;
};

// The DC's selected brush, falling back to white when it was deleted.
Brush selected_brush(const DeviceContext& dc);
Pen selected_pen(const DeviceContext& dc);

// Fills a logical rectangle through the canvas clip with a pattern and a raster operation.
void fill_rect(const Canvas& canvas, const RECT& rect, const Pattern& pattern, std::uint8_t rop3);
// One pixel in logical coordinates, clipped.
void plot(const Canvas& canvas, int x, int y, std::uint32_t pixel);
void invert_pixel(const Canvas& canvas, int x, int y);

}  // namespace win32
