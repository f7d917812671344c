/*
 * Builds a .bmp file in memory: the info header first, since the offset in the file header depends
 * on its length, then file header, info header, palette, gap and pixels joined in that order.
 */
#include "bmp_files.h"

namespace {

// Lowest byte first: 0xFF0000 in 3 bytes gives 00 00 FF, which is blue, green, red.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
}

}  // namespace

std::string BmpFile::bytes() const {
    std::string header;
    put(header, header_size, 4);
    put(header, static_cast<std::uint32_t>(width), 4);
    put(header, static_cast<std::uint32_t>(height), 4);
    put(header, planes, 2);
    put(header, bits, 2);
    put(header, compression, 4);
    put(header, image_size, 4);
    put(header, 0, 4);
    put(header, 0, 4);
    put(header, colours_used, 4);
    put(header, 0, 4);
    // A longer header carries zeros beyond the 40 bytes every reader knows.
    if (header_size > header.size()) header.append(header_size - header.size(), '\0');
    for (const std::uint32_t colour : palette) put(header, colour, 4);
    const std::size_t offset = 14 + header.size() + gap;
    std::string file = type;
    put(file, static_cast<std::uint32_t>(offset + pixels.size()), 4);
    put(file, 0, 4);
    // Without a gap the offset field stays 0; with a gap of 6 and no palette it is 14 + 40 + 6 =
    // 60.
    put(file, gap > 0 ? static_cast<std::uint32_t>(offset) : 0, 4);
    return file + header + std::string(gap, '\x5A') + pixels;
}

std::string row24(const std::vector<std::uint32_t>& colours) {
    std::string row;
    for (const std::uint32_t colour : colours) put(row, colour, 3);
    // Two pixels take 6 bytes and gain 2; the outer remainder keeps a full row from gaining 4.
    row.append((4 - row.size() % 4) % 4, '\0');
    return row;
}
