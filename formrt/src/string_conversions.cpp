/*
 * Converts text between UTF-8 and UTF-16, or copies it, into malloc blocks that the receiver owns
 * and frees. A null text gives null, and so does a failed allocation.
 */
#include "loomrun/string_conversions.h"

#include "text/utf.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

template <typename Char>
Char* new_block(std::basic_string_view<Char> content) {
    // The extra unit is for the closing 0, which the view's size does not count.
    auto* block = static_cast<Char*>(std::malloc((content.size() + 1) * sizeof(Char)));
    if (block == nullptr) return nullptr;
    std::memcpy(block, content.data(), content.size() * sizeof(Char));
    block[content.size()] = 0;
    return block;
}

}  // namespace

char16_t* utf8_to_wide(const char* text) {
    if (text == nullptr) return nullptr;
    return new_block<char16_t>(text::utf8_to_utf16(text));
}

char16_t* dup_wide_string(const char16_t* text) {
    if (text == nullptr) return nullptr;
    return new_block<char16_t>(std::u16string_view(text));
}

char* wide_to_utf8(const char16_t* text) {
    if (text == nullptr) return nullptr;
    return new_block<char>(text::utf16_to_utf8(text));
}

char* wide_to_utf8_counted(const char16_t* text, int32_t length, int32_t* byte_count) {
    if (text == nullptr) return nullptr;
    // The given length lets 0 units inside the text survive. A negative length counts as 0 and
    // gives an empty text, and byte_count leaves out the closing 0.
    const std::string converted =
        text::utf16_to_utf8(std::u16string_view(text, length > 0 ? length : 0));
    if (byte_count != nullptr) *byte_count = static_cast<int32_t>(converted.size());
    return new_block<char>(converted);
}

char16_t* utf8_list_to_wide(const char* list) {
    if (list == nullptr) return nullptr;
    // Measures up to and including the 0 that ends the last text: the first 0 after a 0 (or
    // at the start) ends the list.
    std::size_t length = 0;
    while (!(list[length] == 0 && (length == 0 || list[length - 1] == 0))) ++length;
    // For "a\0b\0\0" the length is 4, which keeps the 0 after b. The 0 pushed next and the one
    // from new_block make sure that even an empty list ends with two.
    std::u16string converted = text::utf8_to_utf16(std::string_view(list, length));
    converted.push_back(0);
    return new_block<char16_t>(converted);
}
