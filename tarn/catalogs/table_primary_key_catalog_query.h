#pragma once

#include "catalogs/catalog_query.h"

#include <optional>
#include <string>

// The statement of SQLPrimaryKeys for one table.
class TABLE_PRIMARY_KEY_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 9;

    TABLE_PRIMARY_KEY_CATALOG_QUERY(DATABASE& database, const std::optional<std::string>& qualifier,
                                    const std::optional<std::string>& owner, const std::string& table_name);
    ~TABLE_PRIMARY_KEY_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLE_PRIMARY_KEY_CATALOG_QUERY"; }
    // Failure 6 naming `execute` when the driver fails; other answers are the caller's to read.
    void execute() override;

    const std::string& table_name() const { return table_name_; }

private:
    std::optional<std::string> qualifier_;
    std::optional<std::string> owner_;
    std::string table_name_;
};
