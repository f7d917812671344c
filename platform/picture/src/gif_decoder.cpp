/*
 * Decodes the first frame of a GIF held in memory through giflib. decode_gif walks the records in
 * file order, and extensions before the frame may set the transparent index that read_frame then
 * applies. The frame is placed on a canvas of the logical screen's size, or of its own size when
 * the screen's is not acceptable. A library error at any step gives nullopt.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "decoded_image.h"

namespace picture {
namespace {

// The read position giflib advances through read_memory; it must outlive the GIF handle, which
// keeps a pointer to it.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

int read_memory(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto& source = *static_cast<MemorySource*>(gif->UserData);
    // Limits the request to the bytes left, so at never passes the end. A short count tells the
    // library that the data ran out.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), source.bytes.size() - source.at);
    std::memcpy(buffer, source.bytes.data() + source.at, count);
    source.at += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The transparent colour index of the graphics control extension before the frame, or -1.
bool read_extension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    // block[0] is the length of the data that starts at block + 1. A control block without
    // transparency sets the index to -1, replacing an earlier one.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control{};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
    }
    // The remaining sub-blocks must be consumed, or the next record would be read from the middle
    // of this extension.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    }
    return true;
}

std::optional<DecodedImage> read_frame(GifFileType* gif, int transparent) {
    if (DGifGetImageDesc(gif) != GIF_OK) return std::nullopt;
    const GifImageDesc& frame = gif->Image;
    // The frame's own colour table takes precedence over the shared one.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || !acceptable_size(frame.Width, frame.Height)) return std::nullopt;
    const bool screen_fits = acceptable_size(gif->SWidth, gif->SHeight);
    DecodedImage image;
    image.width = screen_fits ? gif->SWidth : frame.Width;
    image.height = screen_fits ? gif->SHeight : frame.Height;
    const int left = screen_fits ? frame.Left : 0;
    const int top = screen_fits ? frame.Top : 0;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    image.pixels.assign(count, 0);
    // The canvas starts transparent, so parts the frame does not cover stay that way.
    image.transparent.assign(count, true);

    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    std::vector<int> order;
    if (frame.Interlace) {
        // Interlaced rows arrive in four passes: for height 10 the order is 0, 8, then 4, then 2,
        // 6, then 1, 3, 5, 7, 9.
        for (const auto& [start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
            for (int row = start; row < frame.Height; row += step) order.push_back(row);
        }
    } else {
        for (int row = 0; row < frame.Height; ++row) order.push_back(row);
    }
    for (const int row : order) {
        // Lines are decoded in sequence, so even a row that falls outside the canvas must be read
        // before it is skipped.
        if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) return std::nullopt;
        const int y = top + row;
        if (y < 0 || y >= image.height) continue;
        for (int column = 0; column < frame.Width; ++column) {
            const int x = left + column;
            const int index = line[column];
            if (x < 0 || x >= image.width || index == transparent || index >= colours->ColorCount) continue;
            const GifColorType& colour = colours->Colors[index];
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            image.pixels[at] = static_cast<std::uint32_t>(colour.Red) << 16 | colour.Green << 8 | colour.Blue;
            image.transparent[at] = false;
        }
    }
    // An empty vector is the form DecodedImage uses for a fully opaque image.
    if (std::none_of(image.transparent.begin(), image.transparent.end(), [](bool each) { return each; })) {
        image.transparent.clear();
    }
    return image;
}

}  // namespace

// The first frame only; a file without its closing trailer byte is cut short and refused.
std::optional<DecodedImage> decode_gif(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t trailer = 0x3B;
    if (bytes.empty() || bytes.back() != trailer) return std::nullopt;
    MemorySource source{bytes};
    int error = 0;
    // Declared after source, so the handle is closed while its source still exists.
    const GifFile gif(DGifOpen(&source, read_memory, &error));
    if (!gif) return std::nullopt;
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return std::nullopt;
        switch (record) {
            // Returning here leaves later frames undecoded.
            case IMAGE_DESC_RECORD_TYPE: return read_frame(gif.get(), transparent);
            case EXTENSION_RECORD_TYPE:
                if (!read_extension(gif.get(), transparent)) return std::nullopt;
                break;
            default: return std::nullopt;
        }
    }
}

}  // namespace picture
