#pragma once

#include "catalogs/db_catalog.h"
#include "tables/db_procedure.h"

// The stored procedures of a data source, read with SQLProcedures. Overloaded functions share a
// name, so keys may repeat; a lookup gives the first.
class PROCEDURES final : public DB_CATALOG<DB_PROCEDURE> {
public:
    // A catalog read from the database at `refresh`.
    explicit PROCEDURES(DATABASE& database);

    std::string type_name() const override { return "PROCEDURES"; }

protected:
    // Failure 6 naming `enumerate_procedures` when SQLProcedures fails.
    void enumerate_data() override;
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;
};
