#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The first code point of a non-empty input and the bytes it takes. An invalid subsequence
// gives U+FFFD, not valid, and the length of its maximal subpart, where decoding resumes.
struct DecodedUtf8 {
    char32_t code_point;
    std::size_t length;
    bool valid = true;
};
DecodedUtf8 decode_utf8(std::string_view utf8);

// Each maximal invalid subsequence (overlong form, encoded surrogate, code point above
// U+10FFFF, stray or missing continuation byte) becomes one U+FFFD.
std::u16string utf8_to_utf16(std::string_view utf8);

// Each unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view utf16);

// True when the bytes hold no invalid subsequence, so that utf8_to_utf16 replaces nothing.
bool is_utf8(std::string_view utf8);

// Each byte as the character of its value, U+0000 to U+00FF (ISO 8859-1): 8-bit text that
// goes through UTF-8 and UTF-16 and comes back as the same bytes.
std::string latin1_to_utf8(std::string_view bytes);

// The byte of each character; nothing when a character lies beyond U+00FF or a sequence is
// invalid.
std::optional<std::string> utf8_to_latin1(std::string_view utf8);

}  // namespace text
