#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLPrimaryKeys for one table.
class TABLE_PRIMARY_KEY_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    TABLE_PRIMARY_KEY_CATALOG_QUERY(DATABASE& database, const Text& qualifier, const Text& owner,
                                    const std::string& table_name);
    ~TABLE_PRIMARY_KEY_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLE_PRIMARY_KEY_CATALOG_QUERY"; }
    // Failure 6 naming `execute` when the driver fails; other answers are the caller's to read.
    void execute() override;
    // Names no table.
    void init_parameters() override;

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    // Empty when none is set.
    std::string table_name() const { return table_name_.value_or(""); }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_table_name(const Text& s) { table_name_ = s; }

private:
    Text qualifier_;
    Text owner_;
    Text table_name_;
};
