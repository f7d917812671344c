#pragma once

#include "catalogs/catalog_query.h"

#include <functional>
#include <string>

// A row of SQLColumns or of SQLProcedureColumns: their columns agree but for the column type
// SQLProcedureColumns puts at 5, which moves the rest one on.
struct CATALOG_COLUMN {
    std::string owner_name;  // the table's or the procedure's
    std::string name;
    bool unnamed;             // no name came: a procedure's return value
    SQLSMALLINT column_type;  // 0 in a row of SQLColumns
    SQLSMALLINT data_type;
    SQLINTEGER precision;  // 0 when null
    SQLSMALLINT scale;     // 0 when null
    SQLSMALLINT nullable;
};

// Reads the rows of the executed catalog query, handing each to take; with_column_type for
// the rows of SQLProcedureColumns.
void read_catalog_columns(CATALOG_QUERY& query, bool with_column_type,
                          const std::function<void(const CATALOG_COLUMN&)>& take);
