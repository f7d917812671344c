/*
 * Encodes a pixel buffer as PNG in memory with libpng, then hands the finished bytes to the safe
 * writer. encode_png lays the pixels out as RGB rows, encode_rows drives libpng, and the callbacks
 * collect its output in a string. Failures inside libpng come back by a long jump and leave
 * encode_png as an exception.
 */
#include "png_writer.h"

#include <png.h>

#include <files/safe_file_writer.h>

#include <stdexcept>
#include <vector>

namespace win32 {
namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the string that encode_rows passed to png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// libpng does not allow its error handler to return, so this jumps back to the setjmp in
// encode_rows.
void encoding_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Kept apart from encode_png so that no object with a destructor lives across setjmp.
bool encode_rows(std::string* out, png_bytep* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, encoding_failed, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp answers 0 at first; after an error control comes back here with 1, and both
    // structures are freed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, append_bytes, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string encode_png(const PixelBuffer& buffer) {
    if (buffer.width <= 0 || buffer.height <= 0) throw std::invalid_argument("an empty picture has no PNG");
    std::vector<png_byte> bytes(static_cast<std::size_t>(buffer.width) * buffer.height * 3);
    std::vector<png_bytep> rows(buffer.height);
    for (int y = 0; y < buffer.height; ++y) {
        png_bytep row = bytes.data() + static_cast<std::size_t>(y) * buffer.width * 3;
        // The row pointers refer into bytes, which must not be resized until encoding is done.
        rows[y] = row;
        for (int x = 0; x < buffer.width; ++x) {
            // Reading through at gives the top row first for bottom-up buffers too.
            const std::uint32_t pixel = buffer.at(x, y);
            row[3 * x] = pixel >> 16 & 0xFF;
            row[3 * x + 1] = pixel >> 8 & 0xFF;
            row[3 * x + 2] = pixel & 0xFF;
        }
    }
    std::string encoded;
    if (!encode_rows(&encoded, rows.data(), buffer.width, buffer.height)) throw std::bad_alloc();
    return encoded;
}

// A picture is no record that must outlast a crash of the machine, so its folder is not synced.
void write_png(const PixelBuffer& buffer, const std::string& path) {
    // Encoding comes before the writer is opened, so a failure there never touches the file.
    const std::string encoded = encode_png(buffer);
    files::SafeFileWriter writer(path, files::Durability::data_synced);
    writer.write(encoded.data(), encoded.size());
    writer.commit();
}

}  // namespace win32
