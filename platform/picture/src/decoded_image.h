#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace picture {

// What a decoder makes of a file: BGRX pixels, top row first, and which of them are transparent.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<bool> transparent;  // empty when all are opaque
};

// Sizes past these are refused before anything is allocated.
constexpr long long max_side = 16384;
constexpr long long max_pixels = 64LL * 1024 * 1024;
bool acceptable_size(long long width, long long height);

std::optional<DecodedImage> decode_bmp(std::span<const std::uint8_t> file);
std::optional<DecodedImage> decode_icon(std::span<const std::uint8_t> file);
std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> file);
std::optional<DecodedImage> decode_jpeg(std::span<const std::uint8_t> file);

}  // namespace picture
