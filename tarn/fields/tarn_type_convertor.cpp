/*
 * Turns texts into booleans, numbers, dates and times, and numbers back into texts. The
 * conversions from whole texts trim them first, then compare words, parse a number, or check a
 * pattern and pick digits from fixed positions. Failures carry the name of the public conversion:
 * 10 for a text of the wrong form, 11 for a number out of range. Nothing is kept between calls.
 */
#include "fields/tarn_type_convertor.h"

#include "odbc/tarn_error_handler.h"
#include "sql/string_operations.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view class_name = "TARN_TYPE_CONVERTOR";

[[noreturn]] void syntax_error(std::string_view feature) {
    TARN_ERROR_HANDLER::fail(class_name, feature, std::nullopt, 10);
}

template <class Number>
Number parse_number(const std::string& s, std::string_view feature) {
    // Only a text without characters counts as 0; one of blanks alone passes this test and ends in
    // failure 10 below.
    if (s.empty()) return 0;
    const std::string text = STRING_OPERATIONS::trim(s);
    Number n{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    // The range is tested first, so in `s2i` 3000000000 gives failure 11, while 12x stops before
    // the end and gives 10.
    if (error == std::errc::result_out_of_range) TARN_ERROR_HANDLER::fail(class_name, feature, std::nullopt, 11);
    if (error != std::errc() || stop != end || text.empty()) syntax_error(feature);
    return n;
}

template <class Number>
std::string shortest_text(Number x) {
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

// `start` counts from 1. From 12:30:05.25 with start 7 it reads 05.25 and returns 5.25; without a
// fraction, 05 gives 5.
double seconds_from(std::string_view text, std::size_t start, std::string_view feature) {
    const std::string rest(text.substr(start - 1));
    double seconds = 0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), seconds).ec != std::errc()) syntax_error(feature);
    return seconds;
}

}  // namespace

bool TARN_TYPE_CONVERTOR::s2b(const std::string& s) {
    if (s.empty()) return false;
    std::string text = STRING_OPERATIONS::trim(s);
    // toupper needs a value in the range of unsigned char, and a plain char may be negative, hence
    // the inner cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "TRUE" || text == "YES" || text == "T" || text == "Y") return true;
    if (text == "FALSE" || text == "NO" || text == "F" || text == "N") return false;
    syntax_error("s2b");
}

bool TARN_TYPE_CONVERTOR::c2b(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'T':
    case 'Y':
        return true;
    case 'F':
    case 'N':
        return false;
    default:
        syntax_error("c2b");
    }
}

int TARN_TYPE_CONVERTOR::s2i(const std::string& s) { return parse_number<int>(s, "s2i"); }
float TARN_TYPE_CONVERTOR::s2r(const std::string& s) { return parse_number<float>(s, "s2r"); }
double TARN_TYPE_CONVERTOR::s2w(const std::string& s) { return parse_number<double>(s, "s2w"); }

Date TARN_TYPE_CONVERTOR::s2d(const std::string& s) {
    const std::string text = STRING_OPERATIONS::trim(s);
    // Must come before `pickint`, which checks neither length nor digits.
    if (!fits_to_pattern(text, date_pattern)) syntax_error("s2d");
    return {pickint(text, 1, 4), pickint(text, 6, 2), pickint(text, 9, 2)};
}

Time TARN_TYPE_CONVERTOR::s2t(const std::string& s) {
    const std::string text = STRING_OPERATIONS::trim(s);
    if (!fits_to_pattern(text, time_pattern)) syntax_error("s2t");
    Time t{pickint(text, 1, 2), pickint(text, 4, 2), 0, 0};
    t.set_fine_second(seconds_from(text, 7, "s2t"));
    return t;
}

DateTime TARN_TYPE_CONVERTOR::s2dt(const std::string& s) {
    const std::string text = STRING_OPERATIONS::trim(s);
    if (!fits_to_pattern(text, datetime_pattern)) syntax_error("s2dt");
    DateTime dt{{pickint(text, 1, 4), pickint(text, 6, 2), pickint(text, 9, 2)},
                {pickint(text, 12, 2), pickint(text, 15, 2), 0, 0}};
    dt.time.set_fine_second(seconds_from(text, 18, "s2dt"));
    return dt;
}

bool TARN_TYPE_CONVERTOR::fits_integer(double x) {
    // Cutting the fraction first lets 2147483647.9 fit, as it becomes 2147483647. NaN fails both
    // comparisons and so does not fit.
    const double t = std::trunc(x);
    return t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max();
}

int TARN_TYPE_CONVERTOR::d2i(double x) {
    // Converting a double outside the range of int is undefined in C++, so the check has to
    // precede the cast.
    if (!fits_integer(x)) TARN_ERROR_HANDLER::fail(class_name, "d2i", std::nullopt, 11);
    return static_cast<int>(std::trunc(x));
}

void TARN_TYPE_CONVERTOR::t2t(const Time& source, Time& target) {
    target.hour = source.hour;
    target.minute = source.minute;
    target.set_fine_second(source.fine_second());
}

void TARN_TYPE_CONVERTOR::d2d(const Date& source, Date& target) {
    target.year = source.year;
    target.month = source.month;
    target.day = source.day;
}

bool TARN_TYPE_CONVERTOR::fits_to_pattern(std::string_view text, std::string_view pattern) {
    // Keeps the indexing below within the text. A longer text may pass, which lets a fraction of a
    // second follow the pattern.
    if (text.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == '#' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

int TARN_TYPE_CONVERTOR::pickint(std::string_view text, std::size_t start, std::size_t count) {
    int n = 0;
    // For 2024/03/15, start 6 and count 2 read the digits 0 and 3: 0 * 10 + 0, then 0 * 10 + 3,
    // giving 3.
    for (std::size_t i = start - 1; i < start - 1 + count; ++i) n = n * 10 + (text[i] - zero_char_code);
    return n;
}

// Separate overloads keep a float's own shortest form: 0.1f gives 0.1, where widening it to double
// first would give 0.10000000149011612.
std::string TARN_TYPE_CONVERTOR::number_text(double x) { return shortest_text(x); }
std::string TARN_TYPE_CONVERTOR::number_text(float x) { return shortest_text(x); }
