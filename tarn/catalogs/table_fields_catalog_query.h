#pragma once

#include "catalogs/catalog_query.h"

#include <optional>
#include <string>

// The statement of SQLColumns for the columns of one table.
class TABLE_FIELDS_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 5;

    TABLE_FIELDS_CATALOG_QUERY(DATABASE& database, const std::optional<std::string>& qualifier,
                               const std::optional<std::string>& owner, const std::string& table_name);
    ~TABLE_FIELDS_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLE_FIELDS_CATALOG_QUERY"; }
    // The names go as search patterns, so their pattern characters are escaped.
    void execute() override;

    const std::optional<std::string>& qualifier() const { return qualifier_; }
    const std::optional<std::string>& owner() const { return owner_; }
    const std::string& table_name() const { return table_name_; }
    void set_field_name(const std::optional<std::string>& s) { field_name_ = s; }

private:
    std::optional<std::string> qualifier_;
    std::optional<std::string> owner_;
    std::string table_name_;
    std::optional<std::string> field_name_;
};
