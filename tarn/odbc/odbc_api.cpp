/*
 * Forwards environment, connection and a few statement calls to the ODBC functions behind fun_,
 * adapting C++ strings and pointers to the C signatures. The return code goes through conv_retcode
 * into retcode_, and a driver failure raises no exception here. Each wrapped call overwrites that
 * cell, so a caller must read retcode() before making the next one.
 */
#include "odbc/odbc_api.h"

#include "odbc/odbc_constants.h"
#include "odbc/tarn_server.h"
#include "odbc/tarn_wapi_server.h"

#include <stdexcept>
#include <string>

namespace {

// ODBC's C signatures take non-const text even for input, hence the const_cast. A view need not
// end in a zero, so callers of this helper pass the size along with the pointer.
SQLCHAR* chars(std::string_view text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.data()));
}

}  // namespace

// Handles nest: an environment comes before its connections and a connection before its
// statements, and they are freed in the reverse order.
void ODBC_API::sql_alloc_env(SQLHENV* env) { conv_retcode(fun_->sqlallocenv(env)); }
void ODBC_API::sql_free_env(SQLHENV env) { conv_retcode(fun_->sqlfreeenv(env)); }
void ODBC_API::sql_alloc_connect(SQLHENV env, SQLHDBC* dbc) { conv_retcode(fun_->sqlallocconnect(env, dbc)); }
void ODBC_API::sql_free_connect(SQLHDBC dbc) { conv_retcode(fun_->sqlfreeconnect(dbc)); }
void ODBC_API::sql_alloc_stmt(SQLHDBC dbc, SQLHSTMT* stmt) { conv_retcode(fun_->sqlallocstmt(dbc, stmt)); }
void ODBC_API::sql_free_stmt(SQLHSTMT stmt, SQLUSMALLINT option) { conv_retcode(fun_->sqlfreestmt(stmt, option)); }

// The three sizes are narrowed to 16 bits, so each string must be at most 32767 characters long.
void ODBC_API::sql_connect(SQLHDBC dbc, std::string_view dsn, std::string_view uid, std::string_view pwd) {
    conv_retcode(fun_->sqlconnect(dbc, chars(dsn), static_cast<SQLSMALLINT>(dsn.size()), chars(uid),
                                  static_cast<SQLSMALLINT>(uid.size()), chars(pwd),
                                  static_cast<SQLSMALLINT>(pwd.size())));
}

void ODBC_API::sql_driver_connect(SQLHDBC dbc, SQLHWND window, const char* in, SQLSMALLINT in_len, char* out,
                                  SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) {
    // A driver needs a parent window for any dialog it shows, so a null one is replaced before the
    // call.
    if (!window) window = TARN_SERVER::wapi().desktop_window();
    conv_retcode(fun_->sqldriverconnect(dbc, window, reinterpret_cast<SQLCHAR*>(const_cast<char*>(in)), in_len,
                                        reinterpret_cast<SQLCHAR*>(out), out_max, out_len, completion));
}

// ODBC wants this before sql_free_connect, which fails on a handle that is still connected.
void ODBC_API::sql_disconnect(SQLHDBC dbc) { conv_retcode(fun_->sqldisconnect(dbc)); }

void ODBC_API::sql_get_info(SQLHDBC dbc, int type, SQLPOINTER value, SQLSMALLINT value_max,
                            SQLSMALLINT* value_len) {
    // Checked before the driver is reached, so a refused type leaves retcode_ and the caller's
    // buffers as they were.
    if (type < 0 || type > ODBC_CONSTANTS::sql_info_last || type == 16) {
        throw std::logic_error("sql_get_info: no information type " + std::to_string(type));
    }
    conv_retcode(fun_->sqlgetinfo(dbc, static_cast<SQLUSMALLINT>(type), value, value_max, value_len));
}

void ODBC_API::sql_get_functions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) {
    conv_retcode(fun_->sqlgetfunctions(dbc, function, supported));
}

