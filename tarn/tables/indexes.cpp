/*
 * Reads the indexes of one table and stores each under a key made of qualifier, owner, table name
 * and index name. The catalog query made in the constructor supplies the statement handle and the
 * status, while enumerate_index issues SQLStatistics on that handle itself. The driver returns one
 * row per key column, so consecutive rows with the same index name are gathered into one INDEX
 * before it is stored.
 */
#include "tables/indexes.h"

#include "catalogs/catalog_texts.h"
#include "catalogs/table_fields_catalog_query.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"

#include <array>

INDEXES::INDEXES(DATABASE& database, const Text& qualifier, const Text& owner, const std::string& table_name)
    : DB_CATALOG<INDEX>(database, false), qualifier_(qualifier), owner_(owner), table_name_(table_name) {
    set_catalog_query(std::make_unique<TABLE_FIELDS_CATALOG_QUERY>(database, qualifier, owner, table_name));
}

std::unique_ptr<INDEXES> INDEXES::from_table(DB_TABLE& table) {
    // The table needs a primary database, as the pointer is dereferenced. A table without a name
    // is looked up as "".
    auto indexes =
        std::make_unique<INDEXES>(*table.primary_database(), table.qualifier(), table.owner(), table.name().value_or(""));
    // Must be set before the first refresh, since enumerate_index hands this pointer to each index
    // it makes. It is not owned, so the table must outlive the catalog.
    indexes->table_ = &table;
    return indexes;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> INDEXES::create_composed_name_attributes() const {
    // The driver's answers for index definitions shape the keys. The literal true stands where
    // TABLES and PROCEDURES pass false; of the three, only the keys here set a container.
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
    SQLSMALLINT type = 0;
    SQLSMALLINT position = 0;
    // Room for one letter and the terminating null.
    std::array<char, 2> collation{};
    std::array<SQLLEN, 4> lengths{};
    // Each fetch writes into these locals, so they are bound before the loop and must stay in
    // place until the last fetch.
    api.sql_bind_col(stmt, 4, SQL_C_SSHORT, &non_unique, 0, &lengths[0]);
    api.sql_bind_col(stmt, 7, SQL_C_SSHORT, &type, 0, &lengths[1]);
    api.sql_bind_col(stmt, 8, SQL_C_SSHORT, &position, 0, &lengths[2]);
    api.sql_bind_col(stmt, 10, SQL_C_CHAR, collation.data(), collation.size(), &lengths[3]);
    // Qualifier, index name, column name, filter condition.
    const CatalogTexts texts(query, {5, 6, 9, 13}, "INDEXES", "refresh");
    std::shared_ptr<INDEX> current;
    for (api.sql_fetch(stmt); query.status()->ok(); api.sql_fetch(stmt)) {
        // A table statistics row describes no index and has no index name; without this test it
        // would start an index named "".
        if (type == SQL_TABLE_STAT) continue;
        const auto text = texts.row();
        const std::string index_name = text[1].value_or("");
        // A change of name closes the index being gathered. For rows a/1, a/2, b/1, index a is
        // stored when b/1 arrives, and b after the loop. Rows of one index must therefore come
        // together.
        if (!current || current->name() != index_name) {
            if (current) put_index(current);
            current = std::make_shared<INDEX>(table_name_, non_unique != 0, text[0], index_name, text[3]);
            if (table_) current->set_table(*table_);
        }
        // A null column leaves the buffer as the previous row filled it, so the length is tested
        // before the letter.
        const bool ascending = lengths[3] != SQL_NULL_DATA && collation[0] == 'A';
        current->set_column(position, text[2].value_or(""), ascending);
    }
    // No later row closes the last index, so it is stored here; with no index rows current is
    // still null.
    if (current) put_index(current);
    return true;
}

void INDEXES::print_it() const {
    for (int n = 1; n <= count(); ++n) item_no(n)->print_it();
}
