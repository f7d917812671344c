/*
 * Gives access to the shared dialog buffers; refilling zeroes first, since copy writes no
 * terminator.
 */
#include "dialog_buffers.h"

#include "loomrun/runtime_state.h"

DialogBuffers& dialog_buffers() { return *loomrun_state().dialogs; }

void fill_dialog_buffer(DialogBuffer& buffer, const char16_t* text) {
    buffer.fill(0);
    if (text != nullptr) std::u16string_view(text).copy(buffer.data(), buffer.size() - 1);
}
