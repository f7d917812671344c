#include "catalogs/tables_catalog_query.h"

#include "odbc/tarn_server.h"

TABLES_CATALOG_QUERY::~TABLES_CATALOG_QUERY() { dispose(); }

std::optional<std::string> TABLES_CATALOG_QUERY::table_types() {
    const TARN_GENERAL_OPTIONS& options = TARN_SERVER::general_options();
    if (options.ctg_enumerate_all_tables()) return std::nullopt;
    return options.ctg_enumerate_system_tables() ? "TABLE, VIEW, SYSTEM TABLE" : "TABLE, VIEW";
}

void TABLES_CATALOG_QUERY::execute() {
    TARN_SERVER::api().sql_tables(handler(), std::nullopt, std::nullopt, std::nullopt, table_types());
}
