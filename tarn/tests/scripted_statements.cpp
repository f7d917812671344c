/*
 * Implements the statement calls of the scripted driver. Each one fills its outputs with fixed
 * neutral values or records what it was given, and answer supplies the return code, so a test can
 * script a failure for a single function by name. Catalog calls go through catalog, which keeps
 * their text arguments. Rows move from rows or type_rows through sqlfetch into current_row_, which
 * feeds the bound columns at once and sqlgetdata afterwards. The bindings and the current row
 * exist once per driver, not per statement, so fetches on two statements share them.
 */
#include "scripted_driver.h"

#include <cstring>

namespace {

// A null pointer becomes nullopt, which keeps an argument that was not given apart from an empty
// text. With SQL_NTS the text runs to its terminating 0; otherwise exactly length characters are
// taken, so "abc" with length 2 gives "ab". Any other length must be zero or more, because it is
// cast to an unsigned size.
std::optional<std::string> text_of(SQLCHAR* text, SQLSMALLINT length) {
    if (!text) return std::nullopt;
    const auto* chars = reinterpret_cast<const char*>(text);
    return length == SQL_NTS ? std::string(chars) : std::string(chars, static_cast<std::size_t>(length));
}

// The type of number decides how many bytes are written, so callers cast to the exact width of the
// C type first. memcpy is used because value need not be aligned for T. The size returned becomes
// the column's length indicator.
template <class T>
SQLLEN put_number(SQLPOINTER value, T number) {
    std::memcpy(value, &number, sizeof number);
    return sizeof number;
}

// The text converted to the C type the column is bound with.
SQLLEN convert(const std::string& text, SQLSMALLINT c_type, SQLPOINTER value, SQLLEN value_max) {
    // The numeric cases do not look at value_max; the buffer must be as wide as the type. A text
    // that does not begin with a number makes the std conversion throw, which ends the test with
    // an exception.
    switch (c_type) {
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
        // std::stol stops at the first character that is no digit, so "12.5" is stored as 12.
        return put_number(value, static_cast<int16_t>(std::stol(text)));
    case SQL_C_LONG:
    case SQL_C_SLONG:
        return put_number(value, static_cast<int32_t>(std::stol(text)));
    case SQL_C_SBIGINT:
        return put_number(value, static_cast<int64_t>(std::stoll(text)));
    case SQL_C_DOUBLE:
        return put_number(value, std::stod(text));
    case SQL_C_BIT:
        // Any whole number but zero is stored as 1, so "5" gives 1 and "0" gives 0.
        return put_number(value, static_cast<unsigned char>(std::stoi(text) != 0));
    // Every C type not listed above is handed out as characters.
    default: {
        // One byte is kept for the closing 0, so value_max must be at least 1. The full text
        // length is returned even when the text is cut: "hello" with value_max 4 stores "hel" and
        // returns 5, which lets the caller see the truncation.
        const std::size_t kept = std::min<std::size_t>(text.size(), static_cast<std::size_t>(value_max - 1));
        std::memcpy(value, text.data(), kept);
        static_cast<char*>(value)[kept] = 0;
        return static_cast<SQLLEN>(text.size());
    }
    }
}

}  // namespace

SQLRETURN ScriptedDriver::catalog(const std::string& function, SQLHSTMT stmt,
                                  std::vector<std::optional<std::string>> arguments) {
    // Recorded before answer runs, so a call that is scripted to fail is listed too. The function
    // name is not stored with the arguments; the entries follow the order of the calls.
    catalog_arguments.push_back(std::move(arguments));
    return answer(function, stmt);
}

SQLRETURN ScriptedDriver::sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT, SQLULEN) {
    return answer("SQLSetStmtOption", stmt);
}

// Whatever option is asked for reads as 0, written as a full SQLULEN, so the caller's buffer must
// be that wide.
SQLRETURN ScriptedDriver::sqlgetstmtoption(SQLHSTMT stmt, SQLUSMALLINT, SQLPOINTER value) {
    *static_cast<SQLULEN*>(value) = 0;
    return answer("SQLGetStmtOption", stmt);
}

