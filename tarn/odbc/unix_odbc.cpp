#include "odbc/unix_odbc.h"

SQLRETURN UnixOdbc::sqlallocenv(SQLHENV* env) { return SQLAllocEnv(env); }
SQLRETURN UnixOdbc::sqlfreeenv(SQLHENV env) { return SQLFreeEnv(env); }
SQLRETURN UnixOdbc::sqlallocconnect(SQLHENV env, SQLHDBC* dbc) { return SQLAllocConnect(env, dbc); }
SQLRETURN UnixOdbc::sqlfreeconnect(SQLHDBC dbc) { return SQLFreeConnect(dbc); }
SQLRETURN UnixOdbc::sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) { return SQLAllocStmt(dbc, stmt); }
SQLRETURN UnixOdbc::sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) { return SQLFreeStmt(stmt, option); }

SQLRETURN UnixOdbc::sqlconnect(SQLHDBC dbc, SQLCHAR* dsn, SQLSMALLINT dsn_len, SQLCHAR* uid, SQLSMALLINT uid_len,
                               SQLCHAR* pwd, SQLSMALLINT pwd_len) {
    return SQLConnect(dbc, dsn, dsn_len, uid, uid_len, pwd, pwd_len);
}

SQLRETURN UnixOdbc::sqldriverconnect(SQLHDBC dbc, SQLHWND window, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,
                                     SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) {
    return SQLDriverConnect(dbc, window, in, in_len, out, out_max, out_len, completion);
}

SQLRETURN UnixOdbc::sqldisconnect(SQLHDBC dbc) { return SQLDisconnect(dbc); }

SQLRETURN UnixOdbc::sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                               SQLSMALLINT* value_len) {
    return SQLGetInfo(dbc, type, value, value_max, value_len);
}

SQLRETURN UnixOdbc::sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) {
    return SQLGetFunctions(dbc, function, supported);
}

SQLRETURN UnixOdbc::sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) {
    return SQLSetConnectOption(dbc, option, value);
}

SQLRETURN UnixOdbc::sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) {
    return SQLGetConnectOption(dbc, option, value);
}

SQLRETURN UnixOdbc::sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) { return SQLTransact(env, dbc, type); }

SQLRETURN UnixOdbc::sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) {
    return SQLExecDirect(stmt, text, text_len);
}

SQLRETURN UnixOdbc::sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) { return SQLNumResultCols(stmt, columns); }
SQLRETURN UnixOdbc::sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) { return SQLRowCount(stmt, rows); }
SQLRETURN UnixOdbc::sqlcancel(SQLHSTMT stmt) { return SQLCancel(stmt); }

SQLRETURN UnixOdbc::sqlerror(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native,
                             SQLCHAR* message, SQLSMALLINT message_max, SQLSMALLINT* message_len) {
    return SQLError(env, dbc, stmt, state, native, message, message_max, message_len);
}
