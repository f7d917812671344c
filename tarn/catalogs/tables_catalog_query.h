#pragma once

#include "catalogs/catalog_query.h"

#include <optional>
#include <string>

// The statement of SQLTables, listing the table types the general options choose.
class TABLES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 2;

    explicit TABLES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) { set_type(query_type); }
    ~TABLES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TABLES_CATALOG_QUERY"; }
    void execute() override;
    // None when every type is listed.
    static std::optional<std::string> table_types();
};
