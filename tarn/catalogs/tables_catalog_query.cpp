/*
 * Lists tables through the driver, settling the table types only when the statement runs: a choice
 * set on the object wins, else the general options of that moment decide.
 */
#include "catalogs/tables_catalog_query.h"

#include "odbc/query_constants.h"
#include "odbc/tarn_server.h"

TABLES_CATALOG_QUERY::TABLES_CATALOG_QUERY(DATABASE& database) : CATALOG_QUERY(database) {
    set_query_type(QUERY_CONSTANTS::tables_catalog_query);
}

TABLES_CATALOG_QUERY::~TABLES_CATALOG_QUERY() { dispose(); }

void TABLES_CATALOG_QUERY::init_parameters() {
    qualifier_.reset();
    owner_.reset();
    name_.reset();
    own_table_type_.reset();
}

CATALOG_QUERY::Text TABLES_CATALOG_QUERY::table_types() {
    const TARN_GENERAL_OPTIONS& options = TARN_SERVER::general_options();
    // This option outranks the one for system tables.
    if (options.ctg_enumerate_all_tables()) return std::nullopt;
    return options.ctg_enumerate_system_tables() ? "TABLE,VIEW,SYSTEM TABLE" : "TABLE,VIEW";
}

CATALOG_QUERY::Text TABLES_CATALOG_QUERY::table_type() const {
    // The outer optional tells whether a choice was made, the inner one what it was, so a choice
    // of none lists every type instead of falling back to the options.
    return own_table_type_ ? *own_table_type_ : table_types();
}

void TABLES_CATALOG_QUERY::execute() {
    TARN_SERVER::api().sql_tables(handler(), qualifier_, owner_, name_, table_type());
}
