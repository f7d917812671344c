/*
 * Parses integers and doubles from NUL-terminated text and prints doubles with seven decimals.
 * Both parsers skip white space, take an optional sign and ignore what follows the number.
 * Integers may carry the C prefixes for hexadecimal and octal; the extent of a double is measured
 * by hand first, so that from_chars sees only the part accepted here.
 */
#include "value_text.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace loomstore {

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // Larger than the bases used here, so a foreign character or the closing NUL ends the digit
    // loop.
    return 99;
}

const char* skip_space(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    return text;
}

}  // namespace

std::optional<int32_t> parse_integer_text(const char* text) {
    const char* p = skip_space(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int base = 10;
    // The prefix counts only with a hexadecimal digit behind it; "0xg" falls to the octal branch
    // and reads as 0.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && digit_value(p[2]) < 16) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    uint64_t magnitude = 0;
    // The base decides where the number stops: "017" gives 15, while "09" stops at the 9 and gives
    // 0.
    for (; digit_value(*p) < base; ++p) {
        magnitude = magnitude * base + digit_value(*p);
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    }
    auto bits = static_cast<uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

std::optional<double> parse_double_text(const char* text) {
    const char* start = skip_space(text);
    const char* p = start;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '.') ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    // Neither an empty stretch nor a lone point holds a digit, so there is nothing to convert.
    if (p == digits || (p == digits + 1 && *digits == '.')) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        // An exponent mark without digits stays outside the number: "2e+" reads as 2.
        if (std::isdigit(static_cast<unsigned char>(*exponent))) {
            p = exponent;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
    }
    // from_chars takes no leading plus sign.
    const char* first = *start == '+' ? start + 1 : start;
    double value = 0.0;
    const auto result = std::from_chars(first, p, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) return std::nullopt;
    return value;
}

void format_double_text(double value, char* buffer, std::size_t size) {
    // One byte is held back for the NUL, which to_chars does not write.
    auto result = std::to_chars(buffer, buffer + size - 1, value, std::chars_format::fixed, 7);
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + size - 1, value, std::chars_format::scientific, 7);
    *result.ptr = '\0';
}

}  // namespace loomstore
