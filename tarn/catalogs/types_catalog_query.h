#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLGetTypeInfo over every type.
class TYPES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 1;

    explicit TYPES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) { set_query_type(query_type); }
    ~TYPES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TYPES_CATALOG_QUERY"; }
    void execute() override;
    // The function takes no search arguments.
    void init_parameters() override {}
};
