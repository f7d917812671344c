// Writes the bitmap pagehost carries as its resource 1 into the file named on the command
// line: 8 by 8 at 24 bits, blue inside a magenta border one pixel wide.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int side = 8;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t blue = 0x0000FF;

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int each = 0; each < size; ++each) bytes += static_cast<char>(value >> (8 * each) & 0xFF);
}

std::string picture_file() {
    // Rows of 24 bytes need no padding to 4.
    const std::uint32_t pixel_bytes = side * side * 3;
    std::string bytes = "BM";
    put(bytes, 14 + 40 + pixel_bytes, 4);
    put(bytes, 0, 4);
    put(bytes, 14 + 40, 4);
    for (const std::uint32_t field : {40, side, side}) put(bytes, field, 4);
    put(bytes, 1, 2);
    put(bytes, 24, 2);
    put(bytes, 0, 4);
    put(bytes, pixel_bytes, 4);
    for (int zero = 0; zero < 4; ++zero) put(bytes, 0, 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            put(bytes, border ? magenta : blue, 3);
        }
    }
    return bytes;
}

}  // namespace

int main(int argument_count, char** arguments) {
    if (argument_count != 2) {
        std::fprintf(stderr, "usage: page_picture_writer <file>\n");
        return 2;
    }
    std::ofstream file(arguments[1], std::ios::binary);
    file << picture_file();
    file.close();
    if (!file) {
        std::fprintf(stderr, "page_picture_writer: cannot write %s\n", arguments[1]);
        return 1;
    }
    return 0;
}
