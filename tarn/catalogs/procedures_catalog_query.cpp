#include "catalogs/procedures_catalog_query.h"

#include "odbc/tarn_server.h"

PROCEDURES_CATALOG_QUERY::~PROCEDURES_CATALOG_QUERY() { dispose(); }

void PROCEDURES_CATALOG_QUERY::execute() {
    TARN_SERVER::api().sql_procedures(handler(), std::nullopt, std::nullopt, std::nullopt);
}
