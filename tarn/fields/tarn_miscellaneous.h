#pragma once

#include "fields/date_time.h"
#include "odbc/odbcfun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Names of kinds and SQL types, and the byte layouts of values in binding buffers (little-endian).
class TARN_MISCELLANEOUS {
public:
    // Bytes of the ODBC timestamp structure a date, time or timestamp occupies.
    static constexpr std::size_t datetime_size = 16;
    // Where the time part of that structure starts.
    static constexpr std::size_t time_offset = 6;

    static std::string_view field_type(int kind);
    static std::string_view field_sql_type(int sql_type);
    // Null for the ODBC null indicator, else the first `length` characters up to a 0.
    static std::optional<std::string> pstr(const char* buffer, SQLLEN length);

    static void c_poke_boolean(unsigned char* at, bool b) { *at = b ? 1 : 0; }
    static void c_poke_character(unsigned char* at, char c) { *at = static_cast<unsigned char>(c); }
    static void c_poke_smallint(unsigned char* at, int16_t i);
    static void c_poke_integer(unsigned char* at, int64_t i);
    static void c_poke_double(unsigned char* at, double x);
    static void poke_string(unsigned char* at, std::string_view s);
    static void poke_date(unsigned char* at, const Date& d);
    static void poke_time(unsigned char* at, const Time& t);
    static void poke_datetime(unsigned char* at, const DateTime& dt);

    static bool c_pick_boolean(const unsigned char* at) { return *at != 0; }
    static char c_pick_character(const unsigned char* at) { return static_cast<char>(*at); }
    static int16_t c_pick_smallint(const unsigned char* at);
    static int64_t c_pick_integer(const unsigned char* at);
    static double c_pick_double(const unsigned char* at);
    static std::string pick_string(const unsigned char* at);
    static Date pick_date(const unsigned char* at) { return pick_datetime(at).date; }
    static Time pick_time(const unsigned char* at) { return pick_datetime(at).time; }
    static DateTime pick_datetime(const unsigned char* at);
};
