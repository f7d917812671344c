#pragma once

#include "catalogs/catalog_query.h"

// The statement of SQLProcedures over every procedure.
class PROCEDURES_CATALOG_QUERY final : public CATALOG_QUERY {
public:
    static constexpr int query_type = 3;

    explicit PROCEDURES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) { set_type(query_type); }
    ~PROCEDURES_CATALOG_QUERY() override;

    std::string_view class_name() const override { return "PROCEDURES_CATALOG_QUERY"; }
    void execute() override;
};
