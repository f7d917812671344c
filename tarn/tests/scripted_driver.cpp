/*
 * Answers ODBC calls from a script instead of a database. A test queues return codes, diagnostic
 * records and information values; the methods fill their output arguments from these and log what
 * they were asked. Nearly all return codes come from answer(), which also counts calls and notes
 * dead handles. The fixture resets the shared driver and installs it in the API before each test.
 */
#include "scripted_driver.h"

#include "odbc/tarn_server.h"
#include "odbc/session.h"

#include <algorithm>
#include <cstring>

ScriptedDriver& ScriptedDriver::instance() {
    // A local static gives the whole process one driver, made at the first use, so state lasts
    // from one test to the next unless reset() clears it.
    static ScriptedDriver driver;
    return driver;
}

// The freed handles and the handle counter are not reset. Numbers go on rising, so a new handle
// does not match a dead one from an earlier test.
void ScriptedDriver::reset() {
    returns.clear();
    records.clear();
    sqlerror_return = SQL_SUCCESS;
    string_info = {{SQL_DATA_SOURCE_NAME, "t"}, {SQL_DBMS_NAME, "ScriptDB"}, {SQL_DRIVER_ODBC_VER, "03.00"}};
    integer_info = {{SQL_TXN_CAPABLE, SQL_TC_ALL}, {SQL_DEFAULT_TXN_ISOLATION, SQL_TXN_SERIALIZABLE}};
    allocation_leaves_null = false;
    missing_functions.clear();
    result_columns = 0;
    row_count = 0;
    calls.clear();
    executed.clear();
    windows.clear();
    dead_handle_uses.clear();
    rows.clear();
    type_rows.clear();
    type_info_statement_ = nullptr;
    catalog_arguments.clear();
    get_data_types.clear();
    bound_markers.clear();
    bindings_.clear();
    current_row_.clear();
}

SQLRETURN ScriptedDriver::answer(const std::string& function, SQLHANDLE handle) {
    ++calls[function];
    if (handle != nullptr && dead_.contains(handle)) dead_handle_uses.push_back(function);
    // Codes are queued by function name and used up in order. With returns["SQLConnect"] =
    // {SQL_ERROR}, the first connect fails and the second finds an empty queue and succeeds.
    auto& queued = returns[function];
    if (queued.empty()) return SQL_SUCCESS;
    const SQLRETURN code = queued.front();
    queued.erase(queued.begin());
    return code;
}

SQLHANDLE ScriptedDriver::allocate() {
    // Stands for a call that may report success and still deliver no handle: the return code is
    // chosen separately by answer().
    if (allocation_leaves_null) return nullptr;
    // The handle is a number dressed as a pointer. It serves for comparing and for lookups among
    // the dead handles, and must not be dereferenced.
    return reinterpret_cast<SQLHANDLE>(next_handle_++);
}

void ScriptedDriver::free(SQLHANDLE handle) { dead_.insert(handle); }

SQLRETURN ScriptedDriver::sqlallocenv(SQLHENV* env) {
    *env = allocate();
    return answer("SQLAllocEnv", nullptr);
}

SQLRETURN ScriptedDriver::sqlfreeenv(SQLHENV env) {
    // The answer comes before the free; the other way round, the call that frees the handle would
    // be logged as a use of a dead one. The other freeing calls keep the same order.
    const SQLRETURN code = answer("SQLFreeEnv", env);
    free(env);
    return code;
}

SQLRETURN ScriptedDriver::sqlallocconnect(SQLHENV env, SQLHDBC* dbc) {
    const SQLRETURN code = answer("SQLAllocConnect", env);
    *dbc = allocate();
    return code;
}

SQLRETURN ScriptedDriver::sqlfreeconnect(SQLHDBC dbc) {
    const SQLRETURN code = answer("SQLFreeConnect", dbc);
    free(dbc);
    return code;
}

