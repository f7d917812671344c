/*
 * Loads the data source's types and answers which of them suits an SQL type or a value kind. Each
 * fetched row becomes one DB_TYPE that goes two ways: into the catalog under its name, and into an
 * array indexed by SQL type, where the largest precision wins. Choosing an SQL type for a kind
 * consults that array through has_sql_type, so it depends on the last enumeration.
 */
#include "catalogs/types.h"

#include "catalogs/types_catalog_query.h"
#include "fields/data_type_constants.h"
#include "fields/type_mapping.h"
#include "odbc/database.h"
#include "odbc/odbc_constants.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The DB2 family numbers its own large types down to -99.
constexpr int db2_lowest_sql_type = -99;

// Catalog names longer than 127 characters are cut.
constexpr SQLLEN name_buffer_size = 128;

// A NULL column may leave the previous row's value in its cell, so the indicator decides and the
// value becomes 0.
int or_zero(SQLLEN length, int value) { return length == SQL_NULL_DATA ? 0 : value; }

// A name of several words is kept as its first word and one blank.
std::string type_name_of(const std::string& text) {
    // "double precision" becomes "double ", while "integer" stays whole; the kept blank is what
    // tuned_type_name looks for.
    const std::size_t blank = text.find(' ');
    return blank != std::string::npos && blank + 1 < text.size() ? text.substr(0, blank + 1) : text;
}

}  // namespace

TYPES::TYPES(DATABASE& database) : DB_CATALOG<DB_TYPE>(database, false) {}

