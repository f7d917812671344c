/*
 * Runs SQLProcedureColumns with stored arguments that restrict the result to one procedure. The
 * constructor leaves the parameter name unset, so all the parameters of that procedure come back.
 */
#include "catalogs/procedure_parameters_catalog_query.h"

#include "catalogs/search_pattern.h"
#include "odbc/database.h"
#include "odbc/query_constants.h"
#include "odbc/tarn_server.h"

PROCEDURE_PARAMETERS_CATALOG_QUERY::PROCEDURE_PARAMETERS_CATALOG_QUERY(DATABASE& database, const Text& qualifier,
                                                                       const Text& owner,
                                                                       const std::string& proc_name)
    : CATALOG_QUERY(database), qualifier_(qualifier), owner_(owner), proc_name_(proc_name) {
    set_query_type(QUERY_CONSTANTS::procedure_parameters_catalog_query);
}

// Disposed of here, while the object is still of this class; in a base destructor virtual calls
// would no longer reach it.
PROCEDURE_PARAMETERS_CATALOG_QUERY::~PROCEDURE_PARAMETERS_CATALOG_QUERY() { dispose(); }

void PROCEDURE_PARAMETERS_CATALOG_QUERY::init_parameters() {
    qualifier_.reset();
    owner_.reset();
    proc_name_.reset();
    param_name_.reset();
}

void PROCEDURE_PARAMETERS_CATALOG_QUERY::execute() {
    DATABASE& d = *database();
    status()->forget_errors();
    // Owner, procedure and parameter are pattern arguments in ODBC and go through exact_pattern().
    // The qualifier is not one, so it goes as it is.
    TARN_SERVER::api().sql_procedure_columns(handler(), qualifier_, exact_pattern(d, owner_),
                                             exact_pattern(d, proc_name_), exact_pattern(d, param_name_));
}
