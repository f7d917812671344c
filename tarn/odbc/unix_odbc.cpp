/*
 * Passes each call of the ODBCFUN interface to the ODBC C function of the same name and hands its
 * return code back untouched. Arguments go through as given, except for the window of
 * sqldriverconnect. Nothing is checked, logged or thrown here, so callers must look at the return
 * code and fetch the details through sqlerror. Handles are made in the order environment,
 * connection, statement, and are released in the reverse order.
 */
#include "odbc/unix_odbc.h"

SQLRETURN UnixOdbc::sqlallocenv(SQLHENV* env) { return SQLAllocEnv(env); }
SQLRETURN UnixOdbc::sqlfreeenv(SQLHENV env) { return SQLFreeEnv(env); }
SQLRETURN UnixOdbc::sqlallocconnect(SQLHENV env, SQLHDBC* dbc) { return SQLAllocConnect(env, dbc); }
// The connection must be disconnected first; the driver manager refuses to free one that is still
// open.
SQLRETURN UnixOdbc::sqlfreeconnect(SQLHDBC dbc) { return SQLFreeConnect(dbc); }
SQLRETURN UnixOdbc::sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) { return SQLAllocStmt(dbc, stmt); }
// The option decides what is left: SQL_CLOSE only closes the cursor and keeps the handle for
// another run, as SIMPLE_QUERY::relax() needs, while SQL_DROP ends the handle itself.
SQLRETURN UnixOdbc::sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) { return SQLFreeStmt(stmt, option); }

SQLRETURN UnixOdbc::sqlconnect(SQLHDBC dbc, SQLCHAR* dsn, SQLSMALLINT dsn_len, SQLCHAR* uid, SQLSMALLINT uid_len,
                               SQLCHAR* pwd, SQLSMALLINT pwd_len) {
    // Each length counts the characters of the text before it, or is SQL_NTS for text that ends in
    // a null character.
    return SQLConnect(dbc, dsn, dsn_len, uid, uid_len, pwd, pwd_len);
}

// The window is one of the window layer's, which means nothing to unixODBC: it reads a window
// as its own prompt structure. So none reaches it, and it prompts for nothing itself.
SQLRETURN UnixOdbc::sqldriverconnect(SQLHDBC dbc, SQLHWND, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,
                                     SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) {
    // The completion mode still goes through as the caller gave it, although no window goes with
    // it.
    return SQLDriverConnect(dbc, nullptr, in, in_len, out, out_max, out_len, completion);
}

// With a manual transaction still open the driver refuses, so commit or roll back before this.
SQLRETURN UnixOdbc::sqldisconnect(SQLHDBC dbc) { return SQLDisconnect(dbc); }

SQLRETURN UnixOdbc::sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                               SQLSMALLINT* value_len) {
    // The type decides whether value receives text or a number, so the caller's buffer must fit
    // the item asked for. value_max matters only for text.
    return SQLGetInfo(dbc, type, value, value_max, value_len);
}

SQLRETURN UnixOdbc::sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) {
    // For a single function one flag is written. When asked for all functions at once, the call
    // fills an array of 100 flags, so supported must then point to that many.
    return SQLGetFunctions(dbc, function, supported);
}

SQLRETURN UnixOdbc::sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) {
    // Depending on the option, value is either a number or the address of a text cast to an
    // integer.
    return SQLSetConnectOption(dbc, option, value);
}

SQLRETURN UnixOdbc::sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) {
    return SQLGetConnectOption(dbc, option, value);
}

// A real connection handle limits the commit or rollback to that connection; a null one with a
// real environment covers all connections of the environment. TRANSACTION relies on this rule.
SQLRETURN UnixOdbc::sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) { return SQLTransact(env, dbc, type); }

SQLRETURN UnixOdbc::sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) {
    // Runs the text in one step, with no separate prepare. A statement whose cursor is still open
    // must be closed before it runs again.
    return SQLExecDirect(stmt, text, text_len);
}

