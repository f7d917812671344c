#pragma once

#include "odbc/odbcfun.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A driver that answers what the test scripted and records every call. Handles are small
// integers; freeing a handle makes it dead, and any later use of it is recorded.
class ScriptedDriver final : public ODBCFUN {
public:
    struct Record {
        std::string state;
        std::string message;
        SQLINTEGER native = 0;
    };

    // One instance for the test program, made before the default session so it outlives it.
    static ScriptedDriver& instance();
    // Back to a driver that allocates, connects and executes successfully.
    void reset();

    // Answers of the next calls of one function, by its name; the call answers SQL_SUCCESS once
    // they are used up.
    std::map<std::string, std::vector<SQLRETURN>> returns;
    // Diagnostic records SQLError hands out, each once, in order; then SQL_NO_DATA_FOUND.
    std::vector<Record> records;
    SQLRETURN sqlerror_return = SQL_SUCCESS;
    std::map<int, std::string> string_info;
    std::map<int, SQLUINTEGER> integer_info;
    bool allocation_leaves_null = false;
    std::set<int> missing_functions;
    SQLSMALLINT result_columns = 0;
    SQLLEN row_count = 0;

    // Result rows the next fetches hand out, one text per column, null for SQL_NULL_DATA; bound
    // columns receive them converted to their C type. The catalog calls record their arguments.
    using Row = std::vector<std::optional<std::string>>;
    std::vector<Row> rows;
    // The rows of SQLGetTypeInfo, fetched on its own statement only, so the type catalog every
    // connection reads leaves `rows` alone.
    std::vector<Row> type_rows;
    std::vector<std::vector<std::optional<std::string>>> catalog_arguments;
    // The marker of every SQLBindParameter call.
    std::vector<SQLUSMALLINT> bound_markers;
    // The C type of every SQLGetData call.
    std::vector<SQLSMALLINT> get_data_types;

    std::map<std::string, int> calls;
    std::vector<std::string> executed;
    std::vector<SQLHWND> windows;
    std::vector<std::string> dead_handle_uses;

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

    SQLRETURN sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) override;
    SQLRETURN sqlgetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLPOINTER value) override;
    SQLRETURN sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT type) override;
    SQLRETURN sqltables(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len, SQLCHAR* type,
                                SQLSMALLINT type_len) override;
    SQLRETURN sqlcolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                 SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len, SQLCHAR* column,
                                 SQLSMALLINT column_len) override;
    SQLRETURN sqlstatistics(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                    SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len,
                                    SQLUSMALLINT unique, SQLUSMALLINT accuracy) override;
    SQLRETURN sqlprimarykeys(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                     SQLSMALLINT owner_len, SQLCHAR* table, SQLSMALLINT table_len) override;
    SQLRETURN sqlprocedures(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len, SQLCHAR* owner,
                                    SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len) override;
    SQLRETURN sqlprocedurecolumns(SQLHSTMT stmt, SQLCHAR* qualifier, SQLSMALLINT qualifier_len,
                                          SQLCHAR* owner, SQLSMALLINT owner_len, SQLCHAR* name, SQLSMALLINT name_len,
                                          SQLCHAR* column, SQLSMALLINT column_len) override;
    SQLRETURN sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                 SQLLEN value_max, SQLLEN* length) override;
    SQLRETURN sqlfetch(SQLHSTMT stmt) override;
    SQLRETURN sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value,
                                 SQLLEN value_max, SQLLEN* length) override;
    SQLRETURN sqlprepare(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) override;
    SQLRETURN sqlexecute(SQLHSTMT stmt) override;
    SQLRETURN sqldescribecol(SQLHSTMT stmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT name_max,
                                     SQLSMALLINT* name_len, SQLSMALLINT* sql_type, SQLULEN* size,
                                     SQLSMALLINT* scale, SQLSMALLINT* nullable) override;
    SQLRETURN sqlnumparams(SQLHSTMT stmt, SQLSMALLINT* count) override;
    SQLRETURN sqlbindparameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction,
                                       SQLSMALLINT c_type, SQLSMALLINT sql_type, SQLULEN size, SQLSMALLINT scale,
                                       SQLPOINTER value, SQLLEN value_max, SQLLEN* length) override;
    SQLRETURN sqldescribeparam(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT* sql_type, SQLULEN* size,
                                       SQLSMALLINT* scale, SQLSMALLINT* nullable) override;
    SQLRETURN sqlparamdata(SQLHSTMT stmt, SQLPOINTER* token) override;
    SQLRETURN sqlputdata(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) override;
    SQLRETURN sqldatasources(SQLHENV env, SQLUSMALLINT direction, SQLCHAR* name, SQLSMALLINT name_max,
                                     SQLSMALLINT* name_len, SQLCHAR* description, SQLSMALLINT description_max,
                                     SQLSMALLINT* description_len) override;

private:
    struct Binding {
        SQLSMALLINT c_type;
        SQLPOINTER value;
        SQLLEN value_max;
        SQLLEN* length;
    };
    SQLRETURN catalog(const std::string& function, SQLHSTMT stmt, std::vector<std::optional<std::string>> arguments);

    std::map<SQLUSMALLINT, Binding> bindings_;
    Row current_row_;
    SQLHSTMT type_info_statement_ = nullptr;
    SQLRETURN answer(const std::string& function, SQLHANDLE handle);
    SQLHANDLE allocate();
    void free(SQLHANDLE handle);

    std::size_t next_handle_ = 1;
    std::set<SQLHANDLE> dead_;
};

// Puts the scripted driver behind the library for one test and the driver manager back after.
class ScriptedDriverTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedDriver& driver = ScriptedDriver::instance();
};
