/*
 * Copies rectangles of pixels between DCs, stretched or not, combining source, brush and
 * destination as the raster operation says. Both exports build two rectangles and call blit, which
 * fills when the operation needs no source, copies whole rows for a plain copy of equal size and
 * depth, and otherwise gathers the source and combines it pixel by pixel. Rectangles are in DC
 * coordinates; adding a canvas's origin gives buffer coordinates, in which clips are tested. When
 * both sides share a buffer, the source is read completely before anything is written.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "../exported_call.h"
#include "raster.h"

namespace win32 {
namespace {

// Colour to monochrome: the source background colour is white, the rest black. Monochrome to
// colour: white takes the destination's background colour, black its text colour.
std::uint32_t convert(std::uint32_t pixel, bool from_mono, bool to_mono, const DeviceContext& source,
                      const DeviceContext& destination) {
    if (from_mono == to_mono) return pixel;
    // The match is exact, so a colour merely close to the background turns black.
    if (to_mono) return pixel == to_pixel(source.state.background) ? white_pixel : 0;
    return to_pixel(pixel ? destination.state.background : destination.state.text_color);
}

// Source pixels for each destination pixel, nearest pixel; empty where the source has none.
std::vector<std::optional<std::uint32_t>> gather(HDC dc, HDC source_dc, const RECT& target, const RECT& from) {
    // Nothing here is tested before it is dereferenced: blit must have found both canvases and
    // made sure that both sizes are positive.
    const auto source = canvas_of(source_dc);
    const auto destination = canvas_of(dc);
    const DeviceContext& source_state = *find_dc(source_dc);
    const DeviceContext& destination_state = *find_dc(dc);
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    const int source_width = from.right - from.left;
    const int source_height = from.bottom - from.top;
    std::vector<std::optional<std::uint32_t>> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Scaling rounds down: 4 source rows on 2 target rows use rows 0 and 2, and 2 rows on 4
        // use 0, 0, 1, 1. The product is taken in long long because it can exceed an int.
        const int source_y = from.top + static_cast<int>(static_cast<long long>(y) * source_height / height);
        for (int x = 0; x < width; ++x) {
            const int source_x = from.left + static_cast<int>(static_cast<long long>(x) * source_width / width);
            const int bx = source_x + source->origin.x;
            const int by = source_y + source->origin.y;
            // The entry stays empty here, and blit then leaves the destination pixel as it was.
            if (!source->contains(bx, by)) continue;
            pixels[static_cast<std::size_t>(y) * width + x] =
                convert(source->buffer->at(bx, by), source->buffer->monochrome, destination->buffer->monochrome,
                        source_state, destination_state);
        }
    }
    return pixels;
}

// The span of [0, length) whose pixels land inside both clips, for a run that starts at
// `target` on the destination and at `from` on the source.
std::pair<int, int> common_span(int length, int target, LONG target_low, LONG target_high, int from, LONG from_low,
                                LONG from_high) {
    // With length 10, target -3 in a clip from 0 to 100, and from 5 in a source from 0 to 12,
    // first is max(0, 3, -5) = 3 and last is min(10, 103, 7) = 7, so pixels 3 to 6 are copied.
    const int first = std::max({0, static_cast<int>(target_low) - target, static_cast<int>(from_low) - from});
    const int last = std::min({length, static_cast<int>(target_high) - target, static_cast<int>(from_high) - from});
    // Runs that miss a clip give an empty span, never a negative one; copy_rows uses the
    // difference as a count and a size.
    return {first, std::max(first, last)};
}

// An unstretched copy between buffers of one depth moves whole rows, as the pixels need no
// conversion, pattern or destination.
bool copy_rows(const Canvas& destination, const RECT& target, const Canvas& source, const RECT& from) {
    PixelBuffer& out = *destination.buffer;
    const PixelBuffer& in = *source.buffer;
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    // False means that nothing was drawn and the caller must take the general path.
    if (out.monochrome != in.monochrome || from.right - from.left != width || from.bottom - from.top != height) {
        return false;
    }
    const int left = target.left + destination.origin.x;
    const int top = target.top + destination.origin.y;
    const int source_left = from.left + source.origin.x;
    const int source_top = from.top + source.origin.y;
    // The spans are offsets into the run, so one offset serves source and destination alike.
    const auto [first_x, end_x] = common_span(width, left, destination.clip.left, destination.clip.right, source_left,
                                              source.clip.left, source.clip.right);
    const auto [first_y, end_y] = common_span(height, top, destination.clip.top, destination.clip.bottom, source_top,
                                              source.clip.top, source.clip.bottom);
    const int span = end_x - first_x;
    // Rows are read before any is written, so a copy within one buffer sees the pixels as they were.
    const bool within_one_buffer = &in == &out;
    std::vector<std::uint32_t> held;
    if (within_one_buffer) {
        // Only the visible part is held, packed without gaps: row y starts at (y - first_y) *
        // span.
        held.resize(static_cast<std::size_t>(span) * (end_y - first_y));
        for (int y = first_y; y < end_y; ++y) {
            std::copy_n(in.row(source_top + y) + source_left + first_x, span,
                        held.begin() + static_cast<std::ptrdiff_t>(y - first_y) * span);
        }
    }
    for (int y = first_y; y < end_y; ++y) {
        const std::uint32_t* from_row = within_one_buffer ? held.data() + static_cast<std::ptrdiff_t>(y - first_y) * span
                                                          : in.row(source_top + y) + source_left + first_x;
        std::uint32_t* to_row = out.row(top + y) + left + first_x;
        // The mask drops the byte above the colour, which may hold anything in a DIB section.
        // Monochrome pixels also pass through nearest_mono, so that only its values are stored.
        if (out.monochrome) {
            std::transform(from_row, from_row + span, to_row, [](std::uint32_t pixel) { return nearest_mono(pixel & white_pixel); });
        } else {
            std::transform(from_row, from_row + span, to_row, [](std::uint32_t pixel) { return pixel & white_pixel; });
        }
    }
    return true;
}

bool blit(HDC dc, RECT target, HDC source_dc, RECT from, DWORD rop) {
    const std::uint8_t rop3 = rop3_of(rop);
    const DeviceContext* found = find_dc(dc);
    const auto canvas = canvas_of(dc);
    if (!found || !canvas) return false;
    // Operations such as PATCOPY end here without looking at source_dc, which may then be null.
    if (!uses_source(rop3)) {
        fill_rect(*canvas, target, Pattern(selected_brush(*found), *found), rop3);
        return true;
    }
    if (!canvas_of(source_dc)) return false;
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    // An empty or negative extent draws nothing and still counts as success. The steps below rely
    // on positive sizes.
    if (width <= 0 || height <= 0 || from.right <= from.left || from.bottom <= from.top) return true;
    // Only SRCCOPY may take this path, since copy_rows looks at neither the brush nor the
    // destination's pixels.
    if (rop3 == rop3_of(SRCCOPY) && copy_rows(*canvas, target, *canvas_of(source_dc), from)) return true;
    // Everything is gathered before the first put, so an overlapping copy does not read pixels it
    // has already changed.
    const auto pixels = gather(dc, source_dc, target, from);
    const Pattern pattern(selected_brush(*found), *found);
    PixelBuffer& buffer = *canvas->buffer;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto& source = pixels[static_cast<std::size_t>(y) * width + x];
            const int bx = target.left + x + canvas->origin.x;
            const int by = target.top + y + canvas->origin.y;
            if (!source || !canvas->contains(bx, by)) continue;
            // The pattern is looked up in DC coordinates, not buffer ones, and where it has no
            // pixel 0 is used. On a monochrome buffer the brush is reduced to monochrome before
            // the operation combines it.
            const std::uint32_t brush = uses_pattern(rop3) ? pattern.at(target.left + x, target.top + y).value_or(0) : 0;
            buffer.put(bx, by, apply_rop3(rop3, buffer.monochrome ? nearest_mono(brush) : brush, *source, buffer.at(bx, by)));
        }
    }
    return true;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

// Both rectangles get the same size, so nothing is stretched here.
extern "C" BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop) {
    return exported_call("BitBlt", FALSE, [&] {
        return win32::blit(dc, {x, y, x + width, y + height}, source,
                           {source_x, source_y, source_x + width, source_y + height}, rop)
                   ? TRUE
                   : FALSE;
    });
}

// With equal sizes this does exactly what BitBlt does, including the copy by whole rows.
extern "C" BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                           int source_width, int source_height, DWORD rop) {
    return exported_call("StretchBlt", FALSE, [&] {
        return win32::blit(dc, {x, y, x + width, y + height}, source,
                           {source_x, source_y, source_x + source_width, source_y + source_height}, rop)
                   ? TRUE
                   : FALSE;
    });
}
