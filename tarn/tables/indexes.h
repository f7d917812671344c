#pragma once

#include "catalogs/db_catalog.h"
#include "tables/index.h"

// The indexes of one table, read with SQLStatistics.
class INDEXES final : public DB_CATALOG<INDEX> {
public:
    using Text = std::optional<std::string>;

    // Read at the next `refresh`.
    INDEXES(DATABASE& database, const Text& qualifier, const Text& owner, const std::string& table_name);
    // The indexes of the table, read at the next `refresh`; each knows its table.
    static std::unique_ptr<INDEXES> from_table(DB_TABLE& table);

    std::string type_name() const override { return "INDEXES"; }
    // Null when the catalog was made for a table name only.
    DB_TABLE* table() const { return table_; }
    void print_it() const;

protected:
    // Failure 9 naming `refresh` when the driver cannot list the indexes.
    void enumerate_data() override;
    // False when SQLStatistics does not answer cleanly.
    bool enumerate_index();
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;

private:
    void put_index(const std::shared_ptr<INDEX>& index);

    DB_TABLE* table_ = nullptr;
    Text qualifier_;
    Text owner_;
    std::string table_name_;
};
