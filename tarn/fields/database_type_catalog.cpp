/*
 * Answers precision and scale lookups from the type list of the connected database, with no entry
 * for an SQL type it lacks.
 */
#include "fields/database_type_catalog.h"

#include "catalogs/types.h"
#include "odbc/database.h"

std::optional<TypeCatalog::Entry> DatabaseTypeCatalog::item_by_sql_type(int sql_type) const {
    const std::shared_ptr<DB_TYPE> type = database_->types().item_by_sql_type(sql_type);
    if (!type) return std::nullopt;
    return Entry{type->precision(), type->max_scale()};
}

int DatabaseTypeCatalog::dbms_code() const { return database_->dbms_code(); }
