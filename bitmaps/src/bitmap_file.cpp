// LoadBitmapFromFile: a .bmp file read with the C library; the window system takes the pixels.
#include "loomkit.h"

#include "error_box.h"
#include "heap_check.h"

#include <gdi/owners.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace loomkit {
namespace {

constexpr WORD bmp_type = 0x4D42;  // "BM"
constexpr long long largest_side = 16384;
// Pixels are read in pieces of at most 0x8000, that is 32768, bytes.
constexpr std::size_t piece_size = 0x8000;
static_assert(sizeof(BITMAPFILEHEADER) == 14, "the file header is read as it lies in the file");

// A failure of the loader, shown once in the library's box.
struct LoadFailure {
    const char* text;
};

constexpr LoadFailure cannot_open{"Cannot open bitmap file"};
constexpr LoadFailure short_file_header{"Error reading bitmap file (BITMAPFILEHEADER)"};
constexpr LoadFailure short_info_header{"Error reading bitmap file (BITMAPINFOHEADER)"};
constexpr LoadFailure bad_format{"Bad file format"};
constexpr LoadFailure unsupported{"Usupported bitmap format"};
constexpr LoadFailure no_memory{"No memory"};
constexpr LoadFailure not_created{"CreateBitmap"};

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose, while each throw after a successful open still closes the file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A size of zero passes, since fread then returns 0; the empty palette of a 24-bit file relies on
// this.
void read_exactly(std::FILE* file, void* target, std::size_t size, const LoadFailure& failure) {
    if (std::fread(target, 1, size, file) != size) throw failure;
}

void seek(std::FILE* file, long long position) {
    if (fseeko(file, static_cast<off_t>(position), SEEK_SET) != 0) throw bad_format;
}

// Leaves the position at the end of the file, so the caller must seek before it reads again.
long long file_length(std::FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0) throw bad_format;
    const off_t length = ftello(file);
    if (length < 0) throw bad_format;
    return length;
}

// Widens before negating, because the most negative LONG has no positive counterpart in its own
// type.
long long magnitude(LONG value) { return value < 0 ? -static_cast<long long>(value) : value; }

// Uncompressed, one plane, a depth the window system draws, sides it can hold.
bool supported(const BITMAPINFOHEADER& header) {
    const int bits = header.biBitCount;
    // A negative height passes, as it marks rows stored from the top down; only its magnitude is
    // limited. The limits on the sides also keep the later size arithmetic small.
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 &&
           (bits == 1 || bits == 4 || bits == 8 || bits == 24) && header.biCompression == BI_RGB &&
           header.biWidth > 0 && header.biHeight != 0 && header.biWidth <= largest_side &&
           magnitude(header.biHeight) <= largest_side;
}

// The entries the colour count names when it lies between 1 and 2^bits, else all 2^bits; none
// at 24 bits.
std::size_t palette_entries(const BITMAPINFOHEADER& header) {
    if (header.biBitCount > 8) return 0;
    const std::size_t full = std::size_t{1} << header.biBitCount;
    // At 4 bits a count of 10 gives 10 entries, while 0 or 300 gives 16.
    return header.biClrUsed >= 1 && header.biClrUsed <= full ? header.biClrUsed : full;
}

// Rows pad to 4 bytes, whatever the file says the image takes.
std::size_t image_size(const BITMAPINFOHEADER& header) {
    // Rounds the row's bits up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 words, so 16 bytes for 15 of colour.
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    return stride * static_cast<std::size_t>(magnitude(header.biHeight));
}

void read_pixels(std::FILE* file, std::uint8_t* target, std::size_t size) {
    // The last piece may be shorter: 70000 bytes are read as 32768, 32768 and 4464.
    for (std::size_t done = 0; done < size; done += piece_size) {
        read_exactly(file, target + done, std::min(piece_size, size - done), bad_format);
    }
}

HBITMAP load(const char* path) {
    const File file(std::fopen(path, "rb"));
    if (!file) throw cannot_open;
    BITMAPFILEHEADER file_header;
    read_exactly(file.get(), &file_header, sizeof file_header, short_file_header);
    if (file_header.bfType != bmp_type) throw bad_format;
    BITMAPINFOHEADER header;
    read_exactly(file.get(), &header, sizeof header, short_info_header);
    if (!supported(header)) throw unsupported;

    // The palette follows the header, however long that is; the pixels start at the file's
    // offset, else right after the palette. Both must lie in the file before anything is made.
    const std::size_t palette_bytes = 4 * palette_entries(header);
    // Needs the header to have passed supported(): the largest image, 16384 by 16384 at 24 bits,
    // is then 805306368 bytes, which fits the DWORD of biSizeImage.
    const std::size_t pixel_bytes = image_size(header);
    // biSize has no upper limit yet, so the sum is taken in a wider type than DWORD and cannot
    // wrap before it is compared with the file's length.
    const long long palette_start = sizeof file_header + static_cast<long long>(header.biSize);
    const long long pixel_start = file_header.bfOffBits != 0 ? file_header.bfOffBits
                                                             : palette_start + static_cast<long long>(palette_bytes);
    const long long length = file_length(file.get());
    if (palette_start + static_cast<long long>(palette_bytes) > length ||
        pixel_start + static_cast<long long>(pixel_bytes) > length) {
        throw bad_format;
    }

    std::vector<std::uint8_t> block;
    try {
        // One block holds header, palette and pixels in that order, because a BITMAPINFO has its
        // colours directly after the header.
        block.resize(sizeof header + palette_bytes + pixel_bytes);
    } catch (const std::bad_alloc&) {
        throw no_memory;
    }
    // A longer header, say of 124 bytes, is cut to its first 40. biSize must say so, since the
    // window system finds the palette by it, and the fields must change before the header is
    // copied into the block.
    header.biSize = sizeof header;
    header.biClrUsed = static_cast<DWORD>(palette_bytes / 4);
    header.biSizeImage = static_cast<DWORD>(pixel_bytes);
    std::memcpy(block.data(), &header, sizeof header);
    seek(file.get(), palette_start);
    read_exactly(file.get(), block.data() + sizeof header, palette_bytes, bad_format);
    std::uint8_t* const pixels = block.data() + sizeof header + palette_bytes;
    seek(file.get(), pixel_start);
    read_pixels(file.get(), pixels, pixel_bytes);

    const gdi::WindowDc screen;
    // The screen's DC gives the bitmap the screen's colour format, not the file's. CBM_INIT copies
    // the pixels in during the call, so the block may go when this function returns.
    const HBITMAP bitmap = CreateDIBitmap(screen.get(), &header, CBM_INIT, pixels,
                                          reinterpret_cast<const BITMAPINFO*>(block.data()), DIB_RGB_COLORS);
    if (bitmap == nullptr) throw not_created;
    check_heap(nullptr);
    return bitmap;
}

}  // namespace
}  // namespace loomkit

// Turns every exception into a box and a null result, so none crosses the C interface.
extern "C" HBITMAP LoadBitmapFromFile(const char* path) {
    try {
        if (path == nullptr) throw loomkit::cannot_open;
        return loomkit::load(path);
    } catch (const loomkit::LoadFailure& failure) {
        loomkit::show_error(nullptr, failure.text);
    } catch (...) {
        // Anything other than a LoadFailure is reported as "No memory" too.
        loomkit::show_error(nullptr, loomkit::no_memory.text);
    }
    return nullptr;
}
