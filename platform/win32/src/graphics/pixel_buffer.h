#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "zeroed_allocator.h"

namespace win32 {

// Pixels as BGRX words. A monochrome buffer holds only black and white words, so every
// drawing routine serves both depths; its bits show only where they are read or written.
// A bottom-up buffer keeps its last row first, as the DIB section that owns it is laid out.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    bool bottom_up = false;
    std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>> pixels;

    PixelBuffer() = default;
    // Black pixels are left as the allocation gives them, untouched.
    PixelBuffer(int width, int height, bool monochrome, std::uint32_t fill = 0);

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) * width; }
    const std::uint32_t* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) * width;
    }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    // Writes keep a monochrome buffer black and white.
    void put(int x, int y, std::uint32_t pixel);
};

constexpr std::uint32_t white_pixel = 0xFFFFFF;

// Sides above this are refused before anything is allocated.
constexpr int max_bitmap_side = 16384;
bool acceptable_size(long long width, long long height);

std::uint32_t to_pixel(COLORREF color);
COLORREF to_colorref(std::uint32_t pixel);
// Light colours turn white, dark ones black.
std::uint32_t nearest_mono(std::uint32_t pixel);

}  // namespace win32
