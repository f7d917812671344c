/*
 * Decodes the bytes of bitmap and icon files into pixel buffers. Both readers check the leading
 * fields, let checked_layout validate the header and palette, confirm with fits that the pixel
 * data lies inside the file, and only then call decode_dib. An icon file adds a directory to
 * choose from and a second decode for the mask. Input that fails a check gives nullopt.
 */
#include "image_files.h"

#include <cstdlib>
#include <cstring>

#include "dib_format.h"

namespace win32 {
namespace {

// Does no bounds check, so the caller must have made sure that four bytes exist. Copying avoids an
// unaligned read.
std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

// The header, its palette and stride x rows of pixels must all lie inside the bytes.
std::optional<DibLayout> checked_layout(std::span<const std::uint8_t> bytes, std::size_t header_at, bool icon,
                                        std::size_t& palette_end) {
    if (bytes.size() < header_at + sizeof(BITMAPINFOHEADER)) return std::nullopt;
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes.data() + header_at, sizeof header);
    // A header may be longer than BITMAPINFOHEADER but must end inside the file. The subtraction
    // can't wrap, because the size test above came first.
    if (header.biSize < sizeof header || header.biSize > bytes.size() - header_at) return std::nullopt;
    // An icon's header counts image and mask rows together, so 64 means an image of 32.
    if (icon) header.biHeight /= 2;
    // Up to 8 bits per pixel there is a palette, full-sized unless biClrUsed names a smaller one.
    // At 4 bits, biClrUsed 10 gives 10 entries, and 0 or 20 gives 16.
    const std::size_t colours = header.biBitCount <= 8 ? (header.biClrUsed && header.biClrUsed < (1u << header.biBitCount)
                                                                ? header.biClrUsed
                                                                : 1u << header.biBitCount)
                                                       : 0;
    palette_end = header_at + header.biSize + 4 * colours;
    if (header.biBitCount > 32 || palette_end > bytes.size()) return std::nullopt;
    // Rebuilds the header in its short form with the palette directly behind it. Otherwise the
    // extra fields of a longer header would be taken for colours.
    std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 4 * colours);
    std::memcpy(info.data(), &header, sizeof header);
    reinterpret_cast<BITMAPINFOHEADER*>(info.data())->biSize = sizeof header;
    std::memcpy(info.data() + sizeof header, bytes.data() + header_at + header.biSize, 4 * colours);
    return dib_layout(*reinterpret_cast<const BITMAPINFO*>(info.data()), true);
}

// Subtracts instead of adding at and count, since a large sum could wrap around and pass.
bool fits(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    return at <= bytes.size() && count <= bytes.size() - at;
}

}  // namespace

std::optional<PixelBuffer> read_bmp_file(std::span<const std::uint8_t> file) {
    if (file.size() < 14 || read16(file, 0) != 0x4D42) return std::nullopt;
    std::size_t palette_end = 0;
    const auto layout = checked_layout(file, 14, false, palette_end);
    if (!layout) return std::nullopt;
    // An offset of zero means that the pixels follow the palette directly.
    const std::size_t offset = read32(file, 10) ? read32(file, 10) : palette_end;
    if (!fits(file, offset, layout->stride * layout->height)) return std::nullopt;
    PixelBuffer buffer(layout->width, layout->height, false);
    decode_dib(*layout, file.data() + offset, 0, layout->height, buffer);
    return buffer;
}

std::optional<Icon> read_icon_file(std::span<const std::uint8_t> file, int width, int height, IconFileType type) {
    if (file.size() < 6 || read16(file, 0) != 0 || read16(file, 2) != static_cast<std::uint16_t>(type)) {
        return std::nullopt;
    }
    const std::size_t count = read16(file, 4);
    if (count == 0 || !fits(file, 6, count * 16)) return std::nullopt;
    std::size_t best = 0;
    // Minus one marks that no entry has been measured yet.
    long best_distance = -1;
    for (std::size_t each = 0; each < count; ++each) {
        const std::size_t entry = 6 + each * 16;
        // The size is stored in one byte, where 0 stands for 256.
        const int entry_width = file[entry] ? file[entry] : 256;
        const int entry_height = file[entry + 1] ? file[entry + 1] : 256;
        const long distance = std::labs(entry_width - width) + std::labs(entry_height - height);
        // The strict comparison keeps the earlier entry on a tie: asked for 32 by 32, sizes 16 and
        // 48 both differ by 32 in total, and whichever is listed first wins.
        if (best_distance < 0 || distance < best_distance) {
            best = read32(file, entry + 12);
            best_distance = distance;
        }
    }
    std::size_t palette_end = 0;
    const auto layout = checked_layout(file, best, true, palette_end);
    if (!layout || layout->top_down) return std::nullopt;
    // Mask rows hold one bit per pixel, padded to four bytes: width 48 gives (48 + 31) / 32 * 4 =
    // 8.
    const std::size_t mask_stride = (static_cast<std::size_t>(layout->width) + 31) / 32 * 4;
    const std::size_t pixels_size = layout->stride * layout->height;
    if (!fits(file, palette_end, pixels_size + mask_stride * layout->height)) return std::nullopt;
    Icon icon{PixelBuffer(layout->width, layout->height, false), PixelBuffer(layout->width, layout->height, true)};
    decode_dib(*layout, file.data() + palette_end, 0, layout->height, icon.image);
    // The mask has no header of its own, so its layout is made here. It starts right after the
    // image pixels, and set bits become white.
    DibLayout mask_layout{layout->width, layout->height, false, 1, mask_stride, {0, white_pixel}};
    decode_dib(mask_layout, file.data() + palette_end + pixels_size, 0, layout->height, icon.mask);
    return icon;
}

}  // namespace win32
