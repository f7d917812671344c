#pragma once

#include <array>
#include <string_view>

// The buffers the dialogs share: path-sized, each holding at most 259 characters and a 0.
constexpr std::size_t dialog_buffer_capacity = 260;
using DialogBuffer = std::array<char16_t, dialog_buffer_capacity>;

// Empties the buffer and copies in what fits of the text; a null text leaves it empty.
void fill_dialog_buffer(DialogBuffer& buffer, const char16_t* text);