std::unique_ptr<TYPES> TYPES::from_database(DATABASE& database) {
    auto types = std::make_unique<TYPES>(database);
    types->set_catalog_query(std::make_unique<TYPES_CATALOG_QUERY>(database));
    return types;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> TYPES::create_composed_name_attributes() const {
    // Without a connection the driver is not asked and 0 is used; a value that is no valid
    // identifier case becomes SQL_IC_SENSITIVE.
    const long identifier_case = database().is_connected() ? database().info()->to_integer(SQL_IDENTIFIER_CASE) : 0;
    return std::make_shared<const COMPOSED_NAME_ATTRIBUTES>(
        COMPOSED_NAME_ATTRIBUTES::make_single(COMPOSED_NAME_ATTRIBUTES::valid_identifier_case(static_cast<int>(identifier_case))
                                                  ? static_cast<int>(identifier_case)
                                                  : SQL_IC_SENSITIVE));
}

// This is the index base of sql_type_array_. Filling and lookup must get the same answer from it,
// or a lookup lands on the wrong element.
int TYPES::lowest_sql_type() const {
    return database().it_is_db2() ? db2_lowest_sql_type : ODBC_CONSTANTS::sql_ext_type_min;
}

std::shared_ptr<DB_TYPE> TYPES::item_by_sql_type(int sql_type) const {
    // On DB2 the base is -99, so SQL type 4 sits at 4 + 99 = 103. Before the first enumeration the
    // array is empty and the answer is null for every type.
    const int at = sql_type - lowest_sql_type();
    if (at < 0 || at >= static_cast<int>(sql_type_array_.size())) return nullptr;
    return sql_type_array_[static_cast<std::size_t>(at)];
}

void TYPES::offer_for_sql_type(const std::shared_ptr<DB_TYPE>& type) {
    const int at = type->sql_type() - lowest_sql_type();
    if (at < 0 || at >= static_cast<int>(sql_type_array_.size())) return;
    std::shared_ptr<DB_TYPE>& held = sql_type_array_[static_cast<std::size_t>(at)];
    // The comparison is strict, so of two types with equal precision the one listed first stays;
    // with 255 held, 8000 replaces it.
    if (!held || held->precision() < type->precision()) held = type;
}

void TYPES::enumerate_types() {
    wipe_out();
    // The array is filled with nulls before the query runs, so after a failed query has_sql_type
    // answers false for every type.
    sql_type_array_.assign(static_cast<std::size_t>(ODBC_CONSTANTS::sql_type_max - lowest_sql_type() + 1), nullptr);
    ODBC_API& api = TARN_SERVER::api();
    CATALOG_QUERY& query = *catalog_query();
    const SQLHSTMT statement = query.handler();
    query.execute();
    if (api.retcode() != SQL_SUCCESS) {
        TARN_ERROR_HANDLER::fail_op("TYPES", "enumerate_types", "sql_get_type_info", query.status());
    }
    // The driver writes into these cells on every fetch, so they stay put until the loop ends.
    std::array<char, name_buffer_size + 1> name{};
    SQLSMALLINT data_type = 0;
    SQLINTEGER precision = 0;
    SQLSMALLINT nullable = 0;
    SQLSMALLINT min_scale = 0;
    SQLLEN name_length = 0;
    SQLLEN type_length = 0;
    SQLLEN precision_length = 0;
    SQLLEN nullable_length = 0;
    SQLLEN scale_length = 0;
    api.sql_bind_col(statement, 1, SQL_C_CHAR, name.data(), name_buffer_size, &name_length);
    api.sql_bind_col(statement, 2, SQL_C_SSHORT, &data_type, sizeof data_type, &type_length);
    api.sql_bind_col(statement, 3, SQL_C_SLONG, &precision, sizeof precision, &precision_length);
    api.sql_bind_col(statement, 7, SQL_C_SSHORT, &nullable, sizeof nullable, &nullable_length);
    api.sql_bind_col(statement, 15, SQL_C_SSHORT, &min_scale, sizeof min_scale, &scale_length);
    for (api.sql_fetch(statement); api.retcode() == SQL_SUCCESS || api.retcode() == SQL_SUCCESS_WITH_INFO;
         api.sql_fetch(statement)) {
        // The indicator is negative for NULL and may exceed the buffer for a cut name: -1 becomes
        // 0, and 200 becomes 127.
        const auto length = static_cast<std::size_t>(std::clamp<SQLLEN>(name_length, 0, name_buffer_size - 1));
        auto type = std::make_shared<DB_TYPE>();
        type->set_name(type_name_of(std::string(name.data(), strnlen(name.data(), length))));
        type->set_sql_type(or_zero(type_length, data_type));
        type->set_precision(or_zero(precision_length, precision));
        type->set_required(or_zero(nullable_length, nullable));
        type->set_both_scales(or_zero(scale_length, min_scale));
        // A type whose number lies outside the array is passed over here, yet still enters the
        // catalog by name below.
        offer_for_sql_type(type);
        COMPOSED_NAME key = create_composed_name();
        key.set_name(type->name());
        put(type, key);
    }
}

int TYPES::sql2e_type(int sql_type) const { return TYPE_MAPPING::sql2e_type(sql_type, database().dbms_code()); }

int TYPES::ppe2sql_type(int kind) const {
    return TYPE_MAPPING::ppe2sql_type(kind, [this](int sql_type) { return has_sql_type(sql_type); });
}

int TYPES::par_e2sql_type(int kind) { return TYPE_MAPPING::par_e2sql_type(kind); }
int TYPES::sql2c_type(int sql_type) { return TYPE_MAPPING::sql2c_type(sql_type); }
int TYPES::ppe2c_type(int kind) { return TYPE_MAPPING::ppe2c_type(kind); }
bool TYPES::valid_type(int kind) { return DATA_TYPE_CONSTANTS::valid_type(kind); }
bool TYPES::valid_sql_type(int sql_type) { return DATA_TYPE_CONSTANTS::valid_sql_type(sql_type); }

std::optional<std::string> TYPES::pick_up_type_name(int kind) const {
    // An unknown kind is answered here, because ppe2sql_type would raise a failure for it.
    if (!DATA_TYPE_CONSTANTS::valid_type(kind)) return std::nullopt;
    return item_by_sql_type(ppe2sql_type(kind))->name();
}

std::optional<std::string> TYPES::tuned_type_name(const std::string& name) {
    const std::size_t blank = name.find(' ');
    // "double " gives "double"; "integer" has no blank and gives none.
    if (blank == std::string::npos || blank == 0) return std::nullopt;
    return name.substr(0, blank);
}
