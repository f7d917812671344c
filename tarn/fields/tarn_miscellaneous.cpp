/*
 * Names kinds and SQL types, and moves single values between C++ objects and the raw bytes of
 * binding buffers. Fixed-size values are written through `poke` and read through `pick`; both ask
 * `need` for room first and then copy bytes. Dates, times and timestamps share one layout:
 * `parts_of` turns them into the ODBC timestamp structure and `pick_datetime` turns that back. The
 * buffer carries no mark of a value's kind, so a value must be read with the routine that matches
 * the one that wrote it.
 */
#include "fields/tarn_miscellaneous.h"

#include "odbc/basics.h"
#include "odbc/tarn_error_handler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using M = TARN_MISCELLANEOUS;

// Raises failure 11 under the name in `feature`, so callers pass the name of the public routine,
// not of the helper in between.
void need(std::size_t available, std::size_t n, std::string_view feature) {
    if (available < n) TARN_ERROR_HANDLER::fail("TARN_MISCELLANEOUS", feature, std::nullopt, 11);
}

// Copies with memcpy because a buffer position need not be aligned for T. Exactly sizeof(T) bytes
// at the front change, so the type a caller passes fixes the layout: an int16_t takes 2 bytes, an
// int64_t takes 8.
template <class T>
void poke(M::Bytes at, T value, std::string_view feature) {
    need(at.size(), sizeof value, feature);
    std::memcpy(at.data(), &value, sizeof value);
}

template <class T>
T pick(M::ConstBytes at, std::string_view feature) {
    T value;
    need(at.size(), sizeof value, feature);
    std::memcpy(&value, at.data(), sizeof value);
    return value;
}

// The braces fill the structure by position, so the order from year down to fraction must stay.
// The casts narrow without a range check.
SQL_TIMESTAMP_STRUCT parts_of(const DateTime& dt, uint32_t fraction) {
    return {static_cast<SQLSMALLINT>(dt.date.year),   static_cast<SQLUSMALLINT>(dt.date.month),
            static_cast<SQLUSMALLINT>(dt.date.day),   static_cast<SQLUSMALLINT>(dt.time.hour),
            static_cast<SQLUSMALLINT>(dt.time.minute), static_cast<SQLUSMALLINT>(dt.time.second),
            fraction};
}

// Milliseconds to nanoseconds: 250 becomes 250000000, and even 999 gives 999000000, which fits 32
// bits.
uint32_t fraction_of(const Time& t) { return static_cast<uint32_t>(t.millisecond) * 1000000u; }

}  // namespace

std::string_view TARN_MISCELLANEOUS::field_type(int kind) {
    static const std::map<int, std::string_view> names = {
        {1000, "<Unknown>"},     {1001, "BOOLEAN"},        {1002, "STRING"},         {1003, "INTEGER"},
        {1004, "REAL"},          {1005, "DOUBLE"},         {1006, "DATE"},           {1007, "TIME"},
        {1008, "TIMESTAMP"},     {1009, "STRING"},         {1010, "BLOB BINARY"},    {1011, "BLOB UNICODE"},
        {1012, "BLOB ASCII"},    {1500, "QUERY"},          {2000, "FIELDS"},         {2001, "ARRAY[ANY]"},
        {2002, "ARRAY[STRING]"}, {2003, "ARRAY[CHARACTER]"}, {2004, "ARRAY[BOOLEAN]"}, {2005, "ARRAY[REAL]"},
        {2006, "ARRAY[DOUBLE]"}, {2007, "ARRAY[INTEGER]"},  {3000, "ANY"},            {3001, "NONE"}};
    const auto found = names.find(kind);
    // Split so the compiler does not read a trigraph.
    return found == names.end() ? "<??" "?>" : found->second;
}

std::string_view TARN_MISCELLANEOUS::field_sql_type(int sql_type) {
    static const std::map<int, std::string_view> names = {
        {1, "CHAR"},         {2, "NUMERIC"},   {3, "DECIMAL"},   {4, "INTEGER"},    {5, "SMALLINT"},
        {6, "FLOAT"},        {7, "REAL"},      {8, "DOUBLE"},    {12, "VARCHAR"},   {9, "DATE"},
        {10, "TIME"},        {11, "TIMESTAMP"}, {-1, "LONGVARCHAR"}, {-2, "BINARY"}, {-3, "VARBINARY"},
        {-4, "LONGVARBINARY"}, {-5, "BIGINT"}, {-6, "TINYINT"},   {-7, "BIT"},       {-98, "BLOB"},
        {-99, "CLOB"},       {-8, "NCHAR"},    {-9, "NVARCHAR"},  {-10, "NTEXT"},    {-11, "UNIQUEIDENTIFIER"}};
    const auto found = names.find(sql_type);
    return found == names.end() ? "<Unknown>" : found->second;
}

std::optional<std::string> TARN_MISCELLANEOUS::pstr(const char* buffer, SQLLEN length) {
    // The null indicator is negative, so it must be tested before the next line, which would turn
    // null into an empty text.
    if (length == SQL_NULL_DATA) return std::nullopt;
    if (length <= 0) return std::string();
    // A text cut to fit its buffer is shorter than the length the driver reports; its 0 ends it.
    return std::string(buffer, strnlen(buffer, static_cast<std::size_t>(length)));
}