// Gives 0 columns for a statement without a result set, which is how SIMPLE_QUERY::is_active()
// tells an update from a query.
SQLRETURN UnixOdbc::sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) { return SQLNumResultCols(stmt, columns); }
// The count is meant for inserts, updates and deletes; a driver may give -1 where it has no count,
// as many do for queries.
SQLRETURN UnixOdbc::sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) { return SQLRowCount(stmt, rows); }
SQLRETURN UnixOdbc::sqlcancel(SQLHSTMT stmt) { return SQLCancel(stmt); }

SQLRETURN UnixOdbc::sqlerror(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native,
                             SQLCHAR* message, SQLSMALLINT message_max, SQLSMALLINT* message_len) {
    // Each call takes one record off the queue of the handle given, so reading them all means
    // calling until SQL_NO_DATA. The most specific handle that is not null is the one asked, and
    // state needs room for five characters and the ending null.
    return SQLError(env, dbc, stmt, state, native, message, message_max, message_len);
}

SQLRETURN UnixOdbc::sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) {
    return SQLSetStmtOption(stmt, option, value);
}

SQLRETURN UnixOdbc::sqlgetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value) {
    return SQLGetStmtOption(stmt, option, value);
}

// The answer is a result set on the statement, read with the same fetch calls as a query.
SQLRETURN UnixOdbc::sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT type) { return SQLGetTypeInfo(stmt, type); }

SQLRETURN UnixOdbc::sqltables(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                              SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len, SQLCHAR* type,
                              SQLSMALLINT type_len) {
    // Like the other catalog calls, this opens a result set on the statement, so an earlier cursor
    // must be closed first. A null name leaves that part unrestricted, and the owner and table
    // names may hold search patterns.
    return SQLTables(stmt, qualifier, qualifier_len, owner, owner_len, name, name_len, type, type_len);
}

SQLRETURN UnixOdbc::sqlcolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                               SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,
                               SQLSMALLINT column_len) {
    return SQLColumns(stmt, qualifier, qualifier_len, owner, owner_len, table, table_len, column, column_len);
}

SQLRETURN UnixOdbc::sqlstatistics(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                  SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLUSMALLINT unique,
                                  SQLUSMALLINT accuracy) {
    // unique chooses between unique indexes and all indexes; accuracy says whether the driver may
    // leave out figures that are costly to obtain.
    return SQLStatistics(stmt, qualifier, qualifier_len, owner, owner_len, table, table_len, unique, accuracy);
}

SQLRETURN UnixOdbc::sqlprimarykeys(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                   SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) {
    // The table is taken literally and not as a search pattern, unlike in sqltables.
    return SQLPrimaryKeys(stmt, qualifier, qualifier_len, owner, owner_len, table, table_len);
}

SQLRETURN UnixOdbc::sqlprocedures(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                  SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len) {
    return SQLProcedures(stmt, qualifier, qualifier_len, owner, owner_len, name, name_len);
}

SQLRETURN UnixOdbc::sqlprocedurecolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                        SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len,
                                        SQLCHAR* column, SQLSMALLINT column_len) {
    return SQLProcedureColumns(stmt, qualifier, qualifier_len, owner, owner_len, name, name_len, column,
                               column_len);
}

SQLRETURN UnixOdbc::sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                               SQLLEN value_max, SQLLEN* length) {
    // Only the addresses are noted here. Later fetches write to value and length, so both must
    // stay alive until the column is unbound or the statement is freed; a null value unbinds the
    // column.
    return SQLBindCol(stmt, column, c_type, value, value_max, length);
}

// Returns SQL_NO_DATA after the last row, which is the normal end of a reading and not a failure.
SQLRETURN UnixOdbc::sqlfetch(SQLHSTMT stmt) { return SQLFetch(stmt); }

SQLRETURN UnixOdbc::sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                               SQLLEN value_max, SQLLEN* length) {
    // Long data can be read in parts by calling again for the same column. length receives
    // SQL_NULL_DATA for a null, so it must not be a null pointer where nulls can occur.
    return SQLGetData(stmt, column, c_type, value, value_max, length);
}

SQLRETURN UnixOdbc::sqlprepare(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) {
    return SQLPrepare(stmt, text, text_len);
}

