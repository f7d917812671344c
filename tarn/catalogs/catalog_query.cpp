/*
 * Attaches a catalog statement when needed before it runs, and drops its column bindings only
 * while it is attached.
 */
#include "catalogs/catalog_query.h"

#include "odbc/database.h"
#include "odbc/tarn_server.h"

void CATALOG_QUERY::reattach() {
    if (!is_attached()) attach(*database_);
}

bool CATALOG_QUERY::run_for_reading() {
    reattach();
    execute();
    return !status()->error();
}

void CATALOG_QUERY::unbind_columns() {
    if (is_attached()) TARN_SERVER::api().sql_free_stmt(handler(), SQL_UNBIND);
}
