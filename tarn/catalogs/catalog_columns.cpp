/*
 * Binds the columns of an executed catalog query to local cells, fetches row by row and hands each
 * row to a callback. The cells live on this function's stack, so the caller must unbind them
 * afterwards, as CATALOG_QUERY::Unbinding does.
 */
#include "catalogs/catalog_columns.h"

#include "catalogs/catalog_texts.h"
#include "odbc/tarn_server.h"

#include <array>

void read_catalog_columns(CATALOG_QUERY& query, bool with_column_type,
                          const std::function<void(const CATALOG_COLUMN&)>& take) {
    SQLSMALLINT column_type = 0;
    SQLSMALLINT data_type = 0;
    SQLINTEGER precision = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
    std::array<SQLLEN, 7> lengths{};
    ODBC_API& api = TARN_SERVER::api();
    const SQLHSTMT stmt = query.handler();
    // Data type, for example, is column 5 for SQLColumns and 6 for SQLProcedureColumns. The texts
    // at 3 and 4 come before the extra column and do not move.
    const SQLUSMALLINT shift = with_column_type ? 1 : 0;
    const CatalogTexts texts(query, {3, 4}, with_column_type ? "PARAMETERS" : "FIELDS",
                             with_column_type ? "enumerate_proc_params" : "enumerate_table_columns");
    if (with_column_type) api.sql_bind_col(stmt, 5, SQL_C_SSHORT, &column_type, 0, &lengths[2]);
    api.sql_bind_col(stmt, 5 + shift, SQL_C_SSHORT, &data_type, 0, &lengths[3]);
    api.sql_bind_col(stmt, 7 + shift, SQL_C_SLONG, &precision, 0, &lengths[4]);
    api.sql_bind_col(stmt, 9 + shift, SQL_C_SSHORT, &scale, 0, &lengths[5]);
    api.sql_bind_col(stmt, 11 + shift, SQL_C_SSHORT, &nullable, 0, &lengths[6]);
    for (api.sql_fetch(stmt); query.status()->ok(); api.sql_fetch(stmt)) {
        const auto text = texts.row();
        // For a null the driver sets only the length and leaves the cell alone, so without these
        // tests the number of an earlier row would be reported again.
        take(CATALOG_COLUMN{text[0].value_or(""), text[1].value_or(""), text[1].value_or("").empty(),
                            column_type, data_type, lengths[4] == SQL_NULL_DATA ? 0 : precision,
                            lengths[5] == SQL_NULL_DATA ? SQLSMALLINT{0} : scale, nullable});
    }
}
