/*
 * Asks the driver for the columns of one table, or of more when names are unset. The names are
 * kept raw and escaped at each execute, so the getters return what the setters stored.
 */
#include "catalogs/table_fields_catalog_query.h"

#include "catalogs/search_pattern.h"
#include "odbc/database.h"
#include "odbc/query_constants.h"
#include "odbc/tarn_server.h"

TABLE_FIELDS_CATALOG_QUERY::TABLE_FIELDS_CATALOG_QUERY(DATABASE& database, const Text& qualifier, const Text& owner,
                                                       const std::string& table_name)
    : CATALOG_QUERY(database), qualifier_(qualifier), owner_(owner), table_name_(table_name) {
    set_query_type(QUERY_CONSTANTS::table_fields_catalog_query);
}

TABLE_FIELDS_CATALOG_QUERY::~TABLE_FIELDS_CATALOG_QUERY() { dispose(); }

void TABLE_FIELDS_CATALOG_QUERY::init_parameters() {
    qualifier_.reset();
    owner_.reset();
    table_name_.reset();
    field_name_.reset();
}

void TABLE_FIELDS_CATALOG_QUERY::execute() {
    DATABASE& d = *database();
    status()->forget_errors();
    // The qualifier goes unescaped because SQLColumns takes it as a plain name, unlike the other
    // three. An unset name stays unset and restricts nothing.
    TARN_SERVER::api().sql_columns(handler(), qualifier_, exact_pattern(d, owner_), exact_pattern(d, table_name_),
                                   exact_pattern(d, field_name_));
}
