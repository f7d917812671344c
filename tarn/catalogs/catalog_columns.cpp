#include "catalogs/catalog_columns.h"

#include "fields/tarn_miscellaneous.h"
#include "odbc/tarn_server.h"

#include <array>

namespace {

constexpr SQLLEN name_buffer = 128;

}  // namespace

void read_catalog_columns(CATALOG_QUERY& query, bool with_column_type,
                          const std::function<void(const CATALOG_COLUMN&)>& take) {
    std::array<char, name_buffer + 1> owner{};
    std::array<char, name_buffer + 1> column{};
    SQLSMALLINT column_type = 0;
    SQLSMALLINT data_type = 0;
    SQLINTEGER precision = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
    std::array<SQLLEN, 7> lengths{};
    ODBC_API& api = TARN_SERVER::api();
    const SQLHSTMT stmt = query.handler();
    const SQLUSMALLINT shift = with_column_type ? 1 : 0;
    api.sql_bind_col(stmt, 3, SQL_C_CHAR, owner.data(), name_buffer, &lengths[0]);
    api.sql_bind_col(stmt, 4, SQL_C_CHAR, column.data(), name_buffer, &lengths[1]);
    if (with_column_type) api.sql_bind_col(stmt, 5, SQL_C_SSHORT, &column_type, 0, &lengths[2]);
    api.sql_bind_col(stmt, 5 + shift, SQL_C_SSHORT, &data_type, 0, &lengths[3]);
    api.sql_bind_col(stmt, 7 + shift, SQL_C_SLONG, &precision, 0, &lengths[4]);
    api.sql_bind_col(stmt, 9 + shift, SQL_C_SSHORT, &scale, 0, &lengths[5]);
    api.sql_bind_col(stmt, 11 + shift, SQL_C_SSHORT, &nullable, 0, &lengths[6]);
    for (api.sql_fetch(stmt); query.status()->ok(); api.sql_fetch(stmt)) {
        take(CATALOG_COLUMN{TARN_MISCELLANEOUS::pstr(owner.data(), lengths[0]).value_or(""),
                            TARN_MISCELLANEOUS::pstr(column.data(), lengths[1]).value_or(""), lengths[1] < 1,
                            column_type, data_type, lengths[4] == SQL_NULL_DATA ? 0 : precision,
                            lengths[5] == SQL_NULL_DATA ? SQLSMALLINT{0} : scale, nullable});
    }
}
