#pragma once

#include "catalogs/db_catalog.h"
#include "tables/db_table.h"

// The tables of a data source, read with SQLTables and keyed by qualifier, owner and name.
class TABLES final : public DB_CATALOG<DB_TABLE> {
public:
    using Text = std::optional<std::string>;

    // A catalog of no data source; refresh leaves it as it is.
    explicit TABLES(DATABASE& database) : DB_CATALOG<DB_TABLE>(database, false) {}
    // A catalog read from the database at `refresh`.
    static std::unique_ptr<TABLES> from_database(DATABASE& database);
    // The database's tables named in a comma-separated list, numbered in the list's order; failure
    // 2 naming `from_string` for a name the database's table catalog does not hold.
    static std::unique_ptr<TABLES> from_string(DATABASE& database, const std::string& text);

    std::string type_name() const override { return "TABLES"; }
    // Null for an empty name.
    std::shared_ptr<DB_TABLE> find_table(const Text& qualifier, const Text& owner, const std::string& name) const;
    // The tables' statement names joined by ",".
    std::string to_string() const;
    // Adds a table per row of a record set over a table catalog statement, from its first five
    // columns: qualifier, owner, name, type and remarks, a null column giving none.
    void fill_up(RECORDSET& rows);

protected:
    void enumerate_data() override { enumerate_tables(); }
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;

private:
    // Failure 6 naming `enumerate_tables` when SQLTables fails.
    void enumerate_tables();
    COMPOSED_NAME key(const Text& qualifier, const Text& owner, const std::string& name) const;
};
