#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLColumns for the columns of one table.
class TABLE_FIELDS_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    TABLE_FIELDS_CATALOG_QUERY(DATABASE& database, const Text& qualifier, const Text& owner,
                               const std::string& table_name);
    ~TABLE_FIELDS_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLE_FIELDS_CATALOG_QUERY"; }
    // The names go as search patterns, so their pattern characters are escaped.
    void execute() override;
    // Restricts nothing: every column of every table.
    void init_parameters() override;

    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    // Empty when none is set.
    std::string table_name() const { return table_name_.value_or(""); }
    const Text& field_name() const { return field_name_; }
    void set_qualifier(const Text& s) { qualifier_ = s; }
    void set_owner(const Text& s) { owner_ = s; }
    void set_table_name(const Text& s) { table_name_ = s; }
    void set_field_name(const Text& s) { field_name_ = s; }

private:
    Text qualifier_;
    Text owner_;
    Text table_name_;
    Text field_name_;
};