SQLRETURN ScriptedDriver::sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT) {
    // sqlfetch compares against this handle to choose its rows. Only the latest statement is
    // remembered, and it is remembered even if the answer is a failure.
    type_info_statement_ = stmt;
    return answer("SQLGetTypeInfo", stmt);
}

SQLRETURN ScriptedDriver::sqltables(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                    SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len, SQLCHAR* type,
                                    SQLSMALLINT type_len) {
    return catalog("SQLTables", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(name, name_len),
                    text_of(type, type_len)});
}

SQLRETURN ScriptedDriver::sqlcolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                     SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,
                                     SQLSMALLINT column_len) {
    return catalog("SQLColumns", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len),
                    text_of(column, column_len)});
}

// The two unnamed arguments are not recorded, so an entry of this call holds three texts:
// qualifier, owner and table.
SQLRETURN ScriptedDriver::sqlstatistics(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                        SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,
                                        SQLUSMALLINT, SQLUSMALLINT) {
    return catalog("SQLStatistics", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len)});
}

SQLRETURN ScriptedDriver::sqlprimarykeys(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                         SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table,
                                         SQLSMALLINT table_len) {
    return catalog("SQLPrimaryKeys", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len)});
}

SQLRETURN ScriptedDriver::sqlprocedures(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                        SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len) {
    return catalog("SQLProcedures", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(name, name_len)});
}

SQLRETURN ScriptedDriver::sqlprocedurecolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                              SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name,
                                              SQLSMALLINT name_len, SQLCHAR* column, SQLSMALLINT column_len) {
    return catalog("SQLProcedureColumns", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(name, name_len),
                    text_of(column, column_len)});
}

SQLRETURN ScriptedDriver::sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                     SQLLEN value_max, SQLLEN* length) {
    // Binding a column again replaces its earlier binding, whichever statement made it. The
    // pointers are written by later fetches, so both buffers must stay alive until then, and
    // length must not be null.
    bindings_[column] = {c_type, value, value_max, length};
    return answer("SQLBindCol", stmt);
}

SQLRETURN ScriptedDriver::sqlfetch(SQLHSTMT stmt) {
    // The scripted code comes first: anything but SQL_SUCCESS, even SQL_SUCCESS_WITH_INFO, returns
    // before a row is taken, so the next successful fetch still gets that row.
    const SQLRETURN code = answer("SQLFetch", stmt);
    if (code != SQL_SUCCESS) return code;
    auto& source = stmt == type_info_statement_ ? type_rows : rows;
    // Running out of rows leaves the current row and the bound buffers as the previous fetch left
    // them.
    if (source.empty()) return SQL_NO_DATA_FOUND;
    // The row is copied before the erase destroys it. The copy also gives sqlgetdata a text of its
    // own to consume.
    current_row_ = source.front();
    source.erase(source.begin());
    for (const auto& [column, binding] : bindings_) {
        // Columns count from 1 and the row from 0, so column 1 reads index 0. at throws if a bound
        // column lies beyond the scripted row. For a null only the length is set and the value
        // buffer keeps its old content.
        const auto& text = current_row_.at(column - 1u);
        *binding.length = text ? convert(*text, binding.c_type, binding.value, binding.value_max) : SQL_NULL_DATA;
    }
    return SQL_SUCCESS;
}

SQLRETURN ScriptedDriver::sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                     SQLLEN value_max, SQLLEN* length) {
    const SQLRETURN code = answer("SQLGetData", stmt);
    // A scripted failure returns here, so get_data_types lists only the calls that went on to read
    // data.
    if (code != SQL_SUCCESS) return code;
    get_data_types.push_back(c_type);
    // A reference, because the portion handed out is erased from the current row below.
    auto& text = current_row_.at(column - 1u);
    if (!text) {
        *length = SQL_NULL_DATA;
        return SQL_SUCCESS;
    }
    // Each call hands out the next portion, as drivers do for long data; characters end in a 0.
    const bool characters = c_type == SQL_C_CHAR;
    // For characters value_max must be at least 1, to hold the closing 0. With "abcdef" and
    // value_max 4 the first call stores "abc", reports length 6 and returns SQL_SUCCESS_WITH_INFO;
    // the second stores "def", reports 3 and returns SQL_SUCCESS.
    const std::size_t room = static_cast<std::size_t>(value_max) - (characters ? 1 : 0);
    const std::size_t kept = std::min<std::size_t>(text->size(), room);
    // The bytes are copied as they are for any C type; unlike convert, nothing is turned into a
    // number here.
    std::memcpy(value, text->data(), kept);
    if (characters) static_cast<char*>(value)[kept] = 0;
    *length = static_cast<SQLLEN>(text->size());
    text->erase(0, kept);
    // The length above was taken before this erase, so it counts the portion just handed out and
    // all that follows. Once the text is used up, a further call stores nothing more, reports 0
    // and returns SQL_SUCCESS.
    return text->empty() ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
}

