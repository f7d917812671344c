/*
 * Converts numbers to and from the text of the XML format without regard to the process locale.
 * Doubles are first put in their shortest scientific form, then taken apart into digits and
 * exponent and laid out anew. Integers are read by hand so that large ones clamp instead of
 * overflowing, and doubles go through strtod with a fixed C locale.
 */
#include "xml_numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace loomstore {

namespace {

constexpr int first_fixed_exponent = -1;
constexpr int last_fixed_exponent = 5;

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_blanks(const char* text) {
    while (is_blank(*text)) ++text;
    return text;
}

locale_t c_locale() {
    // Made once and kept, since every double read needs it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

}  // namespace

std::string format_xml_double(double value) {
    char buffer[64];
    // The shortest form that reads back, as [-]d[.ddd]e±dd.
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
    // Infinities and NaN have no exponent to take apart, so they leave before the search for one.
    if (!std::isfinite(value)) return std::string(shortest);

    const std::size_t exponent_at = shortest.find('e');
    std::string out = std::signbit(value) ? "-" : "";
    std::string digits;
    // Keeps the bare digits, dropping sign and point: -1.2345e+03 gives 12345.
    for (char c : shortest.substr(0, exponent_at))
        if (is_digit(c)) digits += c;
    // from_chars takes a minus sign but no plus sign.
    const std::size_t exponent_digits = exponent_at + (shortest[exponent_at + 1] == '+' ? 2 : 1);
    int exponent = 0;
    std::from_chars(shortest.data() + exponent_digits, shortest.data() + shortest.size(), exponent);

    // 0.25 has exponent -1 and stays fixed; 0.05 has -2 and becomes 5.e-002, and 1000000 has 6 and
    // becomes 1.e+006.
    if (exponent < first_fixed_exponent || exponent > last_fixed_exponent) {
        char exponent_text[16];
        std::snprintf(exponent_text, sizeof exponent_text, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + digits[0] + '.' + digits.substr(1) + exponent_text;
    }
    // The exponent can be just -1 here, so no zeros are needed between the point and the digits.
    if (exponent < 0) return out + "0." + digits;
    const auto whole_digits = static_cast<std::size_t>(exponent) + 1;
    // Fills up whole numbers whose trailing zeros the shortest form dropped: 1200 arrives as 12
    // with exponent 3 and needs four digits.
    if (digits.size() < whole_digits) digits.resize(whole_digits, '0');
    out += digits.substr(0, whole_digits);
    const std::string fraction = digits.substr(whole_digits);
    // 1234.5 prints its fraction, 1200 ends in a bare point, and 100000, with exponent 5, gets no
    // point.
    if (!fraction.empty())
        out += '.' + fraction;
    else if (exponent < last_fixed_exponent)
        out += '.';
    return out;
}

std::optional<int32_t> parse_xml_int(const char* text) {
    const char* p = skip_blanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!is_digit(*p)) return std::nullopt;
    // One past the largest magnitude is enough to know where a value clamps.
    constexpr int64_t beyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t magnitude = 0;
    // Capped at 2147483649 after each digit, so any number of digits fits in 64 bits and the clamp
    // below still sees a value out of range for either sign.
    for (; is_digit(*p); ++p) magnitude = std::min(magnitude * 10 + (*p - '0'), beyond);
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::optional<double> parse_xml_double(const char* text) {
    char* end = nullptr;
    const double value = strtod_l(text, &end, c_locale());
    // An end pointer that has not moved means no number was found, which tells this case from a
    // real 0.
    if (end == text) return std::nullopt;
    return value;
}

}  // namespace loomstore
