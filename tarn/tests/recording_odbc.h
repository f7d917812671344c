/*
 * Wraps UnixOdbc so that tests can see calls made on dead handles. Overrides that are given a
 * connection or statement look it up in a set of freed handles first and then pass the call on
 * regardless, so the program behaves as it would without the recorder. Successful allocations and
 * frees keep that set up to date.
 */
#pragma once

#include "odbc/unix_odbc.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The driver manager, recording every use of a handle it already freed: a dropped statement, a
// freed connection, and the statements SQLDisconnect freed with their connection. It also counts
// the information requests.
class RecordingOdbc final : public UnixOdbc {
public:
    // Holds the name of the ODBC function, once for each call with a dead handle, in the order of
    // the calls.
    std::vector<std::string> dead_handle_uses;
    int info_calls = 0;

    SQLRETURN sqlallocstmt(SQLHDBC dbc, SQLHSTMT* stmt) override {
        check("SQLAllocStmt", dbc);
        const SQLRETURN code = UnixOdbc::sqlallocstmt(dbc, stmt);
        if (SQL_SUCCEEDED(code)) {
            // The driver manager may hand out an address again after a free. Without this, the new
            // statement would be reported as a dead one.
            dead_.erase(*stmt);
            connection_of_[*stmt] = dbc;
        }
        return code;
    }
    SQLRETURN sqlallocconnect(SQLHENV env, SQLHDBC* dbc) override {
        const SQLRETURN code = UnixOdbc::sqlallocconnect(env, dbc);
        if (SQL_SUCCEEDED(code)) dead_.erase(*dbc);
        return code;
    }
    SQLRETURN sqlfreestmt(SQLHSTMT stmt, SQLUSMALLINT option) override {
        check("SQLFreeStmt", stmt);
        const SQLRETURN code = UnixOdbc::sqlfreestmt(stmt, option);
        // Only SQL_DROP ends the handle; options such as SQL_CLOSE leave it usable. A failed drop
        // leaves it alive too.
        if (option == SQL_DROP && SQL_SUCCEEDED(code)) free(stmt);
        return code;
    }
    SQLRETURN sqldisconnect(SQLHDBC dbc) override {
        check("SQLDisconnect", dbc);
        const SQLRETURN code = UnixOdbc::sqldisconnect(dbc);
        if (SQL_SUCCEEDED(code)) {
            // The loop runs over a copy, because free() erases from connection_of_ and would
            // invalidate the iterator in use.
            for (const auto& [stmt, owner] : std::map(connection_of_)) {
                if (owner == dbc) free(stmt);
            }
        }
        return code;
    }
    SQLRETURN sqlfreeconnect(SQLHDBC dbc) override {
        check("SQLFreeConnect", dbc);
        const SQLRETURN code = UnixOdbc::sqlfreeconnect(dbc);
        if (SQL_SUCCEEDED(code)) dead_.insert(dbc);
        return code;
    }
    SQLRETURN sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                         SQLSMALLINT* value_len) override {
        ++info_calls;
        check("SQLGetInfo", dbc);
        return UnixOdbc::sqlgetinfo(dbc, type, value, value_max, value_len);
    }
    SQLRETURN sqlexecdirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER text_len) override {
        check("SQLExecDirect", stmt);
        return UnixOdbc::sqlexecdirect(stmt, text, text_len);
    }
    SQLRETURN sqlgettypeinfo(SQLHSTMT stmt, SQLSMALLINT type) override {
        check("SQLGetTypeInfo", stmt);
        return UnixOdbc::sqlgettypeinfo(stmt, type);
    }
    SQLRETURN sqlbindcol(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value, SQLLEN value_max,
                         SQLLEN* length) override {
        check("SQLBindCol", stmt);
        return UnixOdbc::sqlbindcol(stmt, column, c_type, value, value_max, length);
    }
    SQLRETURN sqlfetch(SQLHSTMT stmt) override {
        check("SQLFetch", stmt);
        return UnixOdbc::sqlfetch(stmt);
    }
    SQLRETURN sqlsetstmtoption(SQLHSTMT stmt, SQLUSMALLINT option, SQLULEN value) override {
        check("SQLSetStmtOption", stmt);
        return UnixOdbc::sqlsetstmtoption(stmt, option, value);
    }

private:
    void check(const char* function, SQLHANDLE handle) {
        // The lookup has to come before the forwarded call, which may itself free the handle.
        if (dead_.contains(handle)) dead_handle_uses.emplace_back(function);
    }
    void free(SQLHSTMT stmt) {
        dead_.insert(stmt);
        connection_of_.erase(stmt);
    }

    std::set<SQLHANDLE> dead_;
    // Maps each live statement to its connection, so that a disconnection can find the statements
    // that end with it.
    std::map<SQLHSTMT, SQLHDBC> connection_of_;
};
