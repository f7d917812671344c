/*
 * Runs the program against a real PostgreSQL database and checks both what it prints and what it
 * leaves in the tables. The fixture makes the database and registers it as the source "pg" in a
 * sandbox; a test then writes s.sql there, runs the program on it and reads the tables back
 * through its own connection helper.
 */
#include <gtest/gtest.h>

#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"
#include "testing/program_run.h"
#include "testing/tree_paths.h"

#include <memory>
#include <string>

namespace {

class SqlbatchOnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        // Made here and not with the fixture, so that the cluster check comes first.
        pg = std::make_unique<PgDatabase>();
        sandbox.add_source("pg", pg->source_lines());
    }

    // Runs the program in the sandbox folder, as a user's shell starts it.
    ProgramRun run(const std::vector<std::string>& arguments) {
        // The sandbox folder is the working folder, which lets a test name its script as plain
        // s.sql.
        return run_program(qn::testing::build_path(SQLBATCH), arguments, sandbox.folder.path(""));
    }

    OdbcSandbox sandbox;
    std::unique_ptr<PgDatabase> pg;
};

TEST_F(SqlbatchOnPostgres, StatementsAfterASelectStillRun) {
    sandbox.folder.write("s.sql",
                         "select 1;\ncreate table t1 (a int);\ninsert into t1 values (1);\nselect a from t1;\n"
                         "insert into t1 values (2);\nbogus;\n");
    const ProgramRun result = run({"-DSN:pg", "-Script:s.sql", "-Echo"});
    const std::string error = "[TARN] ODBC ERROR: 42601\nERROR: syntax error at or near \"bogus\";\n"
                              "Error while executing the query\n";
    EXPECT_EQ(result.output,
              "Connecting to ODBC ...\n"
              "Connected to DSN=pg;UID=;\n"
              "select 1\nOK\n"
              "create table t1 (a int)\nOK\n"
              "insert into t1 values (1)\nOK\n"
              "select a from t1\nOK\n"
              "insert into t1 values (2)\nOK\n"
              "bogus\nERROR\n" + error + "\n"
              "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_EQ(result.errors, "sqlbatch: s.sql:6: statement failed: bogus\n" + error);
    EXPECT_EQ(result.exit_code, 1);
    // The 2 comes from the insert after the select, and the error in the last statement does not
    // undo it.
    EXPECT_EQ(pg->query("select a from t1 order by a"), "1\n2\n");
}

// The PostgreSQL driver, too, ends a statement's text at a NUL, so it is never sent.
TEST_F(SqlbatchOnPostgres, AStatementHoldingANulIsNotSent) {
    using namespace std::string_literals;
    pg->query("create table t (a text); insert into t values ($$old$$), ($$new$$);");
    // The s suffix keeps the bytes after each NUL; as a plain literal the script would end at
    // "delete from t".
    sandbox.folder.write("s.sql", "delete from t\0 where a = 'old';\n\0delete from t;\n"s);
    const ProgramRun result = run({"-DSN:pg", "-Script:s.sql"});
    // Cut at its NUL, the first statement would delete both rows, not just "old".
    EXPECT_EQ(pg->query("select a from t order by a"), "new\nold\n");
    EXPECT_EQ(result.exit_code, 1);
}

}  // namespace
