#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace win32 {

// Copies as much of the text as fits with its terminating NUL; answers the characters copied.
template <typename Char>
int copy_text(std::basic_string_view<Char> text, Char* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.data(), length, buffer);
    buffer[length] = Char{};
    return static_cast<int>(length);
}

template <typename Char>
int copy_text(const std::basic_string<Char>& text, Char* buffer, int capacity) {
    return copy_text(std::basic_string_view<Char>(text), buffer, capacity);
}

}  // namespace win32

namespace win32 {

// A text as a person reads it on the screen: "&&" shows one '&', a single '&' marks the
// mnemonic and shows nothing.
inline std::u16string without_mnemonic_marks(std::u16string_view text) {
    std::u16string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'&' && ++at == text.size()) break;
        shown += text[at];
    }
    return shown;
}

}  // namespace win32
