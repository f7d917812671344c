/*
 * Converts between UTF-8, UTF-16 and ISO 8859-1, one code point at a time. Multi-byte UTF-8 is
 * read in decode_utf8() alone; its callers drop the length it reports, which is at least 1, so
 * their loops end. The conversions between UTF-8 and UTF-16 write U+FFFD for invalid input and go
 * on, whereas is_utf8() and utf8_to_latin1() stop at it.
 */
#include "text/utf.h"

#include <cstddef>

namespace text {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

// The well-formed UTF-8 sequences: the lead byte fixes the length and the range of the
// second byte, which is what keeps out overlong forms, surrogates and values past U+10FFFF.
struct SequenceShape {
    std::size_t length;
    unsigned char second_low;
    unsigned char second_high;
};

SequenceShape shape_of(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    // Has to precede the E1 to EF test, which also covers ED. A second byte of A0 or more would
    // encode a surrogate: ED A0 80 would be U+D800.
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    // Length 0 marks bytes that start no multi-byte sequence, such as the continuation bytes 80 to
    // BF, C0, C1, and F5 to FF.
    return {0, 0, 0};
}


void append_utf16(std::u16string& out, char32_t code_point) {
    if (code_point < 0x10000) {
        out.push_back(static_cast<char16_t>(code_point));
        return;
    }
    // U+1F600 gives the offset 0xF600; its upper ten bits, 0x3D, make D83D and its lower ten,
    // 0x200, make DE00.
    const char32_t offset = code_point - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

void append_utf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out.push_back(static_cast<char>(code_point));
        return;
    }
    if (code_point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    } else if (code_point < 0x10000) {
        // U+20AC becomes E2 82 AC: the bits 0x2, 0x02 and 0x2C, each under its marker.
        out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    }
    // The last continuation byte is the same step for two, three and four bytes.
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
}

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// The lead byte fixes the length and the range of the second byte; an invalid sequence ends at
// the first byte that breaks it.
DecodedUtf8 decode_utf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {lead, 1};
    const SequenceShape shape = shape_of(lead);
    if (shape.length == 0) return {replacement_character, 1, false};

    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t code_point = lead & (0x7F >> shape.length);
    unsigned char low = shape.second_low;
    unsigned char high = shape.second_high;
    for (std::size_t index = 1; index < shape.length; ++index) {
        // Input that ends early counts as one invalid piece: F0 9F 98 at the end gives length 3.
        if (index == bytes.size()) return {replacement_character, index, false};
        const auto byte = static_cast<unsigned char>(bytes[index]);
        // The offending byte is not counted, so it is decoded afresh: E2 82 41 gives length 2, and
        // then "A".
        if (byte < low || byte > high) return {replacement_character, index, false};
        code_point = (code_point << 6) | (byte & 0x3F);
        // Only the second byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return {code_point, shape.length};
}

std::u16string utf8_to_utf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const DecodedUtf8 decoded = decode_utf8(utf8);
        append_utf16(out, decoded.code_point);
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size: one unit can take up to three bytes.
    out.reserve(utf16.size());
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        const char16_t unit = utf16[index];
        if (is_high_surrogate(unit) && index + 1 < utf16.size() && is_low_surrogate(utf16[index + 1])) {
            // Advancing the index here consumes the low half, so the loop does not meet it again
            // as unpaired.
            const char16_t low = utf16[++index];
            append_utf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
        } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
            append_utf8(out, replacement_character);
        } else {
            append_utf8(out, unit);
        }
    }
    return out;
}

bool is_utf8(std::string_view utf8) {
    while (!utf8.empty()) {
        if (static_cast<unsigned char>(utf8.front()) < 0x80) {
            utf8.remove_prefix(1);
            continue;
        }
        const DecodedUtf8 decoded = decode_utf8(utf8);
        // Tests the flag and not the code point, because a properly encoded U+FFFD is valid.
        if (!decoded.valid) return false;
        utf8.remove_prefix(decoded.length);
    }
    return true;
}

std::string latin1_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Where char is signed, E9 would turn into a huge code point without the cast; with it, E9
    // becomes C3 A9.
    for (const char byte : bytes) append_utf8(out, static_cast<unsigned char>(byte));
    return out;
}

std::optional<std::string> utf8_to_latin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const DecodedUtf8 decoded = decode_utf8(utf8);
        // What was converted so far is dropped; the caller gets the whole text or nothing.
        if (!decoded.valid || decoded.code_point > 0xFF) return std::nullopt;
        out.push_back(static_cast<char>(decoded.code_point));
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

}  // namespace text
