/*
 * Keeps the clipboard as a single string in lasting state, which each set_clipboard_text replaces
 * as a whole.
 */
#include "../lasting_state.h"
#include "clipboard.h"

#include <utility>

namespace win32 {
namespace {

std::u16string& held_text() {
    static std::u16string& text = lasting_state<std::u16string>();
    return text;
}

}  // namespace

const std::u16string& clipboard_text() { return held_text(); }

void set_clipboard_text(std::u16string text) { held_text() = std::move(text); }

}  // namespace win32
