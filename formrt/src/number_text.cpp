/*
 * Checks printf formats before use, and turns numbers into text and back. A format is scanned
 * conversion by conversion against a table of what each letter allows, and the format functions
 * rely on that check having been made. Reading a double finds the first number-like part of a
 * text, while reading an integer starts at the beginning, and both report values out of range as
 * nothing.
 */
#include "loomrun/number_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr int largest_width = 99;
constexpr const char* digit_table = "0123456789ABCDEF";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits as a number that stays below 100; false for a larger one.
bool small_number(std::string_view format, std::size_t& at) {
    int value = 0;
    while (at < format.size() && is_digit(format[at])) {
        value = value * 10 + (format[at] - '0');
        if (value > largest_width) return false;
        ++at;
    }
    return true;
}

// A conversion letter with what may stand before it; behaviour the C library leaves undefined
// (a precision on 'c', '#' on 'd', '0' on 's' ...) is refused.
struct Conversion {
    char letter;
    FormatArgument argument;
    // The flags this letter accepts; a single flag outside the set refuses the conversion.
    std::string_view flags;
    bool precision;
    bool long_length;  // 'l' may come first, where it changes nothing
};

constexpr Conversion conversions[] = {
    {'d', FormatArgument::integer, "-+ 0", true, false}, {'i', FormatArgument::integer, "-+ 0", true, false},
    {'u', FormatArgument::integer, "-+ 0", true, false}, {'o', FormatArgument::integer, "-+ #0", true, false},
    {'x', FormatArgument::integer, "-+ #0", true, false}, {'X', FormatArgument::integer, "-+ #0", true, false},
    {'c', FormatArgument::integer, "-", false, false},   {'s', FormatArgument::text, "-", true, false},
    {'a', FormatArgument::real, "-+ #0", true, true},    {'A', FormatArgument::real, "-+ #0", true, true},
    {'e', FormatArgument::real, "-+ #0", true, true},    {'E', FormatArgument::real, "-+ #0", true, true},
    {'f', FormatArgument::real, "-+ #0", true, true},    {'F', FormatArgument::real, "-+ #0", true, true},
    {'g', FormatArgument::real, "-+ #0", true, true},    {'G', FormatArgument::real, "-+ #0", true, true},
};

// One conversion that starts behind its '%'; false when it is none of the argument.
bool conversion_of(std::string_view format, std::size_t& at, FormatArgument argument) {
    const std::size_t flags_start = at;
    while (at < format.size() && std::string_view("-+ #0").find(format[at]) != std::string_view::npos) ++at;
    const std::string_view flags = format.substr(flags_start, at - flags_start);
    if (!small_number(format, at)) return false;
    bool precision = false;
    if (at < format.size() && format[at] == '.') {
        precision = true;
        ++at;
        if (!small_number(format, at)) return false;
    }
    const bool long_length = at < format.size() && format[at] == 'l';
    if (long_length) ++at;
    if (at >= format.size()) return false;
    for (const Conversion& conversion : conversions) {
        // The argument kind must match as well: a letter of another kind would make snprintf read
        // a value of the wrong type.
        if (conversion.letter != format[at] || conversion.argument != argument) continue;
        ++at;
        return (!precision || conversion.precision) && (!long_length || conversion.long_length) &&
               flags.find_first_not_of(conversion.flags) == std::string_view::npos;
    }
    return false;
}

// How many conversions of the argument the format holds; nothing when one is of another kind.
std::optional<int> count_conversions(std::string_view format, FormatArgument argument) {
    int count = 0;
    for (std::size_t at = 0; at < format.size();) {
        if (format[at++] != '%') continue;
        if (at < format.size() && format[at] == '%') {
            ++at;
            continue;
        }
        if (!conversion_of(format, at, argument)) return std::nullopt;
        ++count;
    }
    return count;
}

template <typename Value>
std::string formatted(const std::string& format, Value value) {
    // The first call only measures the text and the second writes it. The format must already have
    // been checked for this type of value, because snprintf cannot check it.
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length <= 0) return {};
    // One place more than the length, for the zero snprintf writes; the resize below drops it
    // again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string_view decimal_separator() {
    // The separator follows the process's current C locale, the one strtod uses, and may be longer
    // than one character.
    const char* separator = std::localeconv()->decimal_point;
    return separator != nullptr && *separator != '\0' ? separator : ".";
}

