// Writes loomrun's binary resources into the folder named on the command line: the dialogs
// 115 and 120, the accelerator table 108, the icons 101, 102 and 105 and the drag image,
// bitmap 127.
#include <windows.h>

#include "resources/image_encoders.h"
#include "resources/little_endian.h"
#include "resources/resource_folder.h"
#include "win32/dialog_template_writer.h"

#include <cstdint>

namespace {

constexpr DWORD dialog_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD child = WS_CHILD | WS_VISIBLE;
constexpr WORD button_atom = 0x80;
constexpr WORD edit_atom = 0x81;
constexpr WORD list_box_atom = 0x83;
constexpr WORD no_id = 0xFFFF;

using resources::Bytes;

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

// Ctrl+Alt+Shift+Break gives command 113; its entry is the table's last.
Bytes accelerator_table() {
    using resources::put16;
    Bytes bytes;
    put16(bytes, FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT | 0x80);
    put16(bytes, VK_CANCEL);
    put16(bytes, 113);
    put16(bytes, 0);
    return bytes;
}

// An .ico file of one opaque 32-bit image.
Bytes icon_file(int side, std::uint32_t (*paint)(int x, int y, int side)) {
    return resources::icon_file({resources::opaque_image(side, [&](int x, int y) { return paint(x, y, side); })});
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

constexpr std::uint8_t black = 0;
constexpr std::uint8_t pure_green = 10;
constexpr std::uint8_t white = 15;

// Marked for screens of 72 dots per inch.
constexpr std::int32_t pixels_per_metre = 2835;

// A .bmp file of 4 bits per pixel over the 16 colours.
Bytes bitmap_file(int side, std::uint8_t (*paint)(int x, int y)) {
    return resources::bmp_file({side, side, 4, resources::standard_colours, paint}, pixels_per_metre);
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
    return resources::write_resource_folder(argc, argv, "loomrun_resource_writer",
                                            {{"dialog_115.bin", exception_information_dialog()},
                                             {"dialog_120.bin", new_folder_dialog()},
                                             {"accelerators_108.bin", accelerator_table()},
                                             {"icon_101.ico", icon_file(32, form_pixel)},
                                             {"icon_102.ico", icon_file(16, form_pixel)},
                                             {"icon_105.ico", icon_file(32, trace_pixel)},
                                             {"bitmap_127.bmp", bitmap_file(24, arrow_pixel)}});
}
