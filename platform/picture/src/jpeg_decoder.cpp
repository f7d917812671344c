#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "decoded_image.h"

namespace picture {
namespace {

struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

// The library's default handler ends the process; damaged input must only fail the load.
[[noreturn]] void leave_on_error(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

void stay_quiet(j_common_ptr) {}

// Separate from decode_jpeg so that no object with a destructor lives across setjmp.
bool read_jpeg(jpeg_decompress_struct& info, std::span<const std::uint8_t> bytes, DecodedImage& image) {
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (!acceptable_size(info.image_width, info.image_height)) return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) return false;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // The library's own pool holds the row, so a jump out of a failing read leaks nothing.
    JSAMPARRAY rows = info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
    const JSAMPLE* row = rows[0];
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
        for (int x = 0; x < image.width; ++x) {
            image.pixels[y * image.width + x] =
                static_cast<std::uint32_t>(row[3 * x]) << 16 | row[3 * x + 1] << 8 | row[3 * x + 2];
        }
    }
    jpeg_finish_decompress(&info);
    // The library patches over damage and a missing end with warnings; such a picture is refused.
    return info.err->num_warnings == 0;
}

}  // namespace

std::optional<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave_on_error;
    errors.manager.output_message = stay_quiet;
    auto image = std::make_unique<DecodedImage>();
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    const bool read = read_jpeg(info, bytes, *image);
    jpeg_destroy_decompress(&info);
    if (!read) return std::nullopt;
    return std::move(*image);
}

}  // namespace picture
