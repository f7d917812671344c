/*
 * Encodes single icon and cursor images and joins them into .ico and .cur files. An image is first
 * built as a complete block of header, colours and mask; the directory writer then needs only its
 * side, its length and two fields that differ between icons and cursors, which the caller supplies
 * through a function.
 */
#include "dib_encoding.h"

namespace resources {
namespace {

// An icon's or cursor's picture is stored at twice its height: the colours, then the mask.
constexpr int colours_and_mask = 2;

// A zero bit hides the screen. A side of 16 gives 16 rows of 4 bytes, 64 in all.
void put_opaque_mask(Bytes& bytes, int side) { bytes.insert(bytes.end(), row_stride(side, 1) * side, 0); }

// The directory of an icon (type 1) or a cursor (type 2), then the images. The two 16-bit fields
// of an entry are the planes and bits of an icon, the hot spot of a cursor.
Bytes image_directory_file(unsigned type, const std::vector<MaskedImage>& images,
                           const std::function<std::pair<unsigned, unsigned>(const MaskedImage&)>& entry_fields) {
    constexpr std::uint32_t directory_size = 6;
    constexpr std::uint32_t entry_size = 16;
    Bytes bytes;
    put16(bytes, 0);
    put16(bytes, type);
    put16(bytes, static_cast<unsigned>(images.size()));
    // The first image follows the directory: with two images it starts at 6 + 32 = 38. Each later
    // offset adds the lengths before it.
    std::uint32_t offset = directory_size + entry_size * static_cast<std::uint32_t>(images.size());
    for (const MaskedImage& image : images) {
        // The field is one byte, so a side of 256 is stored as 0, which the format reads as 256.
        bytes.push_back(static_cast<std::uint8_t>(image.side));
        bytes.push_back(static_cast<std::uint8_t>(image.side));
        bytes.push_back(0);  // colour count: none given
        bytes.push_back(0);
        const auto [first, second] = entry_fields(image);
        put16(bytes, first);
        put16(bytes, second);
        put32(bytes, static_cast<std::uint32_t>(image.dib.size()));
        put32(bytes, offset);
        offset += static_cast<std::uint32_t>(image.dib.size());
    }
    // The images must follow in the order of their entries, or the offsets above point to the
    // wrong ones.
    for (const MaskedImage& image : images) bytes.insert(bytes.end(), image.dib.begin(), image.dib.end());
    return bytes;
}

}  // namespace

MaskedImage indexed_image(const IndexedPicture& picture, const IndexOf& mask_of) {
    // The image is square, so the width serves for both directions and picture.height is not read.
    const int side = picture.width;
    Bytes bytes;
    const std::uint32_t image_size = row_stride(side, picture.bits) * side * colours_and_mask;
    put_info_header(bytes, {side, side * colours_and_mask, picture.bits, image_size, 0, 0});
    // The header gives 0 colours used, which means 2^bits, so a shorter palette would make a
    // reader take pixel bytes for colours.
    put_palette(bytes, picture.palette);
    put_indexed_rows(bytes, side, side, picture.bits, picture.index_of);
    put_indexed_rows(bytes, side, side, 1, mask_of);
    return {side, picture.bits, std::move(bytes)};
}

MaskedImage opaque_image(int side, const ColourOf& colour_of) {
    constexpr int bits = 32;
    Bytes bytes;
    put_info_header(bytes, {side, side * colours_and_mask, bits, 0, 0, 0});
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t colour = colour_of(x, y);
            bytes.push_back(colour & 0xFF);
            bytes.push_back((colour >> 8) & 0xFF);
            bytes.push_back((colour >> 16) & 0xFF);
            // Full alpha, so the pixel is drawn opaque where the alpha channel is used instead of
            // the mask.
            bytes.push_back(0xFF);
        }
    }
    put_opaque_mask(bytes, side);
    return {side, bits, std::move(bytes)};
}

Bytes icon_file(const std::vector<MaskedImage>& images) {
    return image_directory_file(1, images, [](const MaskedImage& image) {
        // One plane and the image's depth, from which a loader can choose among entries of the
        // same size.
        return std::pair<unsigned, unsigned>(1, static_cast<unsigned>(image.bits));
    });
}

Bytes cursor_file(const std::vector<MaskedImage>& images, int hot_x, int hot_y) {
    return image_directory_file(2, images, [&](const MaskedImage&) {
        return std::pair<unsigned, unsigned>(static_cast<unsigned>(hot_x), static_cast<unsigned>(hot_y));
    });
}

}  // namespace resources
