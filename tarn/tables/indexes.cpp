#include "tables/indexes.h"

#include "catalogs/table_fields_catalog_query.h"
#include "fields/tarn_miscellaneous.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"

#include <array>

namespace {

constexpr SQLLEN name_buffer = 128;

}  // namespace

INDEXES::INDEXES(DATABASE& database, const Text& qualifier, const Text& owner, const std::string& table_name)
    : DB_CATALOG<INDEX>(database, false), qualifier_(qualifier), owner_(owner), table_name_(table_name) {
    set_catalog_query(std::make_unique<TABLE_FIELDS_CATALOG_QUERY>(database, qualifier, owner, table_name));
}

std::unique_ptr<INDEXES> INDEXES::from_table(DB_TABLE& table) {
    auto indexes =
        std::make_unique<INDEXES>(*table.primary_database(), table.qualifier(), table.owner(), table.name().value_or(""));
    indexes->table_ = &table;
    return indexes;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> INDEXES::create_composed_name_attributes() const {
    DB_INFORMATION* info = database().info();
    return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(
        info->to_bit(SQL_QUALIFIER_USAGE, SQL_QU_INDEX_DEFINITION), info->to_bit(SQL_OWNER_USAGE, SQL_OU_INDEX_DEFINITION),
        true, info->to_integer(SQL_QUALIFIER_LOCATION) == SQL_QL_END,
        static_cast<int>(info->to_integer(SQL_IDENTIFIER_CASE)), info->to_string(SQL_QUALIFIER_NAME_SEPARATOR));
}

void INDEXES::put_index(const std::shared_ptr<INDEX>& index) {
    COMPOSED_NAME key = create_composed_name();
    key.set_qualifier(qualifier_);
    key.set_owner(owner_);
    key.set_container(table_name_);
    key.set_name(index->name());
    put(index, key);
}

void INDEXES::enumerate_data() {
    wipe_out();
    if (!enumerate_index()) TARN_ERROR_HANDLER::fail("INDEXES", "refresh", std::nullopt, 9);
}

bool INDEXES::enumerate_index() {
    CATALOG_QUERY& query = *catalog_query();
    ODBC_API& api = TARN_SERVER::api();
    const SQLHSTMT stmt = query.handler();
    api.sql_statistics(stmt, std::nullopt, owner_, table_name_, SQL_INDEX_ALL, SQL_QUICK);
    if (!query.status()->success()) return false;
    SQLSMALLINT non_unique = 0;
    std::array<char, name_buffer + 1> qualifier{};
    std::array<char, name_buffer + 1> name{};
    SQLSMALLINT type = 0;
    SQLSMALLINT position = 0;
    std::array<char, name_buffer + 1> column{};
    std::array<char, 2> collation{};
    std::array<char, name_buffer + 1> filter{};
    std::array<SQLLEN, 8> lengths{};
    api.sql_bind_col(stmt, 4, SQL_C_SSHORT, &non_unique, 0, &lengths[0]);
    api.sql_bind_col(stmt, 5, SQL_C_CHAR, qualifier.data(), name_buffer, &lengths[1]);
    api.sql_bind_col(stmt, 6, SQL_C_CHAR, name.data(), name_buffer, &lengths[2]);
    api.sql_bind_col(stmt, 7, SQL_C_SSHORT, &type, 0, &lengths[3]);
    api.sql_bind_col(stmt, 8, SQL_C_SSHORT, &position, 0, &lengths[4]);
    api.sql_bind_col(stmt, 9, SQL_C_CHAR, column.data(), name_buffer, &lengths[5]);
    api.sql_bind_col(stmt, 10, SQL_C_CHAR, collation.data(), collation.size(), &lengths[6]);
    api.sql_bind_col(stmt, 13, SQL_C_CHAR, filter.data(), name_buffer, &lengths[7]);
    std::shared_ptr<INDEX> current;
    for (api.sql_fetch(stmt); query.status()->ok(); api.sql_fetch(stmt)) {
        if (type == SQL_TABLE_STAT) continue;
        const std::string index_name = TARN_MISCELLANEOUS::pstr(name.data(), lengths[2]).value_or("");
        if (!current || current->name() != index_name) {
            if (current) put_index(current);
            current = std::make_shared<INDEX>(table_name_, non_unique != 0,
                                              TARN_MISCELLANEOUS::pstr(qualifier.data(), lengths[1]), index_name,
                                              TARN_MISCELLANEOUS::pstr(filter.data(), lengths[7]));
            if (table_) current->set_table(*table_);
        }
        const bool ascending = lengths[6] != SQL_NULL_DATA && collation[0] == 'A';
        current->set_column(position, TARN_MISCELLANEOUS::pstr(column.data(), lengths[5]).value_or(""), ascending);
    }
    if (current) put_index(current);
    return true;
}

void INDEXES::print_it() const {
    for (int n = 1; n <= count(); ++n) item_no(n)->print_it();
}
