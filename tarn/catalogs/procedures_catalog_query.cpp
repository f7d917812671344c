/*
 * Runs SQLProcedures with the stored qualifier, owner and name. Owner and name go unescaped so
 * that they work as patterns: "get%" finds the procedures whose names start with "get".
 */
#include "catalogs/procedures_catalog_query.h"

#include "odbc/query_constants.h"
#include "odbc/tarn_server.h"

PROCEDURES_CATALOG_QUERY::PROCEDURES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) {
    set_query_type(QUERY_CONSTANTS::procedures_catalog_query);
}

PROCEDURES_CATALOG_QUERY::~PROCEDURES_CATALOG_QUERY() { dispose(); }

void PROCEDURES_CATALOG_QUERY::init_parameters() {
    qualifier_.reset();
    owner_.reset();
    name_.reset();
}

void PROCEDURES_CATALOG_QUERY::execute() {
    TARN_SERVER::api().sql_procedures(handler(), qualifier_, owner_, name_);
}