// Needs an earlier sqlprepare on the same statement. SQL_NEED_DATA means that parameter values are
// still to be sent through sqlparamdata and sqlputdata.
SQLRETURN UnixOdbc::sqlexecute(SQLHSTMT stmt) { return SQLExecute(stmt); }

SQLRETURN UnixOdbc::sqldescribecol(SQLHSTMT stmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT name_max,
                                   SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size, SQLSMALLINT* scale,
                                   SQLSMALLINT* nullable) {
    // Result columns are numbered from 1. A name longer than name_max is cut, and name_len still
    // tells its full length.
    return SQLDescribeCol(stmt, column, name, name_max, name_len, sql_type, size, scale, nullable);
}

SQLRETURN UnixOdbc::sqlnumparams(SQLHSTMT stmt, SQLSMALLINT* count) { return SQLNumParams(stmt, count); }

SQLRETURN UnixOdbc::sqlbindparameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction,
                                     SQLSMALLINT c_type, SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale,
                                     SQLPOINTER value, SQLLEN value_max, SQLLEN* length) {
    // The buffers are read when the statement runs, not here, so value and length must still be
    // valid then. This also lets a caller change the values between runs without binding again.
    return SQLBindParameter(stmt, number, direction, c_type, sql_type, size, scale, value, value_max, length);
}

SQLRETURN UnixOdbc::sqldescribeparam(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,
                                     SQLSMALLINT* scale, SQLSMALLINT* nullable) {
    // Not every driver can describe parameters, so callers need another way to learn a type when
    // this fails.
    return SQLDescribeParam(stmt, number, sql_type, size, scale, nullable);
}

// Gives back the value pointer that was bound for the parameter now wanted, so the caller can tell
// which one to send. It is called again after each value until it no longer returns SQL_NEED_DATA.
SQLRETURN UnixOdbc::sqlparamdata(SQLHSTMT stmt, SQLPOINTER* token) { return SQLParamData(stmt, token); }

SQLRETURN UnixOdbc::sqlputdata(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) {
    // May be called several times for one parameter to send long data in pieces.
    return SQLPutData(stmt, value, length);
}

SQLRETURN UnixOdbc::sqldatasources(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* name, SQLSMALLINT name_max,
                                   SQLSMALLINT* name_len, SQLCHAR* description, SQLSMALLINT description_max,
                                   SQLSMALLINT* description_len) {
    // Lists one source for each call: direction starts the list or moves on in it, and SQL_NO_DATA
    // ends it.
    return SQLDataSources(env, direction, name, name_max, name_len, description, description_max, description_len);
}

SQLRETURN UnixOdbc::sqlextendedfetch(SQLHSTMT stmt, SQLUSMALLINT fetch_type, SQLLEN row, SQLULEN* rows_fetched,
                                     SQLUSMALLINT* row_status) {
    // Fetches a whole rowset, so row_status needs one element for each row of the rowset size set
    // on the statement.
    return SQLExtendedFetch(stmt, fetch_type, row, rows_fetched, row_status);
}

SQLRETURN UnixOdbc::sqlbrowseconnect(SQLHDBC dbc, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out, SQLSMALLINT out_max,
                                     SQLSMALLINT* out_len) {
    // SQL_NEED_DATA means that out lists the attributes still wanted, and the call is repeated
    // with them until the connection is made.
    return SQLBrowseConnect(dbc, in, in_len, out, out_max, out_len);
}

SQLRETURN UnixOdbc::sqlcolattributes(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT type, SQLPOINTER text,
                                     SQLSMALLINT text_max, SQLSMALLINT* text_len, SQLLEN* number) {
    // The attribute asked for decides which output is filled: text with text_len, or number.
    return SQLColAttributes(stmt, column, type, text, text_max, text_len, number);
}

SQLRETURN UnixOdbc::sqlcolumnprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                        SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,
                                        SQLSMALLINT column_len) {
    return SQLColumnPrivileges(stmt, qualifier, qualifier_len, owner, owner_len, table, table_len, column,
                               column_len);
}

