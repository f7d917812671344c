/*
 * Loads a picture file into memory and draws it through GDI, stretched to any rectangle and with
 * its transparent pixels left out. The constructor reads the whole file and passes the bytes to
 * the decoder for the type the caller gives; type_of_file can supply that type from the path, and
 * the content is not consulted there. When reading or decoding fails, the members keep their
 * initial values, and draw and make_bitmap refuse to work while the width or height is zero. Small
 * guard classes own the GDI handles and the DC state, so early returns release them too.
 */
#include "picture/picture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "decoded_image.h"

namespace picture {
namespace {

// Larger files cannot hold a picture within the size limits.
constexpr std::streamoff max_file_size = 512LL * 1024 * 1024;

// Opening at the end lets tellg give the size, so the limit is checked before memory is allocated.
std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    // tellg answers -1 on failure, which must not reach the cast to an unsigned size.
    if (size < 0 || size > max_file_size) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// The -1 that type_of_file gives for an unknown extension ends in the default case and so leads to
// an empty picture.
std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes, int type) {
    switch (type) {
        case bmp_picture: return decode_bmp(bytes);
        case gif_picture: return decode_gif(bytes);
        case jpeg_picture: return decode_jpeg(bytes);
        case icon_picture: return decode_icon(bytes);
        default: return std::nullopt;
    }
}

// Restores what a draw changes in the DC, on every way out.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    ~SavedDc() { RestoreDC(dc_, level_); }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC dc_;
    int level_;
};

// A memory DC holding a bitmap of the given pixels for the time of a draw.
class PixelSource {
public:
    PixelSource(int width, int height, UINT bits, const void* pixels)
        : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmap(width, height, 1, bits, pixels)),
          previous_(SelectObject(dc_, bitmap_)) {}
    // The old bitmap goes back first, because GDI does not delete a bitmap that is still selected
    // into a DC.
    ~PixelSource() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    PixelSource(const PixelSource&) = delete;
    PixelSource& operator=(const PixelSource&) = delete;

    bool ready() const { return dc_ && bitmap_ && previous_; }
    HDC dc() const { return dc_; }

private:
    // Members are initialised in this order, and previous_ needs the other two, so it must stay
    // last.
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// Monochrome rows are padded to 16 bits; a 1 marks a transparent pixel.
std::vector<std::uint8_t> mask_bits(const std::vector<bool>& transparent, int width, int height) {
    // A width of 2 gives 2 bytes a row, a width of 17 gives 4.
    const std::size_t stride = (static_cast<std::size_t>(width) + 15) / 16 * 2;
    std::vector<std::uint8_t> bits(stride * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second byte.
            if (transparent[static_cast<std::size_t>(y) * width + x]) bits[y * stride + x / 8] |= 0x80 >> x % 8;
        }
    }
    return bits;
}

}  // namespace

int type_of_file(std::string_view path) {
    // A dot in a folder name can be the last one; the text after it then contains a separator,
    // matches nothing and gives -1.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return -1;
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char each) { return static_cast<char>(std::tolower(each)); });
    if (extension == "bmp") return bmp_picture;
    if (extension == "gif") return gif_picture;
    if (extension == "jpg" || extension == "jpeg") return jpeg_picture;
    if (extension == "ico") return icon_picture;
    return -1;
}

Picture::Picture(const std::string& path, int type) {
    const auto bytes = read_file(path);
    if (!bytes) return;
    auto image = decode(*bytes, type);
    if (!image) return;
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    transparent_ = std::move(image->transparent);
}

bool Picture::draw(HDC dc, int left, int top, int width, int height) const {
    if (!width_ || !height_) return false;
    // CreateBitmap copies the pixels, so blackening some of them below leaves pixels_ as it is and
    // draw can run again.
    const PixelSource image(width_, height_, 32, pixels_.data());
    if (!image.ready()) return false;
    if (transparent_.empty()) {
        return StretchBlt(dc, left, top, width, height, image.dc(), 0, 0, width_, height_, SRCCOPY) != 0;
    }
    // Mask AND, then the image with black in its transparent pixels OR: the destination shows
    // where the mask is white.
    const auto bits = mask_bits(transparent_, width_, height_);
    const PixelSource mask(width_, height_, 1, bits.data());
    if (!mask.ready()) return false;
    for (std::size_t each = 0; each < transparent_.size(); ++each) {
        // Indexes run row by row from the top: with a width of 2, index 3 is the pixel (1, 1).
        if (transparent_[each]) SetPixel(image.dc(), static_cast<int>(each % width_), static_cast<int>(each / width_), 0);
    }
    const SavedDc saved(dc);
    // A monochrome source takes the destination's text colour for 0 and its background colour for
    // 1, so these two calls make opaque pixels black and transparent ones white. A grey
    // destination pixel 0x808080 under a transparent one stays 0x808080 after AND with white and
    // OR with black; under an opaque red one it becomes 0, then red.
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    return StretchBlt(dc, left, top, width, height, mask.dc(), 0, 0, width_, height_, SRCAND) &&
           StretchBlt(dc, left, top, width, height, image.dc(), 0, 0, width_, height_, SRCPAINT);
}

// Each call makes a new bitmap that the caller must delete. Transparency is not applied to it.
HBITMAP Picture::make_bitmap() const {
    if (!width_ || !height_) return nullptr;
    return CreateBitmap(width_, height_, 1, 32, pixels_.data());
}

}  // namespace picture
