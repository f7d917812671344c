#include "dialog_buffers.h"

void fill_dialog_buffer(DialogBuffer& buffer, const char16_t* text) {
    buffer.fill(0);
    if (text != nullptr) std::u16string_view(text).copy(buffer.data(), buffer.size() - 1);
}
