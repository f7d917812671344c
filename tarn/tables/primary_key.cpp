/*
 * Reads a table's primary key into a name and a list of column names ordered by key position.
 * refresh drives the read: it reattaches the query, runs enumerate_primary_key and then relaxes
 * the query. from_table does this at once, while an object built by the constructor stays empty
 * until its first refresh.
 */
#include "tables/primary_key.h"

#include "catalogs/catalog_texts.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"

#include <algorithm>
#include <iostream>

PRIMARY_KEY::PRIMARY_KEY(DATABASE& database, const Text& qualifier, const Text& owner, const std::string& table_name)
    : database_(&database),
      query_(std::make_unique<TABLE_PRIMARY_KEY_CATALOG_QUERY>(database, qualifier, owner, table_name)) {}

std::unique_ptr<PRIMARY_KEY> PRIMARY_KEY::from_table(DB_TABLE& table) {
    auto key = std::make_unique<PRIMARY_KEY>(*table.primary_database(), table.qualifier(), table.owner(),
                                             table.name().value_or(""));
    key->table_ = &table;
    key->refresh();
    return key;
}

void PRIMARY_KEY::refresh() {
    query_->reattach();
    // Declared before the read, so its destructor also runs when the read throws; on the normal
    // path it runs after relax.
    const CATALOG_QUERY::Unbinding unbinding{*query_};
    enumerate_primary_key();
    query_->relax();
}

void PRIMARY_KEY::enumerate_primary_key() {
    // Cleared before the call, so a failed refresh leaves an empty key, not the former one.
    name_.reset();
    column_names_.clear();
    query_->execute();
    if (!query_->status()->success()) {
        TARN_ERROR_HANDLER::fail("PRIMARY_KEY", "refresh",
                                 "incorrect ODBC driver version or API level (SQLPrimaryKeys is not supported)", 7);
    }
    SQLSMALLINT position = 0;
    SQLLEN position_length = 0;
    ODBC_API& api = TARN_SERVER::api();
    const SQLHSTMT stmt = query_->handler();
    // The bound variable is a local, so no fetch may run on this statement after the method
    // returns unless the column is bound anew.
    api.sql_bind_col(stmt, 5, SQL_C_SSHORT, &position, 0, &position_length);
    // Column name, key name.
    const CatalogTexts texts(*query_, {4, 6}, "PRIMARY_KEY", "refresh");
    for (api.sql_fetch(stmt); query_->status()->ok(); api.sql_fetch(stmt)) {
        const auto text = texts.row();
        // The list is empty only at the first row, so the key name is taken once.
        if (column_names_.empty()) name_ = text[1];
        // Positions below 1 fall into slot 0. A row with position 2 arriving first grows the list
        // to two and fills slot 1; slot 0 stays "" until its row comes.
        const auto at = static_cast<std::size_t>(std::max<int>(position, 1) - 1);
        if (column_names_.size() <= at) column_names_.resize(at + 1);
        column_names_[at] = text[0].value_or("");
    }
}

void PRIMARY_KEY::print_it() const {
    std::cout << "name=" << name_.value_or("NULL") << "\tcolumns=";
    if (column_names_.empty()) std::cout << "NULL";
    for (std::size_t i = 0; i < column_names_.size(); ++i) std::cout << (i ? "," : "") << column_names_[i];
    std::cout << "\n";
}
