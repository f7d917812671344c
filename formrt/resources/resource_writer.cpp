// Writes loomrun's binary resources into the folder named on the command line: the dialogs
// 115 and 120, the accelerator table 108, the icons 101, 102 and 105 and the drag image,
// bitmap 127.
#include <windows.h>

#include "win32/dialog_template_writer.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD child = WS_CHILD | WS_VISIBLE;
constexpr WORD button_atom = 0x80;
constexpr WORD edit_atom = 0x81;
constexpr WORD list_box_atom = 0x83;
constexpr WORD no_id = 0xFFFF;

using Bytes = std::vector<std::uint8_t>;

bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

Bytes template_bytes(const win32::DialogTemplateWriter& writer) {
    Bytes bytes;
    for (std::byte each : writer.bytes()) bytes.push_back(static_cast<std::uint8_t>(each));
    return bytes;
}

Bytes exception_information_dialog() {
    win32::DialogTemplateWriter writer(u"Exception information", dialog_style, 0, 0, 342, 207);
    writer.font(8, u"MS Sans Serif")
        .control(button_atom, u"OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 303, 4, 32, 14)
        .control(button_atom, u"XCP file", no_id, child | BS_GROUPBOX, 2, 3, 298, 203)
        .control(list_box_atom, u"", 1002, child | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 8,
                 13, 288, 189);
    return template_bytes(writer);
}

Bytes new_folder_dialog() {
    win32::DialogTemplateWriter writer(u"Enter new folder name", dialog_style, 0, 0, 218, 55);
    writer.font(8, u"MS Sans Serif")
        .control(edit_atom, u"New Folder", 1000, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 204, 14)
        .control(button_atom, u"OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 107, 34, 50, 14)
        .control(button_atom, u"Cancel", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 161, 34, 50, 14);
    return template_bytes(writer);
}

void put16(Bytes& bytes, unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& bytes, std::uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// Ctrl+Alt+Shift+Break gives command 113; its entry is the table's last.
Bytes accelerator_table() {
    Bytes bytes;
    put16(bytes, FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT | 0x80);
    put16(bytes, VK_CANCEL);
    put16(bytes, 113);
    put16(bytes, 0);
    return bytes;
}

// Colour of the pixel at (x, y), y counted from the top, as 0xRRGGBB.
using Painter = std::function<std::uint32_t(int x, int y, int side)>;

// An .ico file of one opaque 32-bit image.
Bytes icon_file(int side, const Painter& paint) {
    const std::uint32_t mask_stride = (static_cast<std::uint32_t>(side) + 31) / 32 * 4;
    const std::uint32_t image_size = 40 + side * side * 4 + mask_stride * side;
    Bytes bytes;
    put16(bytes, 0);
    put16(bytes, 1);
    put16(bytes, 1);
    bytes.push_back(static_cast<std::uint8_t>(side));
    bytes.push_back(static_cast<std::uint8_t>(side));
    bytes.push_back(0);
    bytes.push_back(0);
    put16(bytes, 1);
    put16(bytes, 32);
    put32(bytes, image_size);
    put32(bytes, 22);
    put32(bytes, 40);
    put32(bytes, side);
    put32(bytes, side * 2);
    put16(bytes, 1);
    put16(bytes, 32);
    for (int zero = 0; zero < 6; ++zero) put32(bytes, 0);
    for (int row = side - 1; row >= 0; --row) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t colour = paint(x, row, side);
            bytes.push_back(colour & 0xFF);
            bytes.push_back((colour >> 8) & 0xFF);
            bytes.push_back((colour >> 16) & 0xFF);
            bytes.push_back(0xFF);
        }
    }
    bytes.insert(bytes.end(), mask_stride * side, 0);
    return bytes;
}

bool on_frame(int x, int y, int side) { return x == 0 || y == 0 || x == side - 1 || y == side - 1; }

// A window with a blue caption.
std::uint32_t form_pixel(int x, int y, int side) {
    if (on_frame(x, y, side)) return 0x000000;
    return y <= side / 5 ? 0x0050A0 : 0xFFFFFF;
}

// A page of lines, one line of text each.
std::uint32_t trace_pixel(int x, int y, int side) {
    if (on_frame(x, y, side)) return 0x000000;
    return y % 4 == 2 && x > 2 && x < side - 3 ? 0x206020 : 0xFFFFF0;
}

// The 16 colours of a 4-bit bitmap, as 0xRRGGBB.
constexpr std::uint32_t vga_palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr std::uint8_t black = 0;
constexpr std::uint8_t pure_green = 10;
constexpr std::uint8_t white = 15;

// Palette index of the pixel at (x, y), y counted from the top.
using IndexPainter = std::function<std::uint8_t(int x, int y)>;

// A .bmp file of 4 bits per pixel over the 16 colours.
Bytes bitmap_file(int side, const IndexPainter& paint) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(side) * 4 + 31) / 32 * 4;
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    Bytes bytes{'B', 'M'};
    put32(bytes, offset + stride * side);
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, side);
    put32(bytes, side);
    put16(bytes, 1);
    put16(bytes, 4);
    put32(bytes, 0);
    put32(bytes, stride * side);
    put32(bytes, 2835);
    put32(bytes, 2835);
    put32(bytes, 16);
    put32(bytes, 0);
    for (std::uint32_t colour : vga_palette) put32(bytes, colour);
    for (int row = side - 1; row >= 0; --row) {
        Bytes line(stride, 0);
        for (int x = 0; x < side; ++x) line[x / 2] |= static_cast<std::uint8_t>(paint(x, row) << (x % 2 == 0 ? 4 : 0));
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

// The drag image: a white arrow with a black outline, its tip at (1, 1), on pure green, which
// the image list leaves transparent.
std::uint8_t arrow_pixel(int x, int y) {
    constexpr int head = 14;
    if (y >= 1 && y <= head && x >= 1 && x <= y) return x == 1 || x == y || y == head ? black : white;
    const int step = y - head;
    if (step >= 0 && step <= 6 && x >= 8 + step && x <= 10 + step) return x == 9 + step && step < 6 ? white : black;
    return pure_green;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: loomrun_resource_writer <folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written = write_file(folder / "dialog_115.bin", exception_information_dialog()) &&
                         write_file(folder / "dialog_120.bin", new_folder_dialog()) &&
                         write_file(folder / "accelerators_108.bin", accelerator_table()) &&
                         write_file(folder / "icon_101.ico", icon_file(32, form_pixel)) &&
                         write_file(folder / "icon_102.ico", icon_file(16, form_pixel)) &&
                         write_file(folder / "icon_105.ico", icon_file(32, trace_pixel)) &&
                         write_file(folder / "bitmap_127.bmp", bitmap_file(24, arrow_pixel));
    if (!written) {
        std::fprintf(stderr, "loomrun_resource_writer: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
