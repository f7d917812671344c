#pragma once

#include "odbc/unix_odbc.h"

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

    ODBCFUN_OVERRIDES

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