SQLRETURN ScriptedDriver::sqlprepare(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) {
    // The text is recorded when it is prepared, before the answer is known. text_len must be the
    // real length, since SQL_NTS is not handled here as it is in text_of.
    executed.emplace_back(reinterpret_cast<const char*>(text), static_cast<std::size_t>(text_len));
    return answer("SQLPrepare", stmt);
}

// Adds nothing to executed, so running a prepared statement twice still leaves the one text that
// sqlprepare recorded.
SQLRETURN ScriptedDriver::sqlexecute(SQLHSTMT stmt) { return answer("SQLExecute", stmt); }

// Any column number gets the same description: a nullable SQL_VARCHAR of size 255 without a name.
// All the output pointers are written unchecked.
SQLRETURN ScriptedDriver::sqldescribecol(SQLHSTMT stmt, SQLUSMALLINT, SQLCHAR* name, SQLSMALLINT, SQLSMALLINT* name_len,
                                         SQLSMALLINT* sql_type, SQLULEN* size, SQLSMALLINT* scale,
                                         SQLSMALLINT* nullable) {
    name[0] = 0;
    *name_len = 0;
    *sql_type = SQL_VARCHAR;
    *size = 255;
    *scale = 0;
    *nullable = SQL_NULLABLE;
    return answer("SQLDescribeCol", stmt);
}

SQLRETURN ScriptedDriver::sqlnumparams(SQLHSTMT stmt, SQLSMALLINT* count) {
    *count = 0;
    return answer("SQLNumParams", stmt);
}

SQLRETURN ScriptedDriver::sqlbindparameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT,
                                           SQLULEN, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*) {
    // Only the marker's number is kept; the type, value and length pointers are dropped, so a test
    // can check which markers were bound but not their values.
    bound_markers.push_back(number);
    return answer("SQLBindParameter", stmt);
}

// The outputs are filled even when the scripted answer is SQL_ERROR, so callers must go by the
// return code and not by the values.
SQLRETURN ScriptedDriver::sqldescribeparam(SQLHSTMT stmt, SQLUSMALLINT, SQLSMALLINT* sql_type, SQLULEN* size,
                                           SQLSMALLINT* scale, SQLSMALLINT* nullable) {
    *sql_type = SQL_VARCHAR;
    *size = 255;
    *scale = 0;
    *nullable = SQL_NULLABLE;
    return answer("SQLDescribeParam", stmt);
}

SQLRETURN ScriptedDriver::sqlparamdata(SQLHSTMT stmt, SQLPOINTER* token) {
    *token = nullptr;
    return answer("SQLParamData", stmt);
}

SQLRETURN ScriptedDriver::sqlputdata(SQLHSTMT stmt, SQLPOINTER, SQLLEN) { return answer("SQLPutData", stmt); }

// The handle checked here is the environment, not a statement.
SQLRETURN ScriptedDriver::sqldatasources(SQLHENV env, SQLUSMALLINT, SQLCHAR* name, SQLSMALLINT, SQLSMALLINT* name_len,
                                         SQLCHAR* description, SQLSMALLINT, SQLSMALLINT* description_len) {
    name[0] = 0;
    description[0] = 0;
    *name_len = 0;
    *description_len = 0;
    return answer("SQLDataSources", env);
}

// Reports no rows and leaves rows and the current row alone; of the two fetch calls here only
// sqlfetch consumes the script.
SQLRETURN ScriptedDriver::sqlextendedfetch(SQLHSTMT stmt, SQLUSMALLINT, SQLLEN, SQLULEN* rows_fetched,
                                           SQLUSMALLINT*) {
    *rows_fetched = 0;
    return answer("SQLExtendedFetch", stmt);
}

