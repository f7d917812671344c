#include <gtest/gtest.h>

#include "tarn_testing/odbc_sandbox.h"
#include "testing/tree_paths.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

const std::string usage =
    "Usage: sqlbatch [Options]\n"
    "\n"
    "[Options]\n"
    "-DSN:[Name] Data Source name\n"
    "-UID:[Name] User name\n"
    "-PWD:[Name] User password\n"
    "-Script:[ScriptName],...,[ScriptName] Names of SQL scripts\n"
    "-Sep:[Separator] SQL script separator, default ';'\n"
    "-Echo Outputs results to standart output\n"
    "-Help Help\n";

const std::string script_with_failures =
    "create table t (a int);\ninsert into t\nvalues (1); bogus;\nselect a from t;\ninsert into t values (2);;\nselect 1\n";

class Sqlbatch : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out;
        std::string err;
    };

    // Runs the program in the sandbox folder with the given arguments and standard input.
    Run run(const std::string& arguments, const std::string& input = "/dev/null") {
        const std::string command = "cd '" + sandbox.folder.path("") + "' && '" + qn::testing::build_path(SQLBATCH) + "' " + arguments + " <" +
                                    input + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, sandbox.folder.read("out.txt"),
                sandbox.folder.read("err.txt")};
    }

    // The rows of a query, by the sqlite3 shell.
    std::string query(const std::string& file, const std::string& sql) {
        const std::string command =
            "sqlite3 '" + sandbox.folder.path(file) + "' '" + sql + "' >'" + sandbox.folder.path("q.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return sandbox.folder.read("q.txt");
    }

    OdbcSandbox sandbox;
};

TEST_F(Sqlbatch, EchoesEveryStatementAndItsOutcome) {
    sandbox.folder.write("s.sql", script_with_failures);
    const Run result = run("-DSN:t -Script:s.sql -Echo");
    EXPECT_EQ(result.out,
              "Connecting to ODBC ...\n"
              "Connected to DSN=t;UID=;\n"
              "create table t (a int)\nOK\n"
              "insert into t values (1)\nOK\n"
              " bogus\nERROR\n[TARN] ODBC ERROR: S1000\n[SQLite]near \"bogus\": syntax error (1)\n\n"
              "select a from t\nOK\n"
              "insert into t values (2)\nOK\n"
              "\nERROR\n[TARN] ODBC ERROR: S1090\n[unixODBC][Driver Manager]Invalid string or buffer length\n\n"
              "\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(query("t.db", "select count(*) from t"), "2\n");
}

TEST_F(Sqlbatch, WithoutEchoRunsSilentlyAndWaitsForNothing) {
    sandbox.folder.write("s.sql", script_with_failures);
    sandbox.folder.write("keys", "x");
    const Run result = run("-DSN:t -Script:s.sql", "keys");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(query("t.db", "select count(*) from t"), "2\n");
}

TEST_F(Sqlbatch, BadCommandLinesShowOnlyTheUsage) {
    sandbox.folder.write("s.sql", "create table t (a int);\n");
    for (const char* arguments : {"", "-dsn:t -help", "-Script:s.sql", "-DSN:t -Sep:GO", "-DSN:t -DSN:u", "-DSN:t -q",
                                  "-DSN:t '-Sep:;' -Script:s.sql"}) {
        const Run result = run(arguments);
        EXPECT_EQ(result.out, usage) << arguments;
        EXPECT_EQ(result.err, "") << arguments;
        EXPECT_EQ(result.status, 0) << arguments;
    }
    EXPECT_EQ(sandbox.folder.entries(), (std::vector<std::string>{"err.txt", "odbc.ini", "odbcinst.ini", "out.txt",
                                                                  "s.sql"}));
}

TEST_F(Sqlbatch, UnknownDataSourceEndsWithTheFailureText) {
    const Run result = run("-DSN:nosuchdsn -Echo");
    EXPECT_EQ(result.out, "Connecting to ODBC ...\n");
    EXPECT_EQ(result.err,
              "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n"
              "[unixODBC][Driver Manager]Data source name not found and no default driver specified\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(Sqlbatch, ShowsTheUserButNeverThePassword) {
    const Run result = run("-DSN:t -UID:me -PWD:secret -Echo");
    EXPECT_EQ(result.out,
              "Connecting to ODBC ...\nConnected to DSN=t;UID=me;\n\nDisconnected.\nPress any key to exit ...\n");
    EXPECT_EQ(result.out.find("secret"), std::string::npos);
    EXPECT_EQ(result.status, 0);
}

TEST_F(Sqlbatch, RunsEveryNamedScriptInOrderAndSkipsMissingOnes) {
    sandbox.folder.write("a.sql", "create table t (a int);\n");
    sandbox.folder.write("b.sql", "insert into t values (1);\n");
    sandbox.folder.write("c.sql", "insert into t values (2);\n");
    const Run result = run("-DSN:t -Script:a.sql,missing.sql,b.sql -Script:c.sql");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(query("t.db", "select a from t order by a"), "1\n2\n");
}

TEST_F(Sqlbatch, SeparatorComesFromTheCommandLine) {
    sandbox.folder.write("s.sql", "create table t (a text)#\ninsert into t values ('x;y')#\n");
    const Run result = run("-DSN:t -Sep:# -Script:s.sql -Echo");
    EXPECT_NE(result.out.find("insert into t values ('x;y')\nOK\n"), std::string::npos) << result.out;
    EXPECT_EQ(query("t.db", "select a from t"), "x;y\n");
}

TEST_F(Sqlbatch, ScriptWithWildcardsRunsEveryMatchingFile) {
    sandbox.folder.write("1.sql", "create table t (a int);\n");
    sandbox.folder.write("2.sql", "insert into t values (5);\n");
    const Run result = run("-DSN:t '-Script:*.sql'");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(query("t.db", "select a from t"), "5\n");
}

}  // namespace