void ODBC_API::sql_set_connect_option(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) {
    conv_retcode(fun_->sqlsetconnectoption(dbc, option, value));
}

// No size goes with the value: the option decides whether the driver writes a number or text, and
// the caller's cell must be large enough for it.
void ODBC_API::sql_get_connect_option(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) {
    conv_retcode(fun_->sqlgetconnectoption(dbc, option, value));
}

// With a null connection handle, ODBC applies the commit or rollback to all connections of the
// environment.
void ODBC_API::sql_transact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) {
    conv_retcode(fun_->sqltransact(env, dbc, type));
}

void ODBC_API::sql_exec_direct(SQLHSTMT stmt, std::string_view text) {
    conv_retcode(fun_->sqlexecdirect(stmt, chars(text), static_cast<SQLINTEGER>(text.size())));
}

SQLSMALLINT ODBC_API::sql_num_result_cols(SQLHSTMT stmt) {
    // The zero stays if the driver writes nothing, so 0 can mean a statement without a result set
    // or a failed call; retcode() tells them apart.
    SQLSMALLINT columns = 0;
    conv_retcode(fun_->sqlnumresultcols(stmt, &columns));
    return columns;
}

SQLLEN ODBC_API::sql_row_count(SQLHSTMT stmt) {
    // Drivers may answer -1 when the number of rows is not known, so the result is not always a
    // count.
    SQLLEN rows = 0;
    conv_retcode(fun_->sqlrowcount(stmt, &rows));
    return rows;
}

void ODBC_API::sql_cancel(SQLHSTMT stmt) { conv_retcode(fun_->sqlcancel(stmt)); }

// Reading an error is itself a wrapped call: its own code replaces the failing one in retcode_, so
// a caller that still needs the first code must save it beforehand.
void ODBC_API::sql_error(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native,
                         SQLCHAR* message, SQLSMALLINT message_max, SQLSMALLINT* message_len) {
    conv_retcode(fun_->sqlerror(env, dbc, stmt, state, native, message, message_max, message_len));
}

// Meant to be repeated: while the outcome is SQL_NEED_DATA, `out` lists the attributes still to be
// supplied in the next call.
void ODBC_API::sql_browse_connect(SQLHDBC dbc, std::string_view in, char* out, SQLSMALLINT out_max,
                                  SQLSMALLINT* out_len) {
    conv_retcode(fun_->sqlbrowseconnect(dbc, chars(in), static_cast<SQLSMALLINT>(in.size()),
                                        reinterpret_cast<SQLCHAR*>(out), out_max, out_len));
}

// Lists one driver per call, the direction choosing first or next, until the outcome is
// SQL_NO_DATA.
void ODBC_API::sql_drivers(SQLHENV env, SQLUSMALLINT direction, char* description, SQLSMALLINT description_max,
                           SQLSMALLINT* description_len, char* attributes, SQLSMALLINT attributes_max,
                           SQLSMALLINT* attributes_len) {
    conv_retcode(fun_->sqldrivers(env, direction, reinterpret_cast<SQLCHAR*>(description), description_max,
                                  description_len, reinterpret_cast<SQLCHAR*>(attributes), attributes_max,
                                  attributes_len));
}

void ODBC_API::sql_native_sql(SQLHDBC dbc, std::string_view in, char* out, SQLINTEGER out_max, SQLINTEGER* out_len) {
    conv_retcode(fun_->sqlnativesql(dbc, chars(in), static_cast<SQLINTEGER>(in.size()),
                                    reinterpret_cast<SQLCHAR*>(out), out_max, out_len));
}

void ODBC_API::sql_set_cursor_name(SQLHSTMT stmt, std::string_view name) {
    conv_retcode(fun_->sqlsetcursorname(stmt, chars(name), static_cast<SQLSMALLINT>(name.size())));
}
