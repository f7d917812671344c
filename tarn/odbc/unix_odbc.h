#pragma once

#include "odbc/odbcfun.h"

// The driver manager itself.
class UnixOdbc : public ODBCFUN {
public:
    SQLRETURN sqlallocenv(SQLHENV* env) override;
    SQLRETURN sqlfreeenv(SQLHENV env) override;
    SQLRETURN sqlallocconnect(SQLHENV env, SQLHDBC* dbc) override;
    SQLRETURN sqlfreeconnect(SQLHDBC dbc) override;
    SQLRETURN sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) override;
    SQLRETURN sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) override;
    SQLRETURN sqlconnect(SQLHDBC dbc, SQLCHAR* dsn, SQLSMALLINT dsn_len, SQLCHAR* uid, SQLSMALLINT uid_len,
                         SQLCHAR* pwd, SQLSMALLINT pwd_len) override;
    SQLRETURN sqldriverconnect(SQLHDBC dbc, SQLHWND window, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,
                               SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) override;
    SQLRETURN sqldisconnect(SQLHDBC dbc) override;
    SQLRETURN sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                         SQLSMALLINT* value_len) override;
    SQLRETURN sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) override;
    SQLRETURN sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) override;
    SQLRETURN sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) override;
    SQLRETURN sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) override;
    SQLRETURN sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) override;
    SQLRETURN sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) override;
    SQLRETURN sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) override;
    SQLRETURN sqlcancel(SQLHSTMT stmt) override;
    SQLRETURN sqlerror(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native, SQLCHAR* message,
                       SQLSMALLINT message_max, SQLSMALLINT* message_len) override;
};
