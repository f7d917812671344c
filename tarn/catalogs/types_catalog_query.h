#pragma once

#include "catalogs/catalog_query.h"
#include "odbc/query_constants.h"

// The statement of SQLGetTypeInfo over every type.
class TYPES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    explicit TYPES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) {
        set_query_type(QUERY_CONSTANTS::types_catalog_query);
    }
    ~TYPES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "TYPES_CATALOG_QUERY"; }
    void execute() override;
    // The function takes no search arguments.
    void init_parameters() override {}
};
