/*
 * Translates between SQL type codes, value kinds and C type codes. `sql2e_type` goes from SQL type
 * to kind; going back, `ppe2sql_type` asks the data source which types it has, while
 * `par_e2sql_type` answers from a fixed table. Several SQL types share one kind, so a type taken
 * to a kind and back may differ: -5 becomes the integer kind, which `par_e2sql_type` turns into 4.
 */
#include "fields/type_mapping.h"

#include "fields/data_type_constants.h"
#include "odbc/tarn_error_handler.h"

#include <map>
#include <vector>

namespace {

using K = DATA_TYPE_CONSTANTS;

constexpr std::string_view class_name = "TYPES";

}  // namespace

int TYPE_MAPPING::sql2e_type(int sql_type, int dbms_code) {
    switch (sql_type) {
    case -7:
        return K::boolean_type;
    case 1:
    case 12:
    case -8:
    case -9:
        return K::string_type;
    case 4:
    case 5:
    case -5:
    case -6:
        return K::integer_type;
    // The one type whose kind depends on the data source: `dbms_code` 2 gives double, any other
    // real.
    case 6:
        return dbms_code == 2 ? K::double_type : K::real_type;
    case 7:
        return K::real_type;
    case 8:
    case 3:
    case 2:
        return K::double_type;
    case 9:
        return K::date_type;
    case 10:
        return K::time_type;
    case 11:
        return K::datetime_type;
    case -2:
    case -3:
    case -4:
    case -98:
        return K::blob_binary_type;
    case -1:
    case -99:
        return K::blob_ascii_type;
    case -10:
        return K::blob_unicode_type;
    default:
        TARN_ERROR_HANDLER::fail(class_name, "sql2e_type", std::nullopt, 5);
    }
}

int TYPE_MAPPING::ppe2sql_type(int kind, const std::function<bool(int)>& has_sql_type) {
    // Each list is in order of preference, and the first type the source has wins. For the date
    // kind, a source that lacks 9 but has 11 gets 11.
    static const std::map<int, std::vector<int>> candidates = {
        {K::boolean_type, {-7, -6, 4, 2, 3, 5}}, {K::real_type, {8, 3, 6, 7}},   {K::double_type, {8, 3, 6, 7}},
        {K::integer_type, {4, 3, 2, 5, -5, -6}}, {K::date_type, {9, 11}},        {K::time_type, {10, 11}},
        {K::datetime_type, {11, 9, 10}},         {K::string_type, {12, 1}},      {K::character_type, {12, 1}},
        {K::blob_ascii_type, {-1, -99}},         {K::blob_binary_type, {-4, -3, -2}},
        {K::blob_unicode_type, {-10, -1, -99}}};
    const auto found = candidates.find(kind);
    if (found == candidates.end()) TARN_ERROR_HANDLER::fail(class_name, "ppe2sql_type", "bad Eiffel type code", 5);
    for (const int sql_type : found->second) {
        if (has_sql_type(sql_type)) return sql_type;
    }
    // Last resort for a known kind whose own candidates are all missing: a character type, 1
    // before 12. A time kind on a source with neither 10 nor 11 ends up here.
    for (const int sql_type : {1, 12}) {
        if (has_sql_type(sql_type)) return sql_type;
    }
    TARN_ERROR_HANDLER::fail(class_name, "ppe2sql_type", "impossible to pick up SQL type", 12);
}

int TYPE_MAPPING::par_e2sql_type(int kind) {
    switch (kind) {
    case K::boolean_type:
        return -7;
    case K::real_type:
    case K::double_type:
        return 8;
    case K::integer_type:
        return 4;
    case K::date_type:
        return 9;
    case K::time_type:
        return 10;
    case K::datetime_type:
        return 11;
    case K::string_type:
    case K::character_type:
        return 1;
    case K::blob_ascii_type:
        return -1;
    case K::blob_binary_type:
        return -4;
    case K::blob_unicode_type:
        return -10;
    default:
        TARN_ERROR_HANDLER::fail(class_name, "par_e2sql_type", std::nullopt, 5);
    }
}

int TYPE_MAPPING::sql2c_type(int sql_type) {
    // Dates and times give 11 because they travel in the whole timestamp structure. SQL type 11
    // itself falls through to 99.
    if (sql_type == 9 || sql_type == 10) return 11;
    if (sql_type == 3) return 8;
    return 99;
}

int TYPE_MAPPING::ppe2c_type(int kind) { return K::is_datetime_type(kind) ? 11 : 99; }
