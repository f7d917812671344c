/*
 * Forwards ODBC's statement calls, and the listing of data sources, to the functions behind fun_,
 * leaving each outcome in retcode_. A query typically runs through prepare, parameter binding and
 * execute, then column description or binding, and fetch. describe_column is the one that keeps
 * more than the return code: it fills the f_ cells, from which column_name later cuts the name.
 * Nothing here acts on a failure, so callers must look at retcode() between steps.
 */
#include "odbc/odbc_api.h"

#include <algorithm>
#include <cstdint>

namespace {

// Absent and empty differ: no value gives a null pointer, which restricts nothing, while an empty
// string gives a valid pointer with length 0, which in a catalog call can ask for objects that
// have no qualifier or owner. The pointer is borrowed from the optional, which must outlive the
// call. c_str() ends in a zero, which sql_tables relies on for its type list.
SQLCHAR* chars(const std::optional<std::string>& text) {
    return text ? reinterpret_cast<SQLCHAR*>(const_cast<char*>(text->c_str())) : nullptr;
}

// Goes with chars for the same argument. An absent one has length 0 beside its null pointer; a
// present one must fit in 16 bits, at most 32767 characters.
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
    // SQL_NTS makes the driver read the type list up to its terminating zero, whereas the other
    // three arguments carry explicit lengths. An absent list goes as a null pointer with 0, since
    // there is no text to scan.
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

// The driver keeps both pointers and writes through them on later fetches, so value and length
// must stay valid until the column is unbound or the statement is freed. The parameter `length`
// hides the helper of that name here.
void ODBC_API::sql_bind_col(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                            SQLLEN value_max, SQLLEN* length) {
    conv_retcode(fun_->sqlbindcol(stmt, column, c_type, value, value_max, length));
}

// Moves to the next row and fills the bound columns. The end of the rows is no error: it shows as
// SQL_NO_DATA (100) in retcode().
void ODBC_API::sql_fetch(SQLHSTMT stmt) { conv_retcode(fun_->sqlfetch(stmt)); }

// Repeated calls for one column deliver a long value piece by piece. SQL_SUCCESS_WITH_INFO can
// mean that more is to come, and SQL_NO_DATA that the value has been read to its end.
void ODBC_API::sql_get_data(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                            SQLLEN value_max, SQLLEN* length) {
    conv_retcode(fun_->sqlgetdata(stmt, column, c_type, value, value_max, length));
}

void ODBC_API::sql_prepare(SQLHSTMT stmt, std::string_view text) {
    // The chars above takes an optional string, so the view is cast in place. Its size goes along,
    // so the text needs no terminating zero.
    conv_retcode(fun_->sqlprepare(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.data())),
                                  static_cast<SQLINTEGER>(text.size())));
}

// The outcome SQL_NEED_DATA means the statement has not run yet: it waits for values sent through
// sql_param_data and sql_put_data.
void ODBC_API::sql_execute(SQLHSTMT stmt) { conv_retcode(fun_->sqlexecute(stmt)); }

void ODBC_API::sql_describe_column(SQLHSTMT stmt, SQLUSMALLINT column, char* name, SQLSMALLINT name_max,
                                   SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size, SQLSMALLINT* scale,
                                   SQLSMALLINT* nullable) {
    conv_retcode(fun_->sqldescribecol(stmt, column, reinterpret_cast<SQLCHAR*>(name), name_max, name_len, sql_type,
                                      size, scale, nullable));
}

SQLSMALLINT ODBC_API::sql_num_params(SQLHSTMT stmt) {
    // Stays 0 if the driver cannot count the parameters, so a zero is to be believed only after a
    // look at retcode().
    SQLSMALLINT count = 0;
    conv_retcode(fun_->sqlnumparams(stmt, &count));
    return count;
}

// Nothing is read from the value now: the driver keeps the value and length pointers and uses them
// when the statement executes, so both must stay valid until then. For data sent at execution, the
// value pointer serves as the token that sql_param_data hands back.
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
    // Stays null when the driver names no parameter. While the outcome is SQL_NEED_DATA, the
    // caller sends that parameter's data with sql_put_data and calls again; the call after the
    // last parameter runs the statement.
    SQLPOINTER token = nullptr;
    conv_retcode(fun_->sqlparamdata(stmt, &token));
    return token;
}

// May be called several times for one parameter, each call adding a piece of a long character or
// binary value.
void ODBC_API::sql_put_data(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) {
    conv_retcode(fun_->sqlputdata(stmt, value, length));
}

// Gives one data source per call, the direction choosing first or next, until the outcome is
// SQL_NO_DATA.
void ODBC_API::sql_data_sources(SQLHENV env, SQLUSMALLINT direction, char* name, SQLSMALLINT name_max,
                                SQLSMALLINT* name_len, char* description, SQLSMALLINT description_max,
                                SQLSMALLINT* description_len) {
    conv_retcode(fun_->sqldatasources(env, direction, reinterpret_cast<SQLCHAR*>(name), name_max, name_len,
                                      reinterpret_cast<SQLCHAR*>(description), description_max, description_len));
}

