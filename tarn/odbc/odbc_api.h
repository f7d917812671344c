#pragma once

#include "odbc/odbcfun.h"

#include <string_view>

// One wrapper per ODBC function the library calls. Every wrapper records the function's return
// code in `retcode`, the one cell the whole program reads its ODBC outcome from.
class ODBC_API {
public:
    explicit ODBC_API(ODBCFUN& fun) : fun_(&fun) {}
    ODBC_API(const ODBC_API&) = delete;
    ODBC_API& operator=(const ODBC_API&) = delete;

    // Puts other functions behind the wrappers; tests use it for scripted drivers.
    void use(ODBCFUN& fun) { fun_ = &fun; }
    ODBCFUN& functions() const { return *fun_; }

    int retcode() const { return retcode_; }
    void set_retcode(int code) { retcode_ = code; }

    void sql_alloc_env(SQLHENV* env);
    void sql_free_env(SQLHENV env);
    void sql_alloc_connect(SQLHENV env, SQLHDBC* dbc);
    void sql_free_connect(SQLHDBC dbc);
    void sql_alloc_stmt(SQLHDBC dbc, SQLHSTMT* stmt);
    void sql_free_stmt(SQLHSTMT stmt, SQLUSMALLINT option);
    void sql_connect(SQLHDBC dbc, std::string_view dsn, std::string_view uid, std::string_view pwd);
    // The window goes to the driver manager as given: unixODBC reads a non-null one as its own
    // prompt structure.
    void sql_driver_connect(SQLHDBC dbc, SQLHWND window, const char* in, SQLSMALLINT in_len, char* out,
                            SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion);
    void sql_disconnect(SQLHDBC dbc);
    // Only the ODBC 2 information types 0 to 114 but 16; any other is a programming error
    // (std::logic_error).
    void sql_get_info(SQLHDBC dbc, int type, SQLPOINTER value, SQLSMALLINT value_max, SQLSMALLINT* value_len);
    void sql_get_functions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported);
    void sql_set_connect_option(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value);
    void sql_get_connect_option(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value);
    void sql_transact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type);
    void sql_exec_direct(SQLHSTMT stmt, std::string_view text);
    SQLSMALLINT sql_num_result_cols(SQLHSTMT stmt);
    SQLLEN sql_row_count(SQLHSTMT stmt);
    void sql_cancel(SQLHSTMT stmt);
    void sql_error(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native, SQLCHAR* message,
                   SQLSMALLINT message_max, SQLSMALLINT* message_len);

private:
    // Sign-extends the 16-bit return code, so SQL_INVALID_HANDLE stays -2.
    void conv_retcode(SQLRETURN code) { retcode_ = static_cast<int16_t>(code); }

    ODBCFUN* fun_;
    int retcode_ = 0;
};
