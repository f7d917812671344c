#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a .bmp file as a test describes it; every field can be set wrong on purpose.
struct BmpFile {
    std::string type = "BM";
    std::uint32_t header_size = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t image_size = 0;
    std::uint32_t colours_used = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::string pixels;                  // the rows as stored, each padded to 4 bytes
    std::size_t gap = 0;                 // bytes between palette and pixels, which the offset skips

    std::string bytes() const;
};

// A row of 24-bit pixels given as 0xRRGGBB, padded to 4 bytes.
std::string row24(const std::vector<std::uint32_t>& colours);
