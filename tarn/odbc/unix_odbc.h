/*
 * Declares the implementation of the ODBCFUN interface that reaches the real driver manager. The
 * list of overrides sits in a macro so that another class standing for a driver manager can take
 * the same list without copying it. Since each entry is marked override, a signature that no
 * longer matches the interface stops the build. A function added to ODBCFUN has to be added to the
 * macro too, and then defined in each class that uses the macro. Each macro line but the last must
 * end in a backslash, and a line comment inside would swallow the rest of the list.
 */
#pragma once

#include "odbc/odbcfun.h"

// Declares every function of ODBCFUN as an override, for a class that stands for a whole driver
// manager: the real one below, a scripted one in the tests.
#define ODBCFUN_OVERRIDES \
    SQLRETURN sqlallocenv(SQLHENV* env) override;                                                                      \
    SQLRETURN sqlfreeenv(SQLHENV env) override;                                                                        \
    SQLRETURN sqlallocconnect(SQLHENV env, SQLHDBC* dbc) override;                                                     \
    SQLRETURN sqlfreeconnect(SQLHDBC dbc) override;                                                                    \
    SQLRETURN sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) override;                                                      \
    SQLRETURN sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) override;                                                \
    SQLRETURN sqlconnect(SQLHDBC dbc, SQLCHAR* dsn, SQLSMALLINT dsn_len, SQLCHAR* uid, SQLSMALLINT uid_len,            \
                         SQLCHAR* pwd, SQLSMALLINT pwd_len) override;                                                  \
    SQLRETURN sqldriverconnect(SQLHDBC dbc, SQLHWND window, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,             \
                               SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) override;           \
    SQLRETURN sqldisconnect(SQLHDBC dbc) override;                                                                     \
    SQLRETURN sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,                      \
                         SQLSMALLINT* value_len) override;                                                             \
    SQLRETURN sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) override;                   \
    SQLRETURN sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) override;                           \
    SQLRETURN sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) override;                        \
    SQLRETURN sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) override;                                       \
    SQLRETURN sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) override;                               \
    SQLRETURN sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) override;                                          \
    SQLRETURN sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) override;                                                       \
    SQLRETURN sqlcancel(SQLHSTMT stmt) override;                                                                       \
    SQLRETURN sqlerror(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native, SQLCHAR* message,  \
                       SQLSMALLINT message_max, SQLSMALLINT* message_len) override;                                    \
    SQLRETURN sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) override;                            \
    SQLRETURN sqlgetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value) override;                         \
    SQLRETURN sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT type) override;                                                \
    SQLRETURN sqltables(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,                  \
                                SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len, SQLCHAR* type,             \
                                SQLSMALLINT type_len) override;                                                        \
    SQLRETURN sqlcolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,                 \
                                 SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,        \
                                 SQLSMALLINT column_len) override;                                                     \
    SQLRETURN sqlstatistics(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,              \
                                    SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,                      \
                                    SQLUSMALLINT unique, SQLUSMALLINT accuracy) override;                              \
    SQLRETURN sqlprimarykeys(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,             \
                                     SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) override;           \
    SQLRETURN sqlprocedures(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,              \
                                    SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len) override;              \
    SQLRETURN sqlprocedurecolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,                        \
                                          SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len,  \
                                          SQLCHAR* column, SQLSMALLINT column_len) override;                           \
    SQLRETURN sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,                     \
                                 SQLLEN value_max, SQLLEN* length) override;                                           \
    SQLRETURN sqlfetch(SQLHSTMT stmt) override;                                                                        \
    SQLRETURN sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,                     \
                                 SQLLEN value_max, SQLLEN* length) override;                                           \
    SQLRETURN sqlprepare(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) override;                                  \
    SQLRETURN sqlexecute(SQLHSTMT stmt) override;                                                                      \
    SQLRETURN sqldescribecol(SQLHSTMT stmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT name_max,                  \
                                     SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size,                      \
                                     SQLSMALLINT* scale, SQLSMALLINT* nullable) override;                              \
    SQLRETURN sqlnumparams(SQLHSTMT stmt, SQLSMALLINT* count) override;                                                \
    SQLRETURN sqlbindparameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction,                              \
                                       SQLSMALLINT c_type, SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale,      \
                                       SQLPOINTER value, SQLLEN value_max, SQLLEN* length) override;                   \
    SQLRETURN sqldescribeparam(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,               \
                                       SQLSMALLINT* scale, SQLSMALLINT* nullable) override;                            \
    SQLRETURN sqlparamdata(SQLHSTMT stmt, SQLPOINTER* token) override;                                                 \
    SQLRETURN sqlputdata(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) override;                                     \
    SQLRETURN sqldatasources(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* name, SQLSMALLINT name_max,                 \
                                     SQLSMALLINT* name_len, SQLCHAR* description, SQLSMALLINT description_max,         \
                                     SQLSMALLINT* description_len) override;                                           \
    SQLRETURN sqlextendedfetch(SQLHSTMT stmt, SQLUSMALLINT fetch_type, SQLLEN row, SQLULEN* rows_fetched,              \
        SQLUSMALLINT* row_status) override;                                                                            \
    SQLRETURN sqlbrowseconnect(SQLHDBC dbc, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out, SQLSMALLINT out_max,        \
        SQLSMALLINT* out_len) override;                                                                                \
    SQLRETURN sqlcolattributes(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT type, SQLPOINTER text,                 \
        SQLSMALLINT text_max, SQLSMALLINT* text_len, SQLLEN* number) override;                                         \
    SQLRETURN sqlcolumnprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,        \
        SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,                                 \
        SQLSMALLINT column_len) override;                                                                              \
    SQLRETURN sqldrivers(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* description, SQLSMALLINT description_max,       \
        SQLSMALLINT* description_len, SQLCHAR* attributes, SQLSMALLINT attributes_max,                                 \
        SQLSMALLINT* attributes_len) override;                                                                         \
    SQLRETURN sqlforeignkeys(SQLHSTMT stmt, SQLCHAR* pk_qualifier, SQLSMALLINT pk_qualifier_len, SQLCHAR* pk_owner,    \
        SQLSMALLINT pk_owner_len, SQLCHAR* pk_table, SQLSMALLINT pk_table_len, SQLCHAR* fk_qualifier,                  \
        SQLSMALLINT fk_qualifier_len, SQLCHAR* fk_owner, SQLSMALLINT fk_owner_len, SQLCHAR* fk_table,                  \
        SQLSMALLINT fk_table_len) override;                                                                            \
    SQLRETURN sqlgetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_max, SQLSMALLINT* name_len) override;    \
    SQLRETURN sqlmoreresults(SQLHSTMT stmt) override;                                                                  \
    SQLRETURN sqlnativesql(SQLHDBC dbc, SQLCHAR* in, SQLINTEGER in_len, SQLCHAR* out, SQLINTEGER out_max,              \
        SQLINTEGER* out_len) override;                                                                                 \
    SQLRETURN sqlparamoptions(SQLHSTMT stmt, SQLULEN rows, SQLULEN* row) override;                                     \
    SQLRETURN sqlsetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_len) override;                           \
    SQLRETURN sqlsetpos(SQLHSTMT stmt, SQLSETPOSIROW row, SQLUSMALLINT option, SQLUSMALLINT lock) override;            \
    SQLRETURN sqlsetscrolloptions(SQLHSTMT stmt, SQLUSMALLINT concurrency, SQLLEN keyset,                              \
        SQLUSMALLINT rowset) override;                                                                                 \
    SQLRETURN sqlspecialcolumns(SQLHSTMT stmt, SQLUSMALLINT identifier_type, SQLCHAR* qualifier,                       \
        SQLSMALLINT qualifier_len, SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,       \
        SQLUSMALLINT scope, SQLUSMALLINT nullable) override;                                                           \
    SQLRETURN sqltableprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,         \
        SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) override;

// The driver manager itself.
class UnixOdbc : public ODBCFUN {
public:
    // The macro's text already ends in a semicolon, so none follows here. It must stand below
    // public, because it sets no access of its own and the methods take the access in force where
    // it is expanded. It brings declarations without bodies: the definitions are in unix_odbc.cpp,
    // and one left out there shows up only when the program is linked. The class adds no fields,
    // so whatever a call needs must come in through its arguments.
    ODBCFUN_OVERRIDES
};
