#pragma once

#include "odbc/odbcfun.h"

#include <optional>
#include <string>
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
    // The low 16 bits read as a signed number.
    static int int_to_shortint(int value) { return static_cast<int16_t>(value); }

    void sql_alloc_env(SQLHENV* env);
    void sql_free_env(SQLHENV env);
    void sql_alloc_connect(SQLHENV env, SQLHDBC* dbc);
    void sql_free_connect(SQLHDBC dbc);
    void sql_alloc_stmt(SQLHDBC dbc, SQLHSTMT* stmt);
    void sql_free_stmt(SQLHSTMT stmt, SQLUSMALLINT option);
    void sql_connect(SQLHDBC dbc, std::string_view dsn, std::string_view uid, std::string_view pwd);
    // No window stands for the desktop window of the window layer (TARN_SERVER::wapi).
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

    // Statement calls. A null search argument restricts nothing: ODBC gets the null pointer.
    using SearchArgument = const std::optional<std::string>&;
    void sql_set_stmt_option(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value);
    void sql_get_stmt_option(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value);
    void sql_get_type_info(SQLHSTMT stmt, SQLSMALLINT type);
    // The type list goes with SQL_NTS.
    void sql_tables(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument name,
                    SearchArgument type);
    void sql_columns(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table,
                     SearchArgument column);
    void sql_statistics(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table,
                        SQLUSMALLINT unique, SQLUSMALLINT accuracy);
    void sql_primary_keys(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table);
    void sql_procedures(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument name);
    void sql_procedure_columns(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument name,
                               SearchArgument column);
    void sql_bind_col(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value, SQLLEN value_max,
                      SQLLEN* length);
    void sql_fetch(SQLHSTMT stmt);
    // As bytes (SQL_C_BINARY) or as characters (SQL_C_CHAR, each piece ending in a 0).
    void sql_get_data(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value, SQLLEN value_max,
                      SQLLEN* length);
    void sql_prepare(SQLHSTMT stmt, std::string_view text);
    void sql_execute(SQLHSTMT stmt);
    void sql_describe_column(SQLHSTMT stmt, SQLUSMALLINT column, char* name, SQLSMALLINT name_max,
                             SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size, SQLSMALLINT* scale,
                             SQLSMALLINT* nullable);
    // Describes a column into the f_ cells. The name buffer is made m + 1 blanks long unless it is
    // longer than m already, so a buffer the driver wrote into is kept for shorter names.
    void describe_column(SQLHSTMT stmt, SQLUSMALLINT column, int m);
    const std::string& f_name() const { return f_name_; }
    int f_name_len() const { return f_name_len_; }
    int f_sqltype() const { return f_sqltype_; }
    int f_prec() const { return f_prec_; }
    int f_scale() const { return f_scale_; }
    // A spare cell, never written.
    int f_length() const { return f_length_; }
    int f_required() const { return f_required_; }
    // The described name: the first f_name_len characters of the buffer, as far as the buffer holds
    // them before the driver's terminating zero.
    std::string column_name() const;
    SQLSMALLINT sql_num_params(SQLHSTMT stmt);
    void sql_bind_parameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction, SQLSMALLINT c_type,
                            SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale, SQLPOINTER value,
                            SQLLEN value_max, SQLLEN* length);
    void sql_describe_param(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,
                            SQLSMALLINT* scale, SQLSMALLINT* nullable);
    // The token of the parameter whose data is asked for.
    SQLPOINTER sql_param_data(SQLHSTMT stmt);
    void sql_put_data(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length);
    void sql_data_sources(SQLHENV env, SQLUSMALLINT direction, char* name, SQLSMALLINT name_max,
                          SQLSMALLINT* name_len, char* description, SQLSMALLINT description_max,
                          SQLSMALLINT* description_len);

    // Wrapped for programs over the library; the library itself never calls them.
    void sql_extended_fetch(SQLHSTMT stmt, SQLUSMALLINT fetch_type, SQLLEN row, SQLULEN* rows_fetched,
                            SQLUSMALLINT* row_status);
    void sql_browse_connect(SQLHDBC dbc, std::string_view in, char* out, SQLSMALLINT out_max, SQLSMALLINT* out_len);
    void sql_col_attributes(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT type, SQLPOINTER text,
                            SQLSMALLINT text_max, SQLSMALLINT* text_len, SQLLEN* number);
    void sql_column_privileges(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table,
                               SearchArgument column);
    void sql_drivers(SQLHENV env, SQLUSMALLINT direction, char* description, SQLSMALLINT description_max,
                     SQLSMALLINT* description_len, char* attributes, SQLSMALLINT attributes_max,
                     SQLSMALLINT* attributes_len);
    void sql_foreign_keys(SQLHSTMT stmt, SearchArgument pk_qualifier, SearchArgument pk_owner,
                          SearchArgument pk_table, SearchArgument fk_qualifier, SearchArgument fk_owner,
                          SearchArgument fk_table);
    void sql_get_cursor_name(SQLHSTMT stmt, char* name, SQLSMALLINT name_max, SQLSMALLINT* name_len);
    void sql_more_results(SQLHSTMT stmt);
    void sql_native_sql(SQLHDBC dbc, std::string_view in, char* out, SQLINTEGER out_max, SQLINTEGER* out_len);
    void sql_param_options(SQLHSTMT stmt, SQLULEN rows, SQLULEN* row);
    void sql_set_cursor_name(SQLHSTMT stmt, std::string_view name);
    void sql_set_pos(SQLHSTMT stmt, SQLSETPOSIROW row, SQLUSMALLINT option, SQLUSMALLINT lock);
    void sql_set_scroll_options(SQLHSTMT stmt, SQLUSMALLINT concurrency, SQLLEN keyset, SQLUSMALLINT rowset);
    void sql_special_columns(SQLHSTMT stmt, SQLUSMALLINT identifier_type, SearchArgument qualifier,
                             SearchArgument owner, SearchArgument table, SQLUSMALLINT scope, SQLUSMALLINT nullable);
    void sql_table_privileges(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table);

private:
    // Sign-extends the 16-bit return code, so SQL_INVALID_HANDLE stays -2.
    void conv_retcode(SQLRETURN code) { retcode_ = int_to_shortint(code); }

    ODBCFUN* fun_;
    int retcode_ = 0;
    std::string f_name_;
    int f_name_len_ = 0;
    int f_sqltype_ = 0;
    int f_prec_ = 0;
    int f_scale_ = 0;
    int f_length_ = 0;
    int f_required_ = 0;
};
