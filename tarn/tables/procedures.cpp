/*
 * Fills a catalog with the stored procedures the driver reports, one entry per row. from_database
 * attaches the query that enumerate_procedures later executes; nothing is read until then. Each
 * row becomes a DB_PROCEDURE stored under its qualifier, owner and name, with the key format taken
 * from the driver's answers about procedure invocation.
 */
#include "tables/procedures.h"

#include "catalogs/catalog_texts.h"
#include "catalogs/procedures_catalog_query.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

std::unique_ptr<PROCEDURES> PROCEDURES::from_database(DATABASE& database) {
    auto procedures = std::make_unique<PROCEDURES>(database);
    procedures->set_catalog_query(std::make_unique<PROCEDURES_CATALOG_QUERY>(database));
    return procedures;
}

std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> PROCEDURES::create_composed_name_attributes() const {
    // These answers concern procedure invocation, unlike the definition answers used for tables
    // and indexes, so keys follow the form a call may take.
    DB_INFORMATION* info = database().info();
    return std::make_shared<COMPOSED_NAME_ATTRIBUTES>(
        info->to_bit(SQL_QUALIFIER_USAGE, SQL_QU_PROCEDURE_INVOCATION),
        info->to_bit(SQL_OWNER_USAGE, SQL_OU_PROCEDURE_INVOCATION), false,
        info->to_integer(SQL_QUALIFIER_LOCATION) == SQL_QL_END, static_cast<int>(info->to_integer(SQL_IDENTIFIER_CASE)),
        info->to_string(SQL_QUALIFIER_NAME_SEPARATOR));
}

void PROCEDURES::enumerate_procedures() {
    wipe_out();
    CATALOG_QUERY& query = *catalog_query();
    query.execute();
    // The status is checked before the columns are bound, so a failed call is reported with the
    // status it left behind.
    if (!query.status()->success()) {
        TARN_ERROR_HANDLER::fail_op("PROCEDURES", "enumerate_procedures", "sql_procedures", query.status());
    }
    SQLSMALLINT type = 0;
    SQLLEN type_length = 0;
    ODBC_API& api = TARN_SERVER::api();
    const SQLHSTMT stmt = query.handler();
    const CatalogTexts texts(query, {1, 2, 3}, "PROCEDURES", "enumerate_procedures");
    api.sql_bind_col(stmt, 8, SQL_C_SSHORT, &type, 0, &type_length);
    for (api.sql_fetch(stmt); query.status()->ok(); api.sql_fetch(stmt)) {
        const auto text = texts.row();
        auto procedure = std::make_shared<DB_PROCEDURE>(text[0], text[1], text[2].value_or(""),
                                                        type_length == SQL_NULL_DATA ? SQL_PT_UNKNOWN : type);
        COMPOSED_NAME key = create_composed_name();
        // The key is built from the finished procedure, so it matches what the entry itself
        // reports. Overloads give equal keys here, as the type is not part of the key.
        key.set_qualifier(procedure->qualifier());
        key.set_owner(procedure->owner());
        key.set_name(procedure->name());
        put(procedure, key);
    }
}
