#pragma once

#include <cstdint>

#include "resources/image_encoders.h"
#include "resources/little_endian.h"

// The pieces every device-independent picture shares: the 40-byte information header, the
// palette and the rows, bottom row first, each padded to 4 bytes.
namespace resources {

std::uint32_t row_stride(int width, int bits);

struct InfoHeader {
    int width;
    int height;
    int bits;
    std::uint32_t image_size;
    std::int32_t pixels_per_metre;
    std::uint32_t colours_used;
};
void put_info_header(Bytes& bytes, const InfoHeader& header);

void put_palette(Bytes& bytes, std::span<const std::uint32_t> palette);
void put_indexed_rows(Bytes& bytes, int width, int height, int bits, const IndexOf& index_of);

}  // namespace resources