void ODBC_API::describe_column(SQLHSTMT stmt, SQLUSMALLINT column, int m) {
    // The driver takes the buffer's size as a 16-bit length.
    const auto wanted = static_cast<std::size_t>(std::clamp(m, 0, INT16_MAX - 1)) + 1;
    // The buffer grows but never shrinks. With m = 30 it becomes 31 blanks, a later m = 10 leaves
    // it at 31, and m = 50 makes it 51. A negative m asks for 1, and m = 40000 is held to 32767,
    // so the size passed below fits its 16-bit type.
    if (f_name_.size() < wanted) f_name_.assign(wanted, ' ');
    // Zeros first, so a failed call that writes nothing leaves zeros in the f_ cells instead of
    // the previous column's values. The name buffer may still hold old text, but a length of 0
    // makes column_name return an empty string.
    SQLSMALLINT name_len = 0;
    SQLSMALLINT sql_type = 0;
    SQLULEN size = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
    sql_describe_column(stmt, column, f_name_.data(), static_cast<SQLSMALLINT>(f_name_.size()), &name_len, &sql_type,
                        &size, &scale, &nullable);
    // This is the driver's full name length, which can exceed the buffer when the name was cut.
    f_name_len_ = name_len;
    f_sqltype_ = sql_type;
    // Narrowed to 32 signed bits: a size of 4294967295 becomes -1.
    f_prec_ = static_cast<int32_t>(size);
    f_scale_ = scale;
    // Takes ODBC's nullability code unchanged: 0 for no nulls, 1 for nullable, 2 for unknown.
    f_required_ = nullable;
}

std::string ODBC_API::column_name() const {
    // A name longer than the buffer arrives cut, with the driver's zero in the buffer's last place.
    const std::size_t held = f_name_.empty() ? 0 : f_name_.size() - 1;
    // With a buffer of 31, held is 30: a length of 12 gives 12 characters, 45 gives the 30 that
    // arrived, and a negative one gives none. Before the first describe_column the buffer is empty
    // and so is the result.
    return f_name_.substr(0, std::min(static_cast<std::size_t>(std::max(f_name_len_, 0)), held));
}

// Fetches a whole rowset at once, so row_status must have room for one entry per row of the
// rowset.
void ODBC_API::sql_extended_fetch(SQLHSTMT stmt, SQLUSMALLINT fetch_type, SQLLEN row, SQLULEN* rows_fetched,
                                  SQLUSMALLINT* row_status) {
    conv_retcode(fun_->sqlextendedfetch(stmt, fetch_type, row, rows_fetched, row_status));
}

// The attribute type decides where the answer lands: text attributes go to `text` and `text_len`,
// numeric ones to `number`.
void ODBC_API::sql_col_attributes(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT type, SQLPOINTER text,
                                  SQLSMALLINT text_max, SQLSMALLINT* text_len, SQLLEN* number) {
    conv_retcode(fun_->sqlcolattributes(stmt, column, type, text, text_max, text_len, number));
}

void ODBC_API::sql_column_privileges(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner,
                                     SearchArgument table, SearchArgument column) {
    conv_retcode(fun_->sqlcolumnprivileges(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                           chars(table), length(table), chars(column), length(column)));
}

// Which side is given sets the question: the primary key table alone lists the foreign keys that
// refer to it, the foreign key table alone lists the keys it refers to.
void ODBC_API::sql_foreign_keys(SQLHSTMT stmt, SearchArgument pk_qualifier, SearchArgument pk_owner,
                                SearchArgument pk_table, SearchArgument fk_qualifier, SearchArgument fk_owner,
                                SearchArgument fk_table) {
    conv_retcode(fun_->sqlforeignkeys(stmt, chars(pk_qualifier), length(pk_qualifier), chars(pk_owner),
                                      length(pk_owner), chars(pk_table), length(pk_table), chars(fk_qualifier),
                                      length(fk_qualifier), chars(fk_owner), length(fk_owner), chars(fk_table),
                                      length(fk_table)));
}

void ODBC_API::sql_get_cursor_name(SQLHSTMT stmt, char* name, SQLSMALLINT name_max, SQLSMALLINT* name_len) {
    conv_retcode(fun_->sqlgetcursorname(stmt, reinterpret_cast<SQLCHAR*>(name), name_max, name_len));
}

// Moves the statement to its next result set or row count; SQL_NO_DATA means there was none left.
void ODBC_API::sql_more_results(SQLHSTMT stmt) { conv_retcode(fun_->sqlmoreresults(stmt)); }

// The driver keeps the `row` pointer and updates it while the statement executes, so the cell must
// outlive the execution.
void ODBC_API::sql_param_options(SQLHSTMT stmt, SQLULEN rows, SQLULEN* row) {
    conv_retcode(fun_->sqlparamoptions(stmt, rows, row));
}

// Rows count from 1 within the current rowset; for operations that allow it, 0 means all its rows.
void ODBC_API::sql_set_pos(SQLHSTMT stmt, SQLSETPOSIROW row, SQLUSMALLINT option, SQLUSMALLINT lock) {
    conv_retcode(fun_->sqlsetpos(stmt, row, option, lock));
}

void ODBC_API::sql_set_scroll_options(SQLHSTMT stmt, SQLUSMALLINT concurrency, SQLLEN keyset, SQLUSMALLINT rowset) {
    conv_retcode(fun_->sqlsetscrolloptions(stmt, concurrency, keyset, rowset));
}

void ODBC_API::sql_special_columns(SQLHSTMT stmt, SQLUSMALLINT identifier_type, SearchArgument qualifier,
                                   SearchArgument owner, SearchArgument table, SQLUSMALLINT scope,
                                   SQLUSMALLINT nullable) {
    conv_retcode(fun_->sqlspecialcolumns(stmt, identifier_type, chars(qualifier), length(qualifier), chars(owner),
                                         length(owner), chars(table), length(table), scope, nullable));
}

void ODBC_API::sql_table_privileges(SQLHSTMT stmt, SearchArgument qualifier, SearchArgument owner,
                                    SearchArgument table) {
    conv_retcode(fun_->sqltableprivileges(stmt, chars(qualifier), length(qualifier), chars(owner), length(owner),
                                          chars(table), length(table)));
}
