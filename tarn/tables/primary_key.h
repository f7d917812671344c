#pragma once

#include "catalogs/table_primary_key_catalog_query.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DATABASE;
class DB_TABLE;

// The primary key of one table, read with SQLPrimaryKeys.
class PRIMARY_KEY {
public:
    using Text = std::optional<std::string>;

    // Read at the next `refresh`.
    PRIMARY_KEY(DATABASE& database, const Text& qualifier, const Text& owner, const std::string& table_name);
    // The key of the table, read at once.
    static std::unique_ptr<PRIMARY_KEY> from_table(DB_TABLE& table);

    // Failure 7 naming `refresh` when the driver does not answer the catalog call cleanly.
    void refresh();
    DATABASE& database() const { return *database_; }
    // Null when the key was made for a table name only.
    DB_TABLE* table() const { return table_; }
    std::string table_name() const { return query_->table_name(); }
    TABLE_PRIMARY_KEY_CATALOG_QUERY& catalog_query() const { return *query_; }
    // None when the key has no name or the table no key.
    const Text& name() const { return name_; }
    Text out() const { return name_; }
    // Key columns by position from 1; empty when the table has no primary key.
    const std::vector<std::string>& column_names() const { return column_names_; }
    void print_it() const;

private:
    void enumerate_primary_key();

    DATABASE* database_;
    DB_TABLE* table_ = nullptr;
    std::unique_ptr<TABLE_PRIMARY_KEY_CATALOG_QUERY> query_;
    Text name_;
    std::vector<std::string> column_names_;
};