SQLRETURN ScriptedDriver::sqlcolattributes(SQLHSTMT stmt, SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT,
                                           SQLSMALLINT* text_len, SQLLEN* number) {
    // These two outputs may be null, unlike the outputs of the other calls, which are written
    // without a check.
    if (text_len) *text_len = 0;
    if (number) *number = 0;
    return answer("SQLColAttributes", stmt);
}

SQLRETURN ScriptedDriver::sqlcolumnprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                              SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table,
                                              SQLSMALLINT table_len, SQLCHAR* column, SQLSMALLINT column_len) {
    return catalog("SQLColumnPrivileges", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len),
                    text_of(column, column_len)});
}

// The six texts are recorded with the primary key's table at indexes 0 to 2 and the foreign key's
// at 3 to 5.
SQLRETURN ScriptedDriver::sqlforeignkeys(SQLHSTMT stmt, SQLCHAR* pk_qualifier, SQLSMALLINT pk_qualifier_len,
                                         SQLCHAR* pk_owner, SQLSMALLINT pk_owner_len, SQLCHAR* pk_table,
                                         SQLSMALLINT pk_table_len, SQLCHAR* fk_qualifier,
                                         SQLSMALLINT fk_qualifier_len, SQLCHAR* fk_owner, SQLSMALLINT fk_owner_len,
                                         SQLCHAR* fk_table, SQLSMALLINT fk_table_len) {
    return catalog("SQLForeignKeys", stmt,
                   {text_of(pk_qualifier, pk_qualifier_len), text_of(pk_owner, pk_owner_len),
                    text_of(pk_table, pk_table_len), text_of(fk_qualifier, fk_qualifier_len),
                    text_of(fk_owner, fk_owner_len), text_of(fk_table, fk_table_len)});
}

SQLRETURN ScriptedDriver::sqlgetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT, SQLSMALLINT* name_len) {
    name[0] = 0;
    *name_len = 0;
    return answer("SQLGetCursorName", stmt);
}

// SQL_SUCCESS means that another result follows, so a test whose caller loops over results must
// script SQL_NO_DATA_FOUND to end the loop.
SQLRETURN ScriptedDriver::sqlmoreresults(SQLHSTMT stmt) { return answer("SQLMoreResults", stmt); }

SQLRETURN ScriptedDriver::sqlparamoptions(SQLHSTMT stmt, SQLULEN, SQLULEN* row) {
    *row = 0;
    return answer("SQLParamOptions", stmt);
}

SQLRETURN ScriptedDriver::sqlsetcursorname(SQLHSTMT stmt, SQLCHAR*, SQLSMALLINT) {
    return answer("SQLSetCursorName", stmt);
}

SQLRETURN ScriptedDriver::sqlsetpos(SQLHSTMT stmt, SQLSETPOSIROW, SQLUSMALLINT, SQLUSMALLINT) {
    return answer("SQLSetPos", stmt);
}

SQLRETURN ScriptedDriver::sqlsetscrolloptions(SQLHSTMT stmt, SQLUSMALLINT, SQLLEN, SQLUSMALLINT) {
    return answer("SQLSetScrollOptions", stmt);
}

// The unnamed numeric arguments are dropped, as in sqlstatistics, and three texts are recorded.
SQLRETURN ScriptedDriver::sqlspecialcolumns(SQLHSTMT stmt, SQLUSMALLINT, SQLCHAR* qualifier,
                                            SQLSMALLINT qualifier_len, SQLCHAR* owner, SQLSMALLINT owner_len,
                                            SQLCHAR* table, SQLSMALLINT table_len, SQLUSMALLINT, SQLUSMALLINT) {
    return catalog("SQLSpecialColumns", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len)});
}

SQLRETURN ScriptedDriver::sqltableprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                             SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table,
                                             SQLSMALLINT table_len) {
    return catalog("SQLTablePrivileges", stmt,
                   {text_of(qualifier, qualifier_len), text_of(owner, owner_len), text_of(table, table_len)});
}