SQLRETURN ScriptedDriver::sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) {
    const SQLRETURN code = answer("SQLAllocStmt", dbc);
    *stmt = allocate();
    return code;
}

SQLRETURN ScriptedDriver::sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) {
    // Drops are counted and scripted under a name of their own, apart from closing and unbinding.
    // A test that queues a code for "SQLFreeStmt" does not affect them.
    const SQLRETURN code = answer(option == SQL_DROP ? "SQLFreeStmt(DROP)" : "SQLFreeStmt", stmt);
    if (option == SQL_DROP) free(stmt);
    // Cells bound before are no longer written.
    if (option == SQL_DROP || option == SQL_UNBIND) bindings_.clear();
    return code;
}

SQLRETURN ScriptedDriver::sqlconnect(SQLHDBC dbc, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*,
                                     SQLSMALLINT) {
    return answer("SQLConnect", dbc);
}

SQLRETURN ScriptedDriver::sqldriverconnect(SQLHDBC dbc, SQLHWND window, SQLCHAR* in, SQLSMALLINT in_len,
                                           SQLCHAR* out, SQLSMALLINT out_max, SQLSMALLINT* out_len, SQLUSMALLINT) {
    windows.push_back(window);
    // The request is handed back as the completed connection string. It is taken by length, so
    // in_len must be a real count and not SQL_NTS.
    const std::string completed(reinterpret_cast<const char*>(in), static_cast<std::size_t>(in_len));
    // Room is kept for the closing 0, while the reported length is that of the full text, so a
    // caller can notice a cut. With out_max 5, "DSN=t;" arrives as "DSN=" with length 6.
    const std::size_t kept = std::min<std::size_t>(completed.size(), static_cast<std::size_t>(out_max - 1));
    std::memcpy(out, completed.data(), kept);
    out[kept] = 0;
    *out_len = static_cast<SQLSMALLINT>(completed.size());
    return answer("SQLDriverConnect", dbc);
}

SQLRETURN ScriptedDriver::sqldisconnect(SQLHDBC dbc) { return answer("SQLDisconnect", dbc); }

SQLRETURN ScriptedDriver::sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                                     SQLSMALLINT* value_len) {
    // Texts are looked up before numbers. A type found in neither map leaves the caller's value
    // and length as they were, and the return code still comes from the queue.
    if (const auto text = string_info.find(type); text != string_info.end()) {
        const std::size_t kept = std::min<std::size_t>(text->second.size(), static_cast<std::size_t>(value_max - 1));
        std::memcpy(value, text->second.data(), kept);
        static_cast<char*>(value)[kept] = 0;
        *value_len = static_cast<SQLSMALLINT>(text->second.size());
    } else if (const auto number = integer_info.find(type); number != integer_info.end()) {
        // A number is copied at its full stored width, so the caller's buffer must have room for
        // that many bytes.
        std::memcpy(value, &number->second, sizeof number->second);
        *value_len = sizeof number->second;
    }
    return answer("SQLGetInfo", dbc);
}

SQLRETURN ScriptedDriver::sqlgetfunctions(SQLHDBC dbc, SQLUSMALLINT function, SQLUSMALLINT* supported) {
    *supported = missing_functions.contains(function) ? SQL_FALSE : SQL_TRUE;
    return answer("SQLGetFunctions", dbc);
}

SQLRETURN ScriptedDriver::sqlsetconnectoption(SQLHDBC dbc, SQLUSMALLINT, SQLULEN) {
    return answer("SQLSetConnectOption", dbc);
}

SQLRETURN ScriptedDriver::sqlgetconnectoption(SQLHDBC dbc, SQLUSMALLINT, SQLPOINTER value) {
    *static_cast<SQLULEN*>(value) = 1;
    return answer("SQLGetConnectOption", dbc);
}

SQLRETURN ScriptedDriver::sqltransact(SQLHENV env, SQLHDBC dbc, SQLUSMALLINT) {
    // With no connection given, the transaction call concerns the environment, and that is then
    // the handle looked up among the dead ones.
    return answer("SQLTransact", dbc ? dbc : env);
}

