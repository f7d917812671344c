#pragma once

#include <gtest/gtest.h>

#include "counting_driver_manager.h"
#include "driver_scenarios.h"
#include "odbc/database.h"
#include "odbc/tarn_server.h"
#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"

#include <memory>
#include <string>

// A PostgreSQL database of its own per test on the cluster scripts/pg-server started.
class PgSession : public SandboxSuite {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
        TARN_SERVER::api().use(counting);
        db.driver_connect(nullptr, pg->driver_string(), SQL_DRIVER_NOPROMPT);
    }
    void TearDown() override {
        db.close();
        TARN_SERVER::api().use(plain);
    }
    void run(const std::string& text) { run_statement(db, text); }
    // The answer of the psql shell, without its last line end.
    std::string shell(const std::string& statement) const {
        std::string answer = pg->query(statement);
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }
    DriverUnderTest postgres() {
        return {db, counting, [this](const std::string& statement) { return shell(statement); },
                "select octet_length(g) from P"};
    }

    std::unique_ptr<PgDatabase> pg;
    CountingDriverManager counting;
    // Outlives the tests, since the session frees its environment through it at exit.
    static inline UnixOdbc plain;
    DATABASE db;
};
