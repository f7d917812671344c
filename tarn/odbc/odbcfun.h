/*
 * Abstract boundary between the library and an ODBC driver, holding no state of its own. Handles
 * are obtained in the order environment, connection, statement and released in reverse. Results
 * arrive through the pointer arguments while the return code tells how the call went, so check the
 * code before using an output. Input text travels with its length, or SQL_NTS when it ends in a
 * zero.
 */
#pragma once

#include <sql.h>
#include <sqlext.h>

// The raw ODBC 2 functions, one per ODBC function, answering the function's return code.
// The library calls them only through ODBC_API, so tests can put a scripted driver behind it.
class ODBCFUN {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~ODBCFUN() = default;

    virtual SQLRETURN sqlallocenv(SQLHENV* env) = 0;
    // Connections under env must be freed first, or the call fails.
    virtual SQLRETURN sqlfreeenv(SQLHENV env) = 0;
    virtual SQLRETURN sqlallocconnect(SQLHENV env, SQLHDBC* dbc) = 0;
    // The connection has to be disconnected before its handle can go.
    virtual SQLRETURN sqlfreeconnect(SQLHDBC dbc) = 0;
    // Needs an open connection, not merely an allocated one.
    virtual SQLRETURN sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) = 0;
    // SQL_CLOSE discards only the cursor, SQL_UNBIND and SQL_RESET_PARAMS drop the bindings, and
    // SQL_DROP frees the handle, after which stmt must not be used.
    virtual SQLRETURN sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) = 0;
    virtual SQLRETURN sqlconnect(SQLHDBC dbc, SQLCHAR* dsn, SQLSMALLINT dsn_len, SQLCHAR* uid, SQLSMALLINT uid_len,
                                 SQLCHAR* pwd, SQLSMALLINT pwd_len) = 0;
    // The length written to out_len is that of the whole completed string, so a value of out_max
    // or more means truncation: with out_max 256 and a length of 300, 255 characters and a zero
    // arrive.
    virtual SQLRETURN sqldriverconnect(SQLHDBC dbc, SQLHWND window, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,
                                       SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT completion) = 0;
    // Statements still allocated on the connection are freed with it, so their handles die too. An
    // open transaction makes the call fail.
    virtual SQLRETURN sqldisconnect(SQLHDBC dbc) = 0;
    // The type decides whether value receives text or a number; value_max matters only for text.
    virtual SQLRETURN sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                                 SQLSMALLINT* value_len) = 0;
    virtual SQLRETURN sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) = 0;
    // For text options, value carries the address of a zero-terminated string instead of a number.
    virtual SQLRETURN sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLULEN value) = 0;
    // No buffer size goes along, so the caller must supply enough room for the option asked.
    virtual SQLRETURN sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT option, SQLPOINTER value) = 0;
    // A null dbc applies the commit or rollback to the connections under env; otherwise only dbc
    // is affected.
    virtual SQLRETURN sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT type) = 0;
    virtual SQLRETURN sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) = 0;
    // Zero columns means that the statement produced no result set.
    virtual SQLRETURN sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) = 0;
    // Gives -1 when the driver cannot tell the number.
    virtual SQLRETURN sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) = 0;
    virtual SQLRETURN sqlcancel(SQLHSTMT stmt) = 0;
    // Each call hands out one record and removes it, so callers repeat it until SQL_NO_DATA_FOUND.
    // The state buffer needs six characters.
    virtual SQLRETURN sqlerror(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt, SQLCHAR* state, SQLINTEGER* native,
                               SQLCHAR* message, SQLSMALLINT message_max, SQLSMALLINT* message_len) = 0;
    virtual SQLRETURN sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) = 0;
    virtual SQLRETURN sqlgetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value) = 0;
    virtual SQLRETURN sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT type) = 0;
    // The catalog functions leave their answer as a result set on stmt, read with sqlfetch like a
    // query's. A null name pointer leaves that column unrestricted.
    virtual SQLRETURN sqltables(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len, SQLCHAR* type,
                                SQLSMALLINT type_len) = 0;
    virtual SQLRETURN sqlcolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                 SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,
                                 SQLSMALLINT column_len) = 0;
    virtual SQLRETURN sqlstatistics(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                    SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,
                                    SQLUSMALLINT unique, SQLUSMALLINT accuracy) = 0;
    virtual SQLRETURN sqlprimarykeys(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                     SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) = 0;
    virtual SQLRETURN sqlprocedures(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                    SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len) = 0;
    virtual SQLRETURN sqlprocedurecolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                          SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len,
                                          SQLCHAR* column, SQLSMALLINT column_len) = 0;
    // The driver keeps both pointers and writes through them on later fetches, so the cells must
    // live until the column is unbound. A null column puts SQL_NULL_DATA in length.
    virtual SQLRETURN sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                 SQLLEN value_max, SQLLEN* length) = 0;
    virtual SQLRETURN sqlfetch(SQLHSTMT stmt) = 0;
    // Repeated calls for one column return a long value in pieces: 250 characters with value_max
    // 100 come as 99, 99 and 52, each piece ending in a zero.
    virtual SQLRETURN sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                 SQLLEN value_max, SQLLEN* length) = 0;
    virtual SQLRETURN sqlprepare(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) = 0;
    // Parameter cells are read now, so new values can be put into them between executions without
    // preparing again.
    virtual SQLRETURN sqlexecute(SQLHSTMT stmt) = 0;
    virtual SQLRETURN sqldescribecol(SQLHSTMT stmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT name_max,
                                     SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size,
                                     SQLSMALLINT* scale, SQLSMALLINT* nullable) = 0;
    virtual SQLRETURN sqlnumparams(SQLHSTMT stmt, SQLSMALLINT* count) = 0;
    // Numbers start at 1. An input value and its length are read at execution, not here, so both
    // must still exist then.
    virtual SQLRETURN sqlbindparameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction,
                                       SQLSMALLINT c_type, SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale,
                                       SQLPOINTER value, SQLLEN value_max, SQLLEN* length) = 0;
    virtual SQLRETURN sqldescribeparam(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,
                                       SQLSMALLINT* scale, SQLSMALLINT* nullable) = 0;
    // After SQL_NEED_DATA, the token identifies the parameter whose data is wanted, by the value
    // pointer given when it was bound. A further call, once its data is sent, moves to the next
    // parameter or finishes the execution.
    virtual SQLRETURN sqlparamdata(SQLHSTMT stmt, SQLPOINTER* token) = 0;
    // May be called several times for one long character or binary value, each call adding a
    // piece.
    virtual SQLRETURN sqlputdata(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) = 0;
    virtual SQLRETURN sqldatasources(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* name, SQLSMALLINT name_max,
                                     SQLSMALLINT* name_len, SQLCHAR* description, SQLSMALLINT description_max,
                                     SQLSMALLINT* description_len) = 0;
    // Wrapped for programs over the library; the library itself never calls them.
    virtual SQLRETURN sqlextendedfetch(SQLHSTMT stmt, SQLUSMALLINT fetch_type, SQLLEN row, SQLULEN* rows_fetched,
                                       SQLUSMALLINT* row_status) = 0;
    // Answers SQL_NEED_DATA while connection attributes are missing; out then names what the next
    // call must supply.
    virtual SQLRETURN sqlbrowseconnect(SQLHDBC dbc, SQLCHAR* in, SQLSMALLINT in_len, SQLCHAR* out,
                                       SQLSMALLINT out_max, SQLSMALLINT* out_len) = 0;
    // The attribute type decides which output is filled, text or number.
    virtual SQLRETURN sqlcolattributes(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT type, SQLPOINTER text,
                                       SQLSMALLINT text_max, SQLSMALLINT* text_len, SQLLEN* number) = 0;
    virtual SQLRETURN sqlcolumnprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                          SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,
                                          SQLCHAR* column, SQLSMALLINT column_len) = 0;
    virtual SQLRETURN sqldrivers(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* description,
                                 SQLSMALLINT description_max, SQLSMALLINT* description_len, SQLCHAR* attributes,
                                 SQLSMALLINT attributes_max, SQLSMALLINT* attributes_len) = 0;
    // Giving only the primary key table lists the foreign keys that refer to it; giving only the
    // foreign key table lists the keys it holds.
    virtual SQLRETURN sqlforeignkeys(SQLHSTMT stmt, SQLCHAR* pk_qualifier, SQLSMALLINT pk_qualifier_len,
                                     SQLCHAR* pk_owner, SQLSMALLINT pk_owner_len, SQLCHAR* pk_table,
                                     SQLSMALLINT pk_table_len, SQLCHAR* fk_qualifier, SQLSMALLINT fk_qualifier_len,
                                     SQLCHAR* fk_owner, SQLSMALLINT fk_owner_len, SQLCHAR* fk_table,
                                     SQLSMALLINT fk_table_len) = 0;
    virtual SQLRETURN sqlgetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_max, SQLSMALLINT* name_len) = 0;
    // Moves to the next result of a batch and answers SQL_NO_DATA_FOUND when none is left.
    virtual SQLRETURN sqlmoreresults(SQLHSTMT stmt) = 0;
    // Translates the text without executing it.
    virtual SQLRETURN sqlnativesql(SQLHDBC dbc, SQLCHAR* in, SQLINTEGER in_len, SQLCHAR* out, SQLINTEGER out_max,
                                   SQLINTEGER* out_len) = 0;
    virtual SQLRETURN sqlparamoptions(SQLHSTMT stmt, SQLULEN rows, SQLULEN* row) = 0;
    virtual SQLRETURN sqlsetcursorname(SQLHSTMT stmt, SQLCHAR* name, SQLSMALLINT name_len) = 0;
    // Rows count from 1 within the current rowset; row 0 applies the operation to the whole
    // rowset.
    virtual SQLRETURN sqlsetpos(SQLHSTMT stmt, SQLSETPOSIROW row, SQLUSMALLINT option, SQLUSMALLINT lock) = 0;
    virtual SQLRETURN sqlsetscrolloptions(SQLHSTMT stmt, SQLUSMALLINT concurrency, SQLLEN keyset,
                                          SQLUSMALLINT rowset) = 0;
    virtual SQLRETURN sqlspecialcolumns(SQLHSTMT stmt, SQLUSMALLINT identifier_type, SQLCHAR* qualifier,
                                        SQLSMALLINT qualifier_len, SQLCHAR* owner, SQLSMALLINT owner_len,
                                        SQLCHAR* table, SQLSMALLINT table_len, SQLUSMALLINT scope,
                                        SQLUSMALLINT nullable) = 0;
    virtual SQLRETURN sqltableprivileges(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                         SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* table,
                                         SQLSMALLINT table_len) = 0;
};
