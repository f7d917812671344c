/*
 * Wraps three driver manager calls so that a test can see how often rows and long values travel,
 * while the real calls still go through.
 */
#pragma once

#include "odbc/unix_odbc.h"

#include <map>
#include <string>
#include <vector>

// The driver manager, counting the calls that read rows and send long values.
class CountingDriverManager final : public UnixOdbc {
public:
    SQLRETURN sqlfetch(SQLHSTMT stmt) override {
        // Counted before the call is passed on, so a call that fails counts too.
        ++calls["SQLFetch"];
        return UnixOdbc::sqlfetch(stmt);
    }
    SQLRETURN sqlgetdata(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT c_type, SQLPOINTER value, SQLLEN value_max,
                         SQLLEN* length) override {
        ++calls["SQLGetData"];
        return UnixOdbc::sqlgetdata(stmt, column, c_type, value, value_max, length);
    }
    SQLRETURN sqlputdata(SQLHSTMT stmt, SQLPOINTER value, SQLLEN length) override {
        ++calls["SQLPutData"];
        // Lengths are kept as passed, in call order.
        put_lengths.push_back(length);
        return UnixOdbc::sqlputdata(stmt, value, length);
    }
    // Keyed by function name; a name has no entry until its first call.
    std::map<std::string, int> calls;
    std::vector<SQLLEN> put_lengths;
};
