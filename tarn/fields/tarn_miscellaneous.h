#pragma once

#include "fields/date_time.h"
#include "odbc/odbcfun.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names of kinds and SQL types, the byte layouts of values in binding buffers (little-endian)
// and the library's raw memory. Every routine over a buffer takes it with its size and raises
// failure 11 naming itself when the value does not fit, so no write or read leaves the buffer.
class TARN_MISCELLANEOUS {
public:
    using Bytes = std::span<unsigned char>;
    using ConstBytes = std::span<const unsigned char>;
    // A block of the library's heap; it frees itself.
    using HeapBlock = std::unique_ptr<unsigned char[]>;

    // Bytes of the ODBC timestamp structure a date, time or timestamp occupies.
    static constexpr std::size_t datetime_size = sizeof(SQL_TIMESTAMP_STRUCT);
    // Where the time part of that structure starts.
    static constexpr std::size_t time_offset = 6;
    // Bytes a REAL takes: it travels as a double.
    static constexpr std::size_t real_size = sizeof(double);
    // The file name the cache records are kept under.
    static constexpr std::string_view dir_cache_rec = "cache.rec";

    static std::string_view field_type(int kind);
    static std::string_view field_sql_type(int sql_type);
    // Null for the ODBC null indicator, else the first `length` characters up to a 0.
    static std::optional<std::string> pstr(const char* buffer, SQLLEN length);
    static std::string conc(const std::vector<std::optional<std::string>>& parts);
    // The mask fits in the number of bits.
    static bool valid_bitmask(int mask, int bits);
    static bool c_is_bit_set(long a, long b) { return (a & b) != 0; }
    static std::string generate_name(std::string_view base, std::string_view suffix);

    // Zeroed.
    static HeapBlock c_alloc_memory(std::size_t n);
    static void c_free_memory(HeapBlock& block) { block.reset(); }
    static void c_simple_copy_memory(Bytes target, ConstBytes source, std::size_t n);

    static void c_poke_boolean(Bytes at, bool b);
    static void c_poke_character(Bytes at, char c);
    static void c_poke_smallint(Bytes at, int16_t i);
    static void c_poke_integer(Bytes at, int64_t i);
    static void c_poke_real(Bytes at, float x);
    static void c_poke_double(Bytes at, double x);
    static void c_poke_datetime(Bytes at, const SQL_TIMESTAMP_STRUCT& parts);
    // The characters and a terminating 0.
    static void poke_string(Bytes at, std::string_view s);
    // A date leaves the time 0, a time leaves the date 0; the fraction is in nanoseconds.
    static void poke_date(Bytes at, const Date& d);
    static void poke_time(Bytes at, const Time& t);
    static void poke_datetime(Bytes at, const DateTime& dt);

    static bool c_pick_boolean(ConstBytes at);
    static char c_pick_character(ConstBytes at);
    static int16_t c_pick_smallint(ConstBytes at);
    static int64_t c_pick_integer(ConstBytes at);
    static float c_pick_real(ConstBytes at);
    static double c_pick_double(ConstBytes at);
    static SQL_TIMESTAMP_STRUCT c_pick_datetime(ConstBytes at);
    // Up to the first 0, or the whole buffer when it holds none.
    static std::string pick_string(ConstBytes at);
    static Date pick_date(ConstBytes at) { return pick_datetime(at).date; }
    static Time pick_time(ConstBytes at) { return pick_datetime(at).time; }
    static DateTime pick_datetime(ConstBytes at);
};
