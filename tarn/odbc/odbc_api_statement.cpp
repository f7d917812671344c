#include "odbc/odbc_api.h"

namespace {

SQLCHAR* chars(const std::optional<std::string>& text) {
    return text ? reinterpret_cast<SQLCHAR*>(const_cast<char*>(text->c_str())) : nullptr;
}

SQLSMALLINT length(const std::optional<std::string>& text) {
    return text ? static_cast<SQLSMALLINT>(text->size()) : 0;
}

}  // namespace

void ODBC_API::sql_set_stmt_option(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) {
    conv_retcode(fun_->sqlsetstmtoption(stmt, option, value));
}

void ODBC_API::sql_get_stmt_option(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value) {
    conv_retcode(fun_->sqlgetstmtoption(stmt, option, value));
}

void ODBC_API::sql_get_type_info(SQLHSTMT stmt, SQLSMALLINT type) { conv_retcode(fun_->sqlgettypeinfo(stmt, type)); }

void ODBC_API::sql_tables(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument name,
                          SearchArgument type) {
    conv_retcode(fun_->sqltables(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner), chars(name),
                                 length(name), chars(type), type ? SQL_NTS : 0));
}

void ODBC_API::sql_columns(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table,
                           SearchArgument column) {
    conv_retcode(fun_->sqlcolumns(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                  chars(table), length(table), chars(column), length(column)));
}

void ODBC_API::sql_statistics(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument table,
                              SQLUSMALLINT unique, SQLUSMALLINT accuracy) {
    conv_retcode(fun_->sqlstatistics(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                     chars(table), length(table), unique, accuracy));
}

void ODBC_API::sql_primary_keys(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner,
                                SearchArgument table) {
    conv_retcode(fun_->sqlprimarykeys(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                      chars(table), length(table)));
}

void ODBC_API::sql_procedures(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner, SearchArgument name) {
    conv_retcode(fun_->sqlprocedures(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                     chars(name), length(name)));
}

void ODBC_API::sql_procedure_columns(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner,
                                     SearchArgument name, SearchArgument column) {
    conv_retcode(fun_->sqlprocedurecolumns(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                           chars(name), length(name), chars(column), length(column)));
}

void ODBC_API::sql_bind_col(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                            SQLLEN value_max, SQLLEN* length) {
    conv_retcode(fun_->sqlbindcol(stmt, column, c_type, value, value_max, length));
}

void ODBC_API::sql_fetch(SQLHSTMT stmt) { conv_retcode(fun_->sqlfetch(stmt)); }

void ODBC_API::sql_get_data(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                            SQLLEN value_max, SQLLEN* length) {
    conv_retcode(fun_->sqlgetdata(stmt, column, c_type, value, value_max, length));
}

void ODBC_API::sql_prepare(SQLHSTMT stmt, std::string_view text) {
    conv_retcode(fun_->sqlprepare(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.data())),
                                  static_cast<SQLINTEGER>(text.size())));
}

void ODBC_API::sql_execute(SQLHSTMT stmt) { conv_retcode(fun_->sqlexecute(stmt)); }

void ODBC_API::sql_describe_column(SQLHSTMT stmt, SQLUSMALLINT column, char* name, SQLSMALLINT name_max,
                                   SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size, SQLSMALLINT* scale,
                                   SQLSMALLINT* nullable) {
    conv_retcode(fun_->sqldescribecol(stmt, column, reinterpret_cast<SQLCHAR*>(name), name_max, name_len, sql_type,
                                      size, scale, nullable));
}

SQLSMALLINT ODBC_API::sql_num_params(SQLHSTMT stmt) {
    SQLSMALLINT count = 0;
    conv_retcode(fun_->sqlnumparams(stmt, &count));
    return count;
}

void ODBC_API::sql_bind_parameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction, SQLSMALLINT c_type,
                                  SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale, SQLPOINTER value,
                                  SQLLEN value_max, SQLLEN* length) {
    conv_retcode(fun_->sqlbindparameter(stmt, number, direction, c_type, sql_type, size, scale, value, value_max,
                                        length));
}

void ODBC_API::sql_describe_param(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,
                                  SQLSMALLINT* scale, SQLSMALLINT* nullable) {
    conv_retcode(fun_->sqldescribeparam(stmt, number, sql_type, size, scale, nullable));
}

SQLPOINTER ODBC_API::sql_param_data(SQLHSTMT stmt) {
    SQLPOINTER token = nullptr;
    conv_retcode(fun_->sqlparamdata(stmt, &token));
    return token;
}

void ODBC_API::sql_put_data(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) {
    conv_retcode(fun_->sqlputdata(stmt, value, length));
}

void ODBC_API::sql_data_sources(SQLHENV env, SQLUSMALLINT direction, char* name, SQLSMALLINT name_max,
                                SQLSMALLINT* name_len, char* description, SQLSMALLINT description_max,
                                SQLSMALLINT* description_len) {
    conv_retcode(fun_->sqldatasources(env, direction, reinterpret_cast<SQLCHAR*>(name), name_max, name_len,
                                      reinterpret_cast<SQLCHAR*>(description), description_max, description_len));
}