SQLRETURN UnixOdbc::sqldrivers(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* description,
                               SQLSMALLINT description_max, SQLSMALLINT* description_len, SQLCHAR* attributes,
                               SQLSMALLINT attributes_max, SQLSMALLINT* attributes_len) {
    return SQLDrivers(env, direction, description, description_max, description_len, attributes, attributes_max,
                      attributes_len);
}

SQLRETURN UnixOdbc::sqlforeignkeys(SQLHSTMT stmt, SQLCHAR* pk_qualifier, SQLSMALLINT pk_qualifier_len,
                                   SQLCHAR* pk_owner, SQLSMALLINT pk_owner_len, SQLCHAR* pk_table,
                                   SQLSMALLINT pk_table_len, SQLCHAR* fk_qualifier, SQLSMALLINT fk_qualifier_len,
                                   SQLCHAR* fk_owner, SQLSMALLINT fk_owner_len, SQLCHAR* fk_table,
                                   SQLSMALLINT fk_table_len) {
    // The primary key's table comes first, then the foreign key's. Naming only the first lists the
    // keys that refer to it; naming only the second lists that table's own foreign keys.
    return SQLForeignKeys(stmt, pk_qualifier, pk_qualifier_len, pk_owner, pk_owner_len, pk_table, pk_table_len,
                          fk_qualifier, fk_qualifier_len, fk_owner, fk_owner_len, fk_table, fk_table_len);
}

SQLRETURN UnixOdbc::sqlgetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_max, SQLSMALLINT* name_len) {
    return SQLGetCursorName(stmt, name, name_max, name_len);
}

// Moves on to the next result of a batch and drops the unread rows of the present one; SQL_NO_DATA
// means there are no more.
SQLRETURN UnixOdbc::sqlmoreresults(SQLHSTMT stmt) { return SQLMoreResults(stmt); }

SQLRETURN UnixOdbc::sqlnativesql(SQLHDBC dbc, SQLCHAR* in, SQLINTEGER in_len, SQLCHAR* out, SQLINTEGER out_max,
                                 SQLINTEGER* out_len) {
    // Translates the text into the driver's own SQL without running it.
    return SQLNativeSql(dbc, in, in_len, out, out_max, out_len);
}

SQLRETURN UnixOdbc::sqlparamoptions(SQLHSTMT stmt, SQLULEN rows, SQLULEN* row) {
    // rows is the number of parameter sets for one run. The driver updates row while the statement
    // runs, so it must stay valid until then.
    return SQLParamOptions(stmt, rows, row);
}

SQLRETURN UnixOdbc::sqlsetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_len) {
    return SQLSetCursorName(stmt, name, name_len);
}

SQLRETURN UnixOdbc::sqlsetpos(SQLHSTMT stmt, SQLSETPOSIROW row, SQLUSMALLINT option, SQLUSMALLINT lock) {
    // Rows are numbered from 1 within the current rowset, and 0 stands for the whole rowset.
    return SQLSetPos(stmt, row, option, lock);
}

SQLRETURN UnixOdbc::sqlsetscrolloptions(SQLHSTMT stmt, SQLUSMALLINT concurrency, SQLLEN keyset, SQLUSMALLINT rowset) {
    return SQLSetScrollOptions(stmt, concurrency, keyset, rowset);
}

SQLRETURN UnixOdbc::sqlspecialcolumns(SQLHSTMT stmt, SQLUSMALLINT identifier_type, SQLCHAR* qualifier,
                                      SQLSMALLINT qualifier_len, SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table,
                                      SQLSMALLINT table_len, SQLUSMALLINT scope, SQLUSMALLINT nullable) {
    // identifier_type chooses between the columns that best identify a row and those the data
    // source changes by itself on an update.
    return SQLSpecialColumns(stmt, identifier_type, qualifier, qualifier_len, owner, owner_len, table, table_len,
                             scope, nullable);
}

SQLRETURN UnixOdbc::sqltableprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                       SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) {
    return SQLTablePrivileges(stmt, qualifier, qualifier_len, owner, owner_len, table, table_len);
}
