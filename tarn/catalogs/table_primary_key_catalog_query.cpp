/*
 * Asks the driver for the primary key columns of one table and turns an error into a failure at
 * once. After init_parameters a table name must be set again before execute, since SQLPrimaryKeys
 * needs one.
 */
#include "catalogs/table_primary_key_catalog_query.h"

#include "odbc/query_constants.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

TABLE_PRIMARY_KEY_CATALOG_QUERY::TABLE_PRIMARY_KEY_CATALOG_QUERY(DATABASE& database, const Text& qualifier,
                                                                 const Text& owner, const std::string& table_name)
    : CATALOG_QUERY(database), qualifier_(qualifier), owner_(owner), table_name_(table_name) {
    set_query_type(QUERY_CONSTANTS::table_primary_key_catalog_query);
}

TABLE_PRIMARY_KEY_CATALOG_QUERY::~TABLE_PRIMARY_KEY_CATALOG_QUERY() { dispose(); }

void TABLE_PRIMARY_KEY_CATALOG_QUERY::init_parameters() {
    qualifier_.reset();
    owner_.reset();
    table_name_.reset();
}

// The arguments are plain names here, not search patterns.
void TABLE_PRIMARY_KEY_CATALOG_QUERY::execute() {
    // An error left from an earlier run would otherwise make the check below fail a call that
    // succeeded.
    status()->forget_errors();
    TARN_SERVER::api().sql_primary_keys(handler(), qualifier_, owner_, table_name_);
    if (status()->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "execute", std::nullopt, status());
}
