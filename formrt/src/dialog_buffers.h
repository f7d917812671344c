#pragma once

#include <windows.h>

#include <array>
#include <string_view>

// The buffers the dialogs share: path-sized, each holding at most 259 characters and a 0.
constexpr std::size_t dialog_buffer_capacity = 260;
using DialogBuffer = std::array<char16_t, dialog_buffer_capacity>;

// What the file dialogs and the folder browser keep between their calls; no two of them are
// open at once.
struct DialogBuffers {
    DialogBuffer file_name{};
    DialogBuffer file_title{};
    // The browser's initial folder going in, the chosen one coming out.
    DialogBuffer folder{};
    // The folder selected in the browser, where a new folder is made.
    DialogBuffer selection{};
    DialogBuffer new_folder_path{};
    // Set when the browser was ended to show a new folder; it is then shown again.
    bool new_folder_made = false;
    WNDPROC previous_button_procedure = nullptr;
};

// The buffers of the runtime's state.
DialogBuffers& dialog_buffers();

// Empties the buffer and copies in what fits of the text; a null text leaves it empty.
void fill_dialog_buffer(DialogBuffer& buffer, const char16_t* text);
