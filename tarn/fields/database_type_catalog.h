#pragma once

#include "fields/type_catalog.h"

class DATABASE;

// The type catalog of a connection, read on first use.
class DatabaseTypeCatalog final : public TypeCatalog {
public:
    explicit DatabaseTypeCatalog(DATABASE& database) : database_(&database) {}

    std::optional<Entry> item_by_sql_type(int sql_type) const override;
    int dbms_code() const override;

private:
    DATABASE* database_;
};
