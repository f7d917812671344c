#include "odbc/query_options.h"

#include "odbc/tarn_server.h"

void QUERY_OPTIONS::set_option(SQLHANDLE handle, int code, SQLULEN value) {
    TARN_SERVER::api().sql_set_stmt_option(handle, static_cast<SQLUSMALLINT>(code), value);
}

void QUERY_OPTIONS::get_option(SQLHANDLE handle, int code, SQLPOINTER value) {
    TARN_SERVER::api().sql_get_stmt_option(handle, static_cast<SQLUSMALLINT>(code), value);
}

// A driver that cannot give these cursors picks its nearest ones and says so with information,
// which is no failure.
void QUERY_OPTIONS::preset_options() {
    set_scroll_mode(SQL_CURSOR_STATIC);
    set_concurrency(SQL_CONCUR_VALUES);
}
