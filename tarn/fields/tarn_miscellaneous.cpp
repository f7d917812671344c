#include "fields/tarn_miscellaneous.h"

#include <cmath>
#include <cstring>
#include <map>

namespace {

template <class T>
void poke(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
T pick(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void poke_parts(unsigned char* at, const DateTime& dt, uint32_t fraction) {
    const SQL_TIMESTAMP_STRUCT s{static_cast<SQLSMALLINT>(dt.date.year), static_cast<SQLUSMALLINT>(dt.date.month),
                                 static_cast<SQLUSMALLINT>(dt.date.day),  static_cast<SQLUSMALLINT>(dt.time.hour),
                                 static_cast<SQLUSMALLINT>(dt.time.minute), static_cast<SQLUSMALLINT>(dt.time.second),
                                 fraction};
    poke(at, s);
}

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
    if (length == SQL_NULL_DATA) return std::nullopt;
    if (length <= 0) return std::string();
    // A text cut to fit its buffer is shorter than the length the driver reports; its 0 ends it.
    return std::string(buffer, strnlen(buffer, static_cast<std::size_t>(length)));
}

void TARN_MISCELLANEOUS::c_poke_smallint(unsigned char* at, int16_t i) { poke(at, i); }
void TARN_MISCELLANEOUS::c_poke_integer(unsigned char* at, int64_t i) { poke(at, i); }
void TARN_MISCELLANEOUS::c_poke_double(unsigned char* at, double x) { poke(at, x); }

void TARN_MISCELLANEOUS::poke_string(unsigned char* at, std::string_view s) {
    std::memcpy(at, s.data(), s.size());
    at[s.size()] = 0;
}

void TARN_MISCELLANEOUS::poke_date(unsigned char* at, const Date& d) { poke_parts(at, {d, {}}, 0); }
void TARN_MISCELLANEOUS::poke_time(unsigned char* at, const Time& t) { poke_parts(at, {{}, t}, fraction_of(t)); }
void TARN_MISCELLANEOUS::poke_datetime(unsigned char* at, const DateTime& dt) {
    poke_parts(at, dt, fraction_of(dt.time));
}

int16_t TARN_MISCELLANEOUS::c_pick_smallint(const unsigned char* at) { return pick<int16_t>(at); }
int64_t TARN_MISCELLANEOUS::c_pick_integer(const unsigned char* at) { return pick<int64_t>(at); }
double TARN_MISCELLANEOUS::c_pick_double(const unsigned char* at) { return pick<double>(at); }

std::string TARN_MISCELLANEOUS::pick_string(const unsigned char* at) { return reinterpret_cast<const char*>(at); }

DateTime TARN_MISCELLANEOUS::pick_datetime(const unsigned char* at) {
    const auto s = pick<SQL_TIMESTAMP_STRUCT>(at);
    DateTime dt{{s.year, s.month, s.day}, {s.hour, s.minute, 0, 0}};
    dt.time.set_fine_second(s.second + s.fraction / 1e9);
    return dt;
}
