#pragma once

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_server.h"
#include "odbc/unix_odbc.h"
#include "counting_driver_manager.h"
#include "driver_scenarios.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <string>

// A SQLite database file of its own per test, reached without a data source.
class SqliteSession : public SandboxSuite {
protected:
    void SetUp() override {
        std::filesystem::remove(sandbox().folder.path("x.db"));
        TARN_SERVER::api().use(counting);
        db.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    }
    void TearDown() override {
        db.close();
        TARN_SERVER::api().use(plain);
    }
    std::string file() const { return sandbox().folder.path("x.db"); }
    void run(const std::string& text) { run_statement(db, text); }
    // The answer of the sqlite3 shell to one statement.
    std::string shell(const std::string& statement) const;

    CountingDriverManager counting;
    // Outlives the tests, since the session frees its environment through it at exit.
    static inline UnixOdbc plain;
    DATABASE db;

private:
};
