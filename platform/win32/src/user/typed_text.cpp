/*
 * Feeds a text as key presses and releases, holding the strokes of just one character. advance
 * goes through these first, then makes those of the next character.
 */
#include "typed_text.h"

#include <utility>

#include "../window/keyboard.h"

namespace win32 {
namespace {

RawInput key(WPARAM virtual_key, bool down) { return {down ? UINT{WM_KEYDOWN} : UINT{WM_KEYUP}, virtual_key, {}, false}; }

}  // namespace

TypedText::TypedText(std::u16string text) : text_(std::move(text)) { make_strokes(); }

// Once this returns false, stroke_ is past the end and current() must not be called.
bool TypedText::advance() {
    if (++stroke_ < strokes_.size()) return true;
    if (++character_ == text_.size()) return false;
    make_strokes();
    return true;
}

void TypedText::make_strokes() {
    const char16_t character = text_[character_];
    strokes_.clear();
    stroke_ = 0;
    const auto stroke = key_for_character(character);
    if (!stroke) {
        // The low word holds VK_PACKET and the high word the UTF-16 unit.
        const WPARAM packet = MAKEWPARAM(VK_PACKET, character);
        strokes_ = {key(packet, true), key(packet, false)};
        return;
    }
    // Shift encloses the key: "A" gives Shift down, A down, A up, Shift up.
    if (stroke->shift) strokes_.push_back(key(VK_SHIFT, true));
    strokes_.push_back(key(stroke->virtual_key, true));
    strokes_.push_back(key(stroke->virtual_key, false));
    if (stroke->shift) strokes_.push_back(key(VK_SHIFT, false));
}

}  // namespace win32
