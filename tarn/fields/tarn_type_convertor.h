#pragma once

#include "fields/date_time.h"

#include <string>
#include <string_view>

// Conversions between value kinds. Texts that are not of their kind raise failure 10 naming the
// conversion.
class TARN_TYPE_CONVERTOR {
public:
    static constexpr std::string_view date_pattern = "####/##/##";
    static constexpr std::string_view time_pattern = "##:##:##";
    static constexpr std::string_view datetime_pattern = "####/##/## ##:##:##";
    static constexpr int zero_char_code = '0';

    // TRUE, YES, T, Y or FALSE, NO, F, N in any case, blanks around; the empty text is false.
    static bool s2b(const std::string& s);
    static bool c2b(char c);
    static char s2c(const std::string& s) { return s.empty() ? '\0' : s.front(); }
    static std::string c2s(char c) { return std::string(1, c); }
    static std::string b2s(bool b) { return b ? "T" : "F"; }
    static char b2c(bool b) { return b ? 'T' : 'F'; }
    static int b2i(bool b) { return b ? 1 : 0; }
    static bool i2b(int i) { return i != 0; }
    // 0 for the empty text; beyond 32 bits failure 11.
    static int s2i(const std::string& s);
    static float s2r(const std::string& s);
    static double s2w(const std::string& s);
    static Date s2d(const std::string& s);
    static Time s2t(const std::string& s);
    static DateTime s2dt(const std::string& s);
    // Truncated toward zero; false when the result would leave 32 bits.
    static bool fits_integer(double x);
    static float i2r(int i) { return static_cast<float>(i); }
    static double i2d(int i) { return i; }
    // Truncated toward zero; failure 11 beyond 32 bits.
    static int r2i(float x) { return d2i(x); }
    static double r2d(float x) { return x; }
    static int d2i(double x);
    static float d2r(double x) { return static_cast<float>(x); }

    static DateTime d2dt(const Date& d) { return {d, {}}; }
    static DateTime t2dt(const Time& t) { return {{}, t}; }
    static Date dt2d(const DateTime& dt) { return dt.date; }
    static Time dt2t(const DateTime& dt) { return dt.time; }
    // Fill the caller's object: the time of day, the calendar day, or the whole timestamp.
    static void t2t(const Time& source, Time& target);
    static void d2d(const Date& source, Date& target);
    static void dt2dt(const DateTime& source, DateTime& target) { target = source; }

    // Every "#" faces a digit and every other character itself; what follows is not checked.
    static bool fits_to_pattern(std::string_view text, std::string_view pattern);
    // The count digits from position start (from 1), each worth its code less `zero_char_code`.
    static int pickint(std::string_view text, std::size_t start, std::size_t count);

    // The shortest text that reads back to the same number.
    static std::string number_text(double x);
    static std::string number_text(float x);
};