SQLRETURN ScriptedDriver::sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) {
    // Recorded before the code is chosen, so a statement scripted to fail is listed here too.
    executed.emplace_back(reinterpret_cast<const char*>(text), static_cast<std::size_t>(text_len));
    return answer("SQLExecDirect", stmt);
}

SQLRETURN ScriptedDriver::sqlnumresultcols(SQLHSTMT stmt, SQLSMALLINT* columns) {
    *columns = result_columns;
    return answer("SQLNumResultCols", stmt);
}

SQLRETURN ScriptedDriver::sqlrowcount(SQLHSTMT stmt, SQLLEN* rows) {
    *rows = row_count;
    return answer("SQLRowCount", stmt);
}

SQLRETURN ScriptedDriver::sqlcancel(SQLHSTMT stmt) { return answer("SQLCancel", stmt); }

SQLRETURN ScriptedDriver::sqlerror(SQLHENV, SQLHDBC, SQLHSTMT, SQLCHAR* state, SQLINTEGER* native,
                                   SQLCHAR* message, SQLSMALLINT message_max, SQLSMALLINT* message_len) {
    // Counted here because this method does not go through answer(): its code comes from
    // sqlerror_return, and its handles are not looked up.
    ++calls["SQLError"];
    if (sqlerror_return != SQL_SUCCESS) return sqlerror_return;
    // Each call hands out one record, and this code tells a caller that reads in a loop that there
    // are no more.
    if (records.empty()) return SQL_NO_DATA_FOUND;
    // Copied, since the erase on the next line destroys the element at the front.
    const Record record = records.front();
    records.erase(records.begin());
    // Six bytes are the five characters of an SQLSTATE and the closing 0, so a scripted state must
    // have five characters.
    std::memcpy(state, record.state.c_str(), 6);
    *native = record.native;
    const std::size_t kept = std::min<std::size_t>(record.message.size(), static_cast<std::size_t>(message_max - 1));
    std::memcpy(message, record.message.data(), kept);
    message[kept] = 0;
    *message_len = static_cast<SQLSMALLINT>(record.message.size());
    return SQL_SUCCESS;
}

void ScriptedDriverTest::SetUp() {
    driver.reset();
    // The driver is installed before the default session is asked for, so that ODBC calls made for
    // the session land here. Setting the return code keeps one left by an earlier test from
    // showing up in this one.
    TARN_SERVER::api().use(driver);
    TARN_SERVER::api().set_retcode(SQL_SUCCESS);
    SESSION::default_session();
}

void ScriptedDriverTest::TearDown() { driver.reset(); }

SQLRETURN ScriptedDriver::sqlbrowseconnect(SQLHDBC dbc, SQLCHAR*, SQLSMALLINT, SQLCHAR* out, SQLSMALLINT,
                                           SQLSMALLINT* out_len) {
    // There is no scripted text for this call: the caller gets an empty string of length 0 and
    // needs room for at least its closing 0.
    out[0] = 0;
    *out_len = 0;
    return answer("SQLBrowseConnect", dbc);
}

SQLRETURN ScriptedDriver::sqldrivers(SQLHENV env, SQLUSMALLINT, SQLCHAR* description, SQLSMALLINT,
                                     SQLSMALLINT* description_len, SQLCHAR* attributes, SQLSMALLINT,
                                     SQLSMALLINT* attributes_len) {
    description[0] = 0;
    attributes[0] = 0;
    *description_len = 0;
    *attributes_len = 0;
    return answer("SQLDrivers", env);
}

SQLRETURN ScriptedDriver::sqlnativesql(SQLHDBC dbc, SQLCHAR*, SQLINTEGER, SQLCHAR* out, SQLINTEGER,
                                       SQLINTEGER* out_len) {
    out[0] = 0;
    *out_len = 0;
    return answer("SQLNativeSql", dbc);
}