std::string TARN_MISCELLANEOUS::conc(const std::vector<std::optional<std::string>>& parts) { return BASICS::conc(parts); }

// `ldexp` gives 2 to the power `bits` as a double, so 31 or more bits do not overflow as an int
// shift would. With 3 bits, 7 passes and 8 does not.
bool TARN_MISCELLANEOUS::valid_bitmask(int mask, int bits) { return mask < std::ldexp(1.0, bits); }

std::string TARN_MISCELLANEOUS::generate_name(std::string_view base, std::string_view suffix) {
    return std::string(base) + std::string(suffix);
}

TARN_MISCELLANEOUS::HeapBlock TARN_MISCELLANEOUS::c_alloc_memory(std::size_t n) {
    return std::make_unique<unsigned char[]>(n);
}

void TARN_MISCELLANEOUS::c_simple_copy_memory(Bytes target, ConstBytes source, std::size_t n) {
    need(std::min(target.size(), source.size()), n, "c_simple_copy_memory");
    // memmove lets source and target overlap. With n of 0 it is skipped, since an empty span may
    // hold a null pointer.
    if (n > 0) std::memmove(target.data(), source.data(), n);
}

void TARN_MISCELLANEOUS::c_poke_boolean(Bytes at, bool b) { poke<uint8_t>(at, b ? 1 : 0, "c_poke_boolean"); }
void TARN_MISCELLANEOUS::c_poke_character(Bytes at, char c) { poke(at, c, "c_poke_character"); }
void TARN_MISCELLANEOUS::c_poke_smallint(Bytes at, int16_t i) { poke(at, i, "c_poke_smallint"); }
void TARN_MISCELLANEOUS::c_poke_integer(Bytes at, int64_t i) { poke(at, i, "c_poke_integer"); }
// Widened to a double, so the buffer needs `real_size` bytes; `c_pick_real` must read a double
// too, and narrows it back to the same float.
void TARN_MISCELLANEOUS::c_poke_real(Bytes at, float x) { poke<double>(at, x, "c_poke_real"); }
void TARN_MISCELLANEOUS::c_poke_double(Bytes at, double x) { poke(at, x, "c_poke_double"); }
void TARN_MISCELLANEOUS::c_poke_datetime(Bytes at, const SQL_TIMESTAMP_STRUCT& parts) {
    poke(at, parts, "c_poke_datetime");
}

void TARN_MISCELLANEOUS::poke_string(Bytes at, std::string_view s) {
    // One byte more for the ending 0: "abc" needs 4. A 0 inside the text is copied as well, and
    // `pick_string` would stop there.
    need(at.size(), s.size() + 1, "poke_string");
    std::memcpy(at.data(), s.data(), s.size());
    at[s.size()] = 0;
}

void TARN_MISCELLANEOUS::poke_date(Bytes at, const Date& d) { c_poke_datetime(at, parts_of({d, {}}, 0)); }
void TARN_MISCELLANEOUS::poke_time(Bytes at, const Time& t) { c_poke_datetime(at, parts_of({{}, t}, fraction_of(t))); }
void TARN_MISCELLANEOUS::poke_datetime(Bytes at, const DateTime& dt) {
    c_poke_datetime(at, parts_of(dt, fraction_of(dt.time)));
}

bool TARN_MISCELLANEOUS::c_pick_boolean(ConstBytes at) { return pick<uint8_t>(at, "c_pick_boolean") != 0; }
char TARN_MISCELLANEOUS::c_pick_character(ConstBytes at) { return pick<char>(at, "c_pick_character"); }
int16_t TARN_MISCELLANEOUS::c_pick_smallint(ConstBytes at) { return pick<int16_t>(at, "c_pick_smallint"); }
int64_t TARN_MISCELLANEOUS::c_pick_integer(ConstBytes at) { return pick<int64_t>(at, "c_pick_integer"); }
float TARN_MISCELLANEOUS::c_pick_real(ConstBytes at) { return static_cast<float>(pick<double>(at, "c_pick_real")); }
double TARN_MISCELLANEOUS::c_pick_double(ConstBytes at) { return pick<double>(at, "c_pick_double"); }
SQL_TIMESTAMP_STRUCT TARN_MISCELLANEOUS::c_pick_datetime(ConstBytes at) {
    return pick<SQL_TIMESTAMP_STRUCT>(at, "c_pick_datetime");
}

std::string TARN_MISCELLANEOUS::pick_string(ConstBytes at) {
    const auto end = std::ranges::find(at, 0);
    return std::string(at.begin(), end);
}

DateTime TARN_MISCELLANEOUS::pick_datetime(ConstBytes at) {
    const SQL_TIMESTAMP_STRUCT s = c_pick_datetime(at);
    // Seconds start at 0 here and are set below from second and fraction together: 5 and 250000000
    // give 5.25.
    DateTime dt{{s.year, s.month, s.day}, {s.hour, s.minute, 0, 0}};
    dt.time.set_fine_second(s.second + s.fraction / 1e9);
    return dt;
}
