#pragma once

#include "catalogs/db_catalog.h"
#include "tables/db_procedure.h"

// The stored procedures of a data source, read with SQLProcedures. Overloaded functions share a
// name, so keys may repeat; a lookup gives the first.
class PROCEDURES final : public DB_CATALOG<DB_PROCEDURE> {
public:
    // A catalog of no data source; refresh leaves it as it is.
    explicit PROCEDURES(DATABASE& database) : DB_CATALOG<DB_PROCEDURE>(database, false) {}
    // A catalog read from the database at `refresh`.
    static std::unique_ptr<PROCEDURES> from_database(DATABASE& database);

    std::string type_name() const override { return "PROCEDURES"; }

protected:
    void enumerate_data() override { enumerate_procedures(); }
    std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> create_composed_name_attributes() const override;

private:
    // Failure 6 naming `enumerate_procedures` when SQLProcedures fails.
    void enumerate_procedures();
};
