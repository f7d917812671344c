/*
 * Builds tiny picture files in memory for the tests. The bitmap and the icon are put together
 * field by field, sharing the header and pixel helpers, while giflib and libjpeg encode the other
 * two formats. bmp_claiming stops after the headers, so it can promise a size for which no pixels
 * follow, and bmp_2x2 adds the pixels to it.
 */
#include "picture_fixtures.h"

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace picture_test {
namespace {

// Least significant byte first, as these formats store their fields: put32 of 54 gives 36 00 00 00
// in hexadecimal.
void put16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(value & 0xFF);
    bytes.push_back(value >> 8 & 0xFF);
}

void put32(Bytes& bytes, std::uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// The fields add up to the 40 bytes stated first: 16 up to the bit depth, then six zero fields of
// 4. A zero compression field means plain pixels. A negative height keeps its bit pattern through
// the cast and tells a reader that the top row comes first.
void put_info_header(Bytes& bytes, std::int32_t width, std::int32_t height, int bits) {
    put32(bytes, 40);
    put32(bytes, static_cast<std::uint32_t>(width));
    put32(bytes, static_cast<std::uint32_t>(height));
    put16(bytes, 1);
    put16(bytes, bits);
    for (int each = 0; each < 6; ++each) put32(bytes, 0);
}

// Bottom row first: blue, white, then red, green; BGR with each row padded to 4 bytes.
void put_pixels(Bytes& bytes, int bits) {
    const std::uint8_t rows[2][2][3] = {{{255, 0, 0}, {255, 255, 255}}, {{0, 0, 255}, {0, 255, 0}}};
    for (const auto& row : rows) {
        for (const auto& pixel : row) {
            bytes.insert(bytes.end(), pixel, pixel + 3);
            if (bits == 32) bytes.push_back(0);
        }
        // Two pixels of 3 bytes make 6, so 2 more reach a multiple of 4; at 32 bits the 8 bytes
        // need none.
        if (bits == 24) bytes.insert(bytes.end(), {0, 0});
    }
}

struct GifWriter {
    Bytes bytes;
};

// giflib takes any answer other than count as a failed write.
int write_memory(GifFileType* gif, const GifByteType* data, int count) {
    auto& writer = *static_cast<GifWriter*>(gif->UserData);
    writer.bytes.insert(writer.bytes.end(), data, data + count);
    return count;
}

Bytes make_gif(bool with_frame, bool white_transparent) {
    GifWriter writer;
    int error = 0;
    GifFileType* gif = EGifOpen(&writer, write_memory, &error);
    if (!gif) throw std::runtime_error("giflib");
    const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // The graphic control extension that carries transparency belongs to GIF89, so that version is
    // chosen before the header is written.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 2, 2, 2, 0, map);
    if (with_frame) {
        if (white_transparent) {
            GraphicsControlBlock control{};
            // Index 3 is white, the bottom right pixel.
            control.TransparentColor = 3;
            GifByteType block[4];
            const std::size_t length = EGifGCBToExtension(&control, block);
            // The extension applies to the image that follows it, so it has to come before the
            // image descriptor.
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block);
        }
        EGifPutImageDesc(gif, 0, 0, 2, 2, false, nullptr);
        GifPixelType top[] = {0, 1};
        GifPixelType bottom[] = {2, 3};
        EGifPutLine(gif, top, 2);
        EGifPutLine(gif, bottom, 2);
    }
    // Closing writes the end of the file through write_memory, so the bytes are complete only
    // after this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return writer.bytes;
}

}  // namespace

Bytes bmp_claiming(std::int32_t width, std::int32_t height) {
    Bytes bytes{'B', 'M'};
    put32(bytes, 0);
    put32(bytes, 0);
    // The pixels start after the 14-byte file header and the 40-byte information header.
    put32(bytes, 54);
    put_info_header(bytes, width, height, 24);
    return bytes;
}

Bytes bmp_2x2() {
    Bytes bytes = bmp_claiming(2, 2);
    put_pixels(bytes, 24);
    return bytes;
}

Bytes icon_2x2() {
    Bytes bytes;
    put16(bytes, 0);
    put16(bytes, 1);
    put16(bytes, 1);
    bytes.insert(bytes.end(), {2, 2, 0, 0});
    put16(bytes, 1);
    put16(bytes, 32);
    // The image's length: header, four pixels of 4 bytes, and two mask rows of 4 bytes each.
    put32(bytes, 40 + 16 + 8);
    // The image starts after the 6-byte directory header and its single 16-byte entry.
    put32(bytes, 22);
    // An icon states twice its height, because the mask rows count as well.
    put_info_header(bytes, 2, 4, 32);
    put_pixels(bytes, 32);
    // AND mask, bottom row first: only the top right pixel is transparent.
    put32(bytes, 0);
    // 0x40 lands in the row's first byte, where the second bit from the left stands for x = 1.
    put32(bytes, 0x40);
    return bytes;
}

Bytes gif_2x2(bool white_transparent) { return make_gif(true, white_transparent); }

Bytes gif_without_frames() { return make_gif(false, false); }

Bytes jpeg_2x2() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 2;
    info.image_height = 2;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality
    // afterwards adjusts the defaults.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPLE top[] = {255, 0, 0, 0, 255, 0};
    JSAMPLE bottom[] = {0, 0, 255, 255, 255, 255};
    JSAMPROW rows[] = {top, bottom};
    jpeg_write_scanlines(&info, rows, 2);
    jpeg_finish_compress(&info);
    // jpeg_mem_dest allocates the buffer with malloc, and its address and size are final only
    // after jpeg_finish_compress; the caller frees it.
    Bytes bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace picture_test
