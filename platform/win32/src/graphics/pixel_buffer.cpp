/*
 * Creates pixel buffers within the size limits, converts between COLORREF and buffer words, and
 * reduces colours to black or white for monochrome buffers.
 */
#include "pixel_buffer.h"

#include <algorithm>
#include <stdexcept>

namespace win32 {

PixelBuffer::PixelBuffer(int width, int height, bool monochrome, std::uint32_t fill)
    : width(width), height(height), monochrome(monochrome) {
    if (!acceptable_size(width, height)) throw std::length_error("bitmap too large");
    pixels.resize(static_cast<std::size_t>(width) * height);
    if (const std::uint32_t pixel = monochrome ? nearest_mono(fill) : fill) std::ranges::fill(pixels, pixel);
}

void PixelBuffer::put(int x, int y, std::uint32_t pixel) { row(y)[x] = monochrome ? nearest_mono(pixel) : pixel & white_pixel; }

bool acceptable_size(long long width, long long height) {
    // The sides are checked before they are multiplied, which keeps the product small. 8192 by
    // 8192 just fits the area limit; 16384 by 16384 does not.
    return width >= 0 && height >= 0 && width <= max_bitmap_side && height <= max_bitmap_side &&
           width * height <= 64LL * 1024 * 1024;
}

std::uint32_t to_pixel(COLORREF color) {
    // Swaps the red and blue bytes, 0x030201 becoming 0x010203. Swapping twice restores the value,
    // so to_colorref uses it as well.
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

COLORREF to_colorref(std::uint32_t pixel) { return to_pixel(pixel); }

std::uint32_t nearest_mono(std::uint32_t pixel) {
    const unsigned sum = (pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF);
    return sum >= 3 * 128 ? white_pixel : 0;
}

}  // namespace win32
