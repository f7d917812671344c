/*
 * Runs SQLGetTypeInfo for all types and leaves the rows for TYPES to fetch.
 */
#include "catalogs/types_catalog_query.h"

#include "odbc/tarn_server.h"

TYPES_CATALOG_QUERY::~TYPES_CATALOG_QUERY() { dispose(); }

void TYPES_CATALOG_QUERY::execute() { TARN_SERVER::api().sql_get_type_info(handler(), SQL_ALL_TYPES); }
