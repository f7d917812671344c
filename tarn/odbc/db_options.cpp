#include "odbc/db_options.h"

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

void DB_OPTIONS::set_option(SQLHANDLE handle, int code, SQLULEN value) {
    TARN_SERVER::api().sql_set_connect_option(handle, static_cast<SQLUSMALLINT>(code), value);
}

void DB_OPTIONS::get_option(SQLHANDLE handle, int code, SQLPOINTER value) {
    TARN_SERVER::api().sql_get_connect_option(handle, static_cast<SQLUSMALLINT>(code), value);
}

void DB_OPTIONS::preset_options() {
    set_odbc_cursors_use();
    if (TARN_SERVER::api().retcode() != SQL_SUCCESS) {
        TARN_ERROR_HANDLER::fail("DB_OPTIONS", "preset_options", "can't use ODBC cursor library", 1);
    }
}

// Only a driver that cannot scroll gets the cursor library: the library refuses SQLGetData on
// the forward-only cursors record sets use, so long values could not be read.
void DB_OPTIONS::set_odbc_cursors_use() { from_integer(SQL_ODBC_CURSORS, SQL_CUR_USE_IF_NEEDED); }

SQLULEN DB_OPTIONS::odbc_cursors_use() { return to_integer(SQL_ODBC_CURSORS); }

void DB_OPTIONS::set_autocommit_mode(bool on) { from_integer(SQL_AUTOCOMMIT, on ? 1 : 0); }

bool DB_OPTIONS::autocommit_mode() { return to_integer(SQL_AUTOCOMMIT) == 1; }
