#include <gtest/gtest.h>

#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"
#include "testing/tree_paths.h"

#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class SqlbatchOnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
        sandbox.add_source("pg", pg->source_lines());
    }

    // Runs the program in the sandbox folder; standard output only.
    std::string run(const std::string& arguments, int& status) {
        const std::string command =
            "cd '" + sandbox.folder.path("") + "' && '" + qn::testing::build_path(SQLBATCH) + "' " + arguments + " </dev/null >out.txt 2>&1";
        const int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return sandbox.folder.read("out.txt");
    }

    OdbcSandbox sandbox;
    std::unique_ptr<PgDatabase> pg;
};

TEST_F(SqlbatchOnPostgres, StatementsAfterASelectStillRun) {
    sandbox.folder.write("s.sql",
                         "select 1;\ncreate table t1 (a int);\ninsert into t1 values (1);\nselect a from t1;\n"
                         "insert into t1 values (2);\nbogus;\n");
    int status = -1;
    EXPECT_EQ(run("-DSN:pg -Script:s.sql -Echo", status),
              "Connecting to ODBC ...\n"
              "Connected to DSN=pg;UID=;\n"
              "select 1\nOK\n"
              "create table t1 (a int)\nOK\n"
              "insert into t1 values (1)\nOK\n"
              "select a from t1\nOK\n"
              "insert into t1 values (2)\nOK\n"
              "bogus\nERROR\n[TARN] ODBC ERROR: 42601\nERROR: syntax error at or near \"bogus\";\n"
              "Error while executing the query\n\n"
              "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pg->query("select a from t1 order by a"), "1\n2\n");
}

}  // namespace
