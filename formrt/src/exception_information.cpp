/*
 * Shows a modal dialog listing the lines of an exception file that the user picks. The file is
 * asked for and read while the dialog handles WM_INITDIALOG, so the list is filled before the
 * dialog appears. If no file is chosen or it cannot be opened, the dialog still comes up with an
 * empty list.
 */
#include "loomrun/exception_information.h"

#include "loomrun/drawing.h"
#include "loomrun/loomrun.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include "text/utf.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int exception_dialog_id = 115;
constexpr int file_list_id = 1002;
// A read takes at most 254 characters; a longer line arrives in pieces.
constexpr int line_buffer_size = 256;
constexpr int longest_read = line_buffer_size - 1;
constexpr DWORD open_flags = 0x804;

void list_exception_file(HWND dialog) {
    // The written 0 ends the filter's last entry, and the literal's own 0 then closes the list.
    const Utf8Text path(loomrun_get_open_fname_with_dir(0, "Exception files (*.xcp)\0*.xcp\0", "Open xcp file", "xcp",
                                                        nullptr, open_flags));
    if (path == nullptr) return;
    std::FILE* file = std::fopen(path.get(), "r");
    if (file == nullptr) return;
    const HWND list = GetDlgItem(dialog, file_list_id);
    // Redrawing stays off while lines are added, so the list is not repainted for each; it must be
    // turned on again afterwards.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    char line[line_buffer_size];
    while (std::fgets(line, longest_read, file) != nullptr) {
        std::size_t length = std::strlen(line);
        // The line feed goes first, because a carriage return before it is only then the last
        // character. The length tests keep an empty line from being indexed at -1; such a line is
        // still listed.
        if (length > 0 && line[length - 1] == '\n') line[--length] = 0;
        if (length > 0 && line[length - 1] == '\r') line[--length] = 0;
        const std::u16string wide = text::utf8_to_utf16(line);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    std::fclose(file);
}

INT_PTR CALLBACK exception_dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) {
        list_exception_file(dialog);
        center_window(dialog, GetWindow(dialog, GW_OWNER));
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void show_exception_information() {
    DialogBoxParamW(loomrun_module(), MAKEINTRESOURCEW(exception_dialog_id), nullptr, exception_dialog_procedure, 0);
}
