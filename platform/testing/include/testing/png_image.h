#pragma once

#include <windows.h>

#include <png.h>

#include <cstddef>
#include <string>
#include <vector>

// A PNG file read back as RGB pixels, so tests can check what a snapshot holds; an unreadable
// file gives an image of no size.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;

    COLORREF at(int x, int y) const {
        const png_byte* pixel = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return RGB(pixel[0], pixel[1], pixel[2]);
    }
};

inline Png read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png result;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
    image.format = PNG_FORMAT_RGB;
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) return result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    return result;
}
