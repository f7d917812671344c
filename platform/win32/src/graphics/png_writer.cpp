#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace win32 {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void write_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Kept apart from write_png so that no object with a destructor lives across setjmp.
bool write_rows(std::FILE* file, png_bytep* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, write_failed, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(const PixelBuffer& buffer, const std::string& path) {
    if (buffer.width <= 0 || buffer.height <= 0) return false;
    std::vector<png_byte> bytes(static_cast<std::size_t>(buffer.width) * buffer.height * 3);
    std::vector<png_bytep> rows(buffer.height);
    for (int y = 0; y < buffer.height; ++y) {
        png_bytep row = bytes.data() + static_cast<std::size_t>(y) * buffer.width * 3;
        rows[y] = row;
        for (int x = 0; x < buffer.width; ++x) {
            const std::uint32_t pixel = buffer.at(x, y);
            row[3 * x] = pixel >> 16 & 0xFF;
            row[3 * x + 1] = pixel >> 8 & 0xFF;
            row[3 * x + 2] = pixel & 0xFF;
        }
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = write_rows(file.get(), rows.data(), buffer.width, buffer.height);
    return written && std::fflush(file.get()) == 0;
}

}  // namespace win32
