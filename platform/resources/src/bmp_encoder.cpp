/*
 * Puts a whole .bmp file together in memory: file header, information header, palette, rows. Sizes
 * are worked out first because the leading header states them.
 */
#include "dib_encoding.h"

namespace resources {

Bytes bmp_file(const IndexedPicture& picture, std::int32_t pixels_per_metre) {
    constexpr std::uint32_t file_header_size = 14;
    const std::uint32_t image_size = row_stride(picture.width, picture.bits) * static_cast<std::uint32_t>(picture.height);
    const auto colours = static_cast<std::uint32_t>(picture.palette.size());
    // With 16 colours this is 14 + 40 + 64 = 118; a 5x3 picture at 4 bits adds 12 bytes of rows.
    const std::uint32_t offset = file_header_size + 40 + 4 * colours;
    Bytes bytes;
    put16(bytes, 0x4D42);  // "BM"
    put32(bytes, offset + image_size);
    put32(bytes, 0);
    put32(bytes, offset);
    put_info_header(bytes, {picture.width, picture.height, picture.bits, image_size, pixels_per_metre, colours});
    put_palette(bytes, picture.palette);
    put_indexed_rows(bytes, picture.width, picture.height, picture.bits, picture.index_of);
    return bytes;
}

}  // namespace resources
