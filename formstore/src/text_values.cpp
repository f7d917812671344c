/*
 * Reads single values out of the text of a line and formats doubles for it. The number and quote
 * readers search for their value instead of expecting it at the start, and read_number also
 * reports where it stopped, so that a caller can go on from there. read_double only finds where
 * the number begins and hands the rest to parse_double_text; double_text builds its result from
 * rounded digits and an exponent.
 */
#include "text_values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "value_text.h"

namespace loomstore::text_form {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t first_digit(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (is_digit(text[at])) return at;
    return std::string_view::npos;
}

}  // namespace

NumberField read_number(std::string_view text) {
    std::size_t at = first_digit(text);
    if (at == std::string_view::npos) return {0, text.size()};
    const bool negative = at > 0 && text[at - 1] == '-';
    uint64_t magnitude = 0;
    bool fits = true;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        // Digits past the limit are still stepped over, so that the end lies behind the whole
        // number even when it has no value.
        if (!fits) continue;
        magnitude = magnitude * 10 + static_cast<uint64_t>(text[at] - '0');
        // Checked after each digit, so the next product stays far below what 64 bits can hold.
        fits = magnitude <= 0xFFFFFFFFull;
    }
    if (!fits) return {std::nullopt, at};
    auto bits = static_cast<uint32_t>(magnitude);
    // Negation wraps modulo 2^32: "-1" gives -1, and so does "4294967295".
    if (negative) bits = 0u - bits;
    return {static_cast<int32_t>(bits), at};
}

std::optional<std::string> read_quoted(std::string_view text) {
    const std::size_t first = text.find('"');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.rfind('"');
    std::string_view quoted = last == first ? text.substr(first + 1) : text.substr(first + 1, last - first - 1);
    return std::string(quoted.substr(0, quoted.find('\0')));
}

bool read_truth(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && !std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    const std::string_view word = text.substr(at, 4);
    return word.size() == 4 && strncasecmp(word.data(), "true", 4) == 0;
}

char read_character(std::string_view text) {
    const std::size_t quote = text.find('\'');
    return quote == std::string_view::npos || quote + 1 >= text.size() ? '\0' : text[quote + 1];
}

std::optional<double> read_double(std::string_view text) {
    std::size_t start = first_digit(text);
    if (start == std::string_view::npos) return 0.0;
    // In "-.5" the first digit is the 5; stepping back over the point and then the minus sign
    // keeps both. The order of the two steps matters.
    if (start > 0 && text[start - 1] == '.') --start;
    if (start > 0 && text[start - 1] == '-') --start;
    return parse_double_text(std::string(text.substr(start)).c_str());
}

std::string double_text(double value) {
    // Scientific with 16 decimals gives exactly the 17 significant digits, rounded once.
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                       std::chars_format::scientific, 16);
    *written.ptr = '\0';
    std::string digits(1, scientific[0]);
    // Leaves out the point at index 1: 12.5 is written as 1.2500000000000000e+01, which gives the
    // digits 125 and the exponent 1 once the zeros are dropped.
    digits.append(scientific + 2, 16);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = std::signbit(value) ? "-" : "";
    if (exponent == -1) return text + "0." + digits;
    if (exponent >= 0 && exponent <= 29) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // 100 has the single digit 1 but three whole places, which gives "100."; 12.5 has more
        // digits than its two places and is split below.
        if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0') + ".";
        return text + digits.substr(0, whole) + "." + digits.substr(whole);
    }
    // The exponent is padded to three digits: 0.03125 becomes "3.125e-002".
    std::string exponent_digits = std::to_string(std::abs(exponent));
    if (exponent_digits.size() < 3) exponent_digits.insert(0, 3 - exponent_digits.size(), '0');
    return text + digits.substr(0, 1) + "." + digits.substr(1) + "e" + (exponent < 0 ? "-" : "+") + exponent_digits;
}

}  // namespace loomstore::text_form