std::size_t digits_from(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end - at;
}

int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than any base in use, so the comparison with the base also ends the digits at a
    // foreign character.
    return 99;
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// Exactly one conversion is required here, whereas is_format_of also accepts a format that is
// plain text and ignores the value.
bool is_double_format(std::string_view format) { return count_conversions(format, FormatArgument::real) == 1; }

bool is_format_of(std::string_view format, FormatArgument argument) {
    const std::optional<int> count = count_conversions(format, argument);
    return count && *count <= 1;
}

std::string format_double(const std::string& format, double value) { return formatted(format, value); }

std::string format_int(const std::string& format, int value) { return formatted(format, value); }

std::string format_text(const std::string& format, const std::string& value) {
    return formatted(format, value.c_str());
}

// Skips to the first digit, sign or separator and takes the longest decimal number from there.
// With '.' as separator, "EUR -12.5e3x" starts at the '-', takes "-12.5e3" and gives -12500. The
// text before and after the number is ignored.
std::optional<double> parse_double(std::string_view text) {
    const std::string_view separator = decimal_separator();
    std::size_t start = 0;
    while (start < text.size() && !is_digit(text[start]) && text[start] != '+' && text[start] != '-' &&
           !text.substr(start).starts_with(separator))
        ++start;
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    std::size_t digits = digits_from(text, end);
    end += digits;
    if (text.substr(end).starts_with(separator)) {
        const std::size_t fraction = digits_from(text, end + separator.size());
        // Digits on either side are enough, so "5." and ".5" are numbers, but a separator alone is
        // not and leads to nothing below.
        if (digits + fraction > 0) end += separator.size() + fraction;
        digits += fraction;
    }
    if (digits == 0) return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponent_digits = digits_from(text, exponent);
        // An 'e' without digits behind it is not part of the number: "2em" gives 2.
        if (exponent_digits > 0) end = exponent + exponent_digits;
    }
    // Only the checked decimal text reaches strtod, which reads it with the same separator.
    const std::string number(text.substr(start, end - start));
    // strtod sets errno only on an error, so an old ERANGE has to be cleared first.
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // Only an overflow is refused; a value too small for a double also sets ERANGE but is returned
    // as strtod gives it.
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

// Bases from 2 to 16 are kept; anything else, such as 0, means 10.
int effective_base(int32_t stored_base) { return stored_base >= 2 && stored_base <= 16 ? stored_base : 10; }

// Base 10 writes a sign, while other bases write the 32-bit pattern: -1 in base 16 is "FFFFFFFF".
// The base must be from 2 to 16, as effective_base ensures, or the digit table would be overrun.
std::string format_integer(int32_t value, int base) {
    if (base == 10) return std::to_string(value);
    auto rest = static_cast<uint32_t>(value);
    std::string text;
    // The loop runs at least once, so 0 gives "0". Digits come out lowest first and are put in
    // front: 10 in base 2 yields 0, 1, 0, 1 and reads "1010".
    do {
        text.insert(text.begin(), digit_table[rest % static_cast<uint32_t>(base)]);
        rest /= static_cast<uint32_t>(base);
    } while (rest != 0);
    return text;
}

// Reading stops at the first character that is no digit of the base, so "12px" gives 12, and a
// text without digits gives 0 rather than nothing. In base 16, " -0x1F" skips the blank, notes the
// sign, passes the prefix and gives -31.
std::optional<int32_t> parse_integer(std::string_view text, int base) {
    std::size_t at = 0;
    while (at < text.size() && is_blank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (base == 16 && at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) at += 2;
    // The magnitude may reach 2^31 for a negative value.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; at < text.size() && digit_value(text[at]) < base; ++at) {
        magnitude = magnitude * base + digit_value(text[at]);
        // Checked after each digit: the magnitude is at most 2^31 before the next step, so with a
        // base up to 16 the product stays far inside 64 bits.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
