#pragma once

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_server.h"
#include "odbc/unix_odbc.h"
#include "queries/query.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <map>
#include <string>

// The driver manager, counting the calls that read rows and send long values.
class CountingDriverManager final : public UnixOdbc {
public:
    SQLRETURN sqlfetch(SQLHSTMT stmt) override {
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
        put_lengths.push_back(length);
        return UnixOdbc::sqlputdata(stmt, value, length);
    }
    std::map<std::string, int> calls;
    std::vector<SQLLEN> put_lengths;
};

// A SQLite database file of its own per test, reached without a data source.
class SqliteSession : public SandboxSuite {
protected:
    void SetUp() override {
        std::filesystem::remove(sandbox().folder.path("x.db"));
        TARN_SERVER::api().use(counting);
        db.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    }
    // The cursor library refuses SQLGetData on forward-only cursors, so long values are read
    // with the driver's own cursors.
    void connect_without_cursor_library() {
        db.close();
        db.make();
        db.options().from_integer(SQL_ODBC_CURSORS, SQL_CUR_USE_DRIVER);
        db.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    }
    void TearDown() override {
        db.close();
        TARN_SERVER::api().use(plain);
    }
    std::string file() const { return sandbox().folder.path("x.db"); }
    void run(const std::string& text) {
        QUERY query;
        query.send(db, text);
    }
    // The answer of the sqlite3 shell to one statement.
    std::string shell(const std::string& statement) const;

    CountingDriverManager counting;
    // Outlives the tests, since the session frees its environment through it at exit.
    static inline UnixOdbc plain;
    DATABASE db;

private:
};
