/*
 * Runs the built sqlbatch program against SQLite data sources in a sandbox folder and compares its
 * output, its error text and its exit code. Scripts are written to the folder first, then the
 * program runs there, and the sqlite3 shell reads the data file afterwards, so the effect is
 * checked without relying on the program itself. Some runs use a user without privileges, because
 * file permissions do not hold back root. The two table tests that need a new database for each
 * case build their own sandbox inside the loop.
 */
#include <gtest/gtest.h>

#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/plain_user.h"
#include "testing/program_run.h"
#include "testing/tree_paths.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Words = std::vector<std::string>;

// Must equal the text of SCRIPT::print_help() byte for byte, so a change there has to be made here
// too.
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

// What sqlbatch tells on standard error of script_with_failures: each failed statement with the
// line it starts on, and the text left after the last separator.
const std::string failures_told =
    "sqlbatch: s.sql:3: statement failed:  bogus\n[TARN] ODBC ERROR: S1000\n[SQLite]near \"bogus\": syntax error (1)\n"
    "sqlbatch: s.sql:5: statement failed: \n[TARN] ODBC ERROR: S1090\n"
    "[unixODBC][Driver Manager]Invalid string or buffer length\n"
    "sqlbatch: s.sql:6: text after the last separator ';' does not run\n";

// The test framework builds a new fixture object for each test, so each one starts with its own
// sandbox and no tables left by another.
class Sqlbatch : public ::testing::Test {
protected:
    // Runs the program in the sandbox folder, as a user's shell starts it.
    ProgramRun run(const Words& arguments) {
        // The sandbox folder is the working directory, so names such as s.sql and *.sql on the
        // command line refer to files in it.
        return run_program(qn::testing::build_path(SQLBATCH), arguments, sandbox.folder.path(""));
    }
    // The same as a user without privileges; the sandbox folder is opened to every user.
    ProgramRun run_as_plain_user(const Words& arguments) {
        ::chmod(sandbox.folder.path("").c_str(), 0777);
        // Both the program and the arguments must be taken from the returned words, since together
        // they form the command that changes the user. The folder has to be writable as well as
        // the data file, because SQLite creates its journal beside it.
        const ProgramWords words = as_plain_user(qn::testing::build_path(SQLBATCH), arguments);
        return run_program(words.program, words.arguments, sandbox.folder.path(""));
    }

    // The rows of a query, by the sqlite3 shell.
    std::string query(const std::string& file, const std::string& sql) {
        // The SQL stands between single quotes for the shell, so it must not contain one itself.
        // The shell tool creates a missing data file, which lets tests use this function to
        // prepare t.db as well as to read it.
        const std::string command =
            "sqlite3 '" + sandbox.folder.path(file) + "' '" + sql + "' >'" + sandbox.folder.path("q.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return sandbox.folder.read("q.txt");
    }

    OdbcSandbox sandbox;
};

TEST_F(Sqlbatch, EchoesEveryStatementAndItsOutcome) {
    sandbox.folder.write("s.sql", script_with_failures);
    const ProgramRun result = run({"-DSN:t", "-Script:s.sql", "-Echo"});
    EXPECT_EQ(result.output,
              "Connecting to ODBC ...\n"
              "Connected to DSN=t;UID=;\n"
              "create table t (a int)\nOK\n"
              "insert into t values (1)\nOK\n"
              " bogus\nERROR\n[TARN] ODBC ERROR: S1000\n[SQLite]near \"bogus\": syntax error (1)\n\n"
              "select a from t\nOK\n"
              "insert into t values (2)\nOK\n"
              "\nERROR\n[TARN] ODBC ERROR: S1090\n[unixODBC][Driver Manager]Invalid string or buffer length\n\n"
              "\nDisconnected.\nPress any key to exit ...\n");
    // The failures are told on standard error even though the echo has shown them already, so both
    // streams carry them.
    EXPECT_EQ(result.errors, failures_told);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(query("t.db", "select count(*) from t"), "2\n");
}

// The statements after a failed one still run; the failures go to standard error and the status.
TEST_F(Sqlbatch, WithoutEchoTellsOnlyTheFailuresAndWaitsForNothing) {
    sandbox.folder.write("s.sql", script_with_failures);
    const ProgramRun result = run({"-DSN:t", "-Script:s.sql"});
    // Without the echo not even the connection lines or the request for a key are printed.
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, failures_told);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(query("t.db", "select count(*) from t"), "2\n");
}

TEST_F(Sqlbatch, AScriptWhoseStatementsAllRunEndsWithStatusZero) {
    sandbox.folder.write("s.sql", "create table t (a int);\ninsert into t values (1);\n");
    const ProgramRun result = run({"-DSN:t", "-Script:s.sql"});
    // Joining the two streams checks in one step that both are empty.
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_EQ(result.exit_code, 0);
}

TEST_F(Sqlbatch, BadCommandLinesShowOnlyTheUsage) {
    sandbox.folder.write("s.sql", "create table t (a int);\n");
    // Each line is refused for another reason: no arguments, a request for help beside a valid
    // source, no source, a separator of two characters, two different sources, an unknown switch
    // and a refused separator.
    const Words cases[] = {{},
                           {"-dsn:t", "-help"},
                           {"-Script:s.sql"},
                           {"-DSN:t", "-Sep:GO"},
                           {"-DSN:t", "-DSN:u"},
                           {"-DSN:t", "-q"},
                           {"-DSN:t", "-Sep:;", "-Script:s.sql"}};
    for (const Words& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.output, usage);
        EXPECT_EQ(result.errors, "");
        // The status is 0 because the usage is printed before anything could set the failure flag.
        EXPECT_EQ(result.exit_code, 0);
    }
    // The two ini files belong to the sandbox. No t.db has appeared, so s.sql was not run in the
    // cases that name it.
    EXPECT_EQ(sandbox.folder.entries(), (std::vector<std::string>{"odbc.ini", "odbcinst.ini", "s.sql"}));
}

TEST_F(Sqlbatch, UnknownDataSourceEndsWithTheFailureText) {
    const ProgramRun result = run({"-DSN:nosuchdsn", "-Echo"});
    // The connection failure is thrown from the SCRIPT constructor and caught in main, so the
    // output ends after the first echoed line.
    EXPECT_EQ(result.output, "Connecting to ODBC ...\n");
    // The driver's text ends with its own line break, and main adds no second one.
    EXPECT_EQ(result.errors,
              "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n"
              "[unixODBC][Driver Manager]Data source name not found and no default driver specified\n");
    EXPECT_EQ(result.exit_code, 1);
}

TEST_F(Sqlbatch, ShowsTheUserButNeverThePassword) {
    const ProgramRun result = run({"-DSN:t", "-UID:me", "-PWD:secret", "-Echo"});
    EXPECT_EQ(result.output,
              "Connecting to ODBC ...\nConnected to DSN=t;UID=me;\n\nDisconnected.\nPress any key to exit ...\n");
    // Repeats the point of the test on its own, so it still holds if the expected text above is
    // changed.
    EXPECT_EQ(result.output.find("secret"), std::string::npos);
    // No script is named, so the program just connects and disconnects, which counts as success.
    EXPECT_EQ(result.exit_code, 0);
}

TEST_F(Sqlbatch, RunsEveryNamedScriptInOrderAndSkipsMissingOnes) {
    // The table is created in the first file and filled in the others, so running them in another
    // order would make an insert fail and change the status.
    sandbox.folder.write("a.sql", "create table t (a int);\n");
    sandbox.folder.write("b.sql", "insert into t values (1);\n");
    sandbox.folder.write("c.sql", "insert into t values (2);\n");
    const ProgramRun result = run({"-DSN:t", "-Script:a.sql,missing.sql,b.sql", "-Script:c.sql"});
    EXPECT_EQ(result.exit_code, 0);
    // The missing file leaves no trace in either stream, and b.sql after it still runs.
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_EQ(query("t.db", "select a from t order by a"), "1\n2\n");
}

TEST_F(Sqlbatch, SeparatorComesFromTheCommandLine) {
    // With # as the separator the semicolon is ordinary text, so the value x;y must reach the
    // table in one piece.
    sandbox.folder.write("s.sql", "create table t (a text)#\ninsert into t values ('x;y')#\n");
    const ProgramRun result = run({"-DSN:t", "-Sep:#", "-Script:s.sql", "-Echo"});
    EXPECT_NE(result.output.find("insert into t values ('x;y')\nOK\n"), std::string::npos) << result.output;
    EXPECT_EQ(query("t.db", "select a from t"), "x;y\n");
}

TEST_F(Sqlbatch, ScriptWithWildcardsRunsEveryMatchingFile) {
    // The second file needs the table of the first, so the test passes only if the matches run in
    // the order of their names.
    sandbox.folder.write("1.sql", "create table t (a int);\n");
    sandbox.folder.write("2.sql", "insert into t values (5);\n");
    const ProgramRun result = run({"-DSN:t", "-Script:*.sql"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(query("t.db", "select a from t"), "5\n");
}

// Text no separator ends is not run, as before, but told with the line it starts on; the
// scripts after it still run.
TEST(SqlbatchText, TellsTextThatDoesNotRun) {
    const struct {
        const char* label;
        std::string script;
        std::string told;
    } cases[] = {
        {"no separator at all", "\ncreate table u (a int)\ninsert into u values (1)\n",
         "sqlbatch: s.sql:2: the separator ';' does not occur in the script, so none of it runs\n"},
        {"text after the last separator", "create table u (a int);\n\ninsert into u\nvalues (1)\n",
         "sqlbatch: s.sql:3: text after the last separator ';' does not run\n"},
        {"on the line of the last separator", "create table u (a int); insert into u values (1)\n",
         "sqlbatch: s.sql:1: text after the last separator ';' does not run\n"},
        {"blanks after the last separator", "create table u (a int);  \n\t\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Three of the scripts create the table u, so with one shared database the later ones
        // would fail on a table that exists already.
        OdbcSandbox own;
        own.folder.write("s.sql", c.script);
        own.folder.write("z.sql", "create table z (a int);\n");
        const ProgramRun result = run_program(qn::testing::build_path(SQLBATCH),
                                              {"-DSN:t", "-Script:s.sql,z.sql", "-Echo"}, own.folder.path(""));
        EXPECT_EQ(result.errors, c.told);
        // Text that does not run is told but does not set the failure flag, so the status stays 0.
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_NE(result.output.find("create table z (a int)\nOK\n"), std::string::npos) << result.output;
    }
}

TEST_F(Sqlbatch, AFolderAsScriptFailsAndTheOthersStillRun) {
    // A folder can be named like a script; the name exists, so it is not skipped the way a missing
    // file is.
    ASSERT_EQ(::mkdir(sandbox.folder.path("dir.sql").c_str(), 0755), 0);
    sandbox.folder.write("z.sql", "create table z (a int);\n");
    const ProgramRun result = run({"-DSN:t", "-Script:dir.sql,z.sql"});
    EXPECT_EQ(result.errors, "sqlbatch: cannot read dir.sql: Is a directory\n");
    EXPECT_EQ(result.exit_code, 1);
    // The table z shows that the failure ended only that script and not the loop over the names.
    EXPECT_EQ(query("t.db", "select name from sqlite_master"), "z\n");
}

TEST_F(Sqlbatch, AScriptTheUserMayNotReadFails) {
    // Mode 0200 lets the file be written but not read. The run needs a plain user because root
    // could read it all the same.
    sandbox.folder.write("s.sql", "create table t (a int);\n", 0200);
    // An empty file is a valid SQLite database. It is open to the plain user, so the script's mode
    // is the one thing that can stop the run.
    sandbox.folder.write("t.db", "", 0666);
    const ProgramRun result = run_as_plain_user({"-DSN:t", "-Script:s.sql"});
    EXPECT_EQ(result.errors, "sqlbatch: cannot open s.sql: Permission denied\n");
    EXPECT_EQ(result.exit_code, 1);
    // No table exists, so nothing of the unreadable script was sent.
    EXPECT_EQ(query("t.db", "select count(*) from sqlite_master"), "0\n");
}

// Every statement fails on a file the user may only read, and each failure is told.
TEST_F(Sqlbatch, StatementsOnAReadOnlyDataFileFail) {
    // Creates the data file with its table while it can still be written; the mode is changed
    // after that.
    query("t.db", "create table t (a int)");
    ::chmod(sandbox.folder.path("t.db").c_str(), 0444);
    sandbox.folder.write("s.sql", "insert into t values (1);\nselect a from t;\ndelete from t;\n");
    const ProgramRun result = run_as_plain_user({"-DSN:t", "-Script:s.sql"});
    EXPECT_EQ(result.errors,
              "sqlbatch: s.sql:1: statement failed: insert into t values (1)\n[TARN] ODBC ERROR: S1000\n"
              "[SQLite]attempt to write a readonly database (8)\n"
              "sqlbatch: s.sql:3: statement failed: delete from t\n[TARN] ODBC ERROR: S1000\n"
              "[SQLite]attempt to write a readonly database (8)\n");
    EXPECT_EQ(result.exit_code, 1);
}

// A database another process holds locked: each statement fails once the driver's wait is over.
TEST_F(Sqlbatch, StatementsOnALockedDatabaseFail) {
    // This source names the same data file as t but sets its own Timeout, which limits how long
    // each statement waits for the lock.
    sandbox.add_source("locked", "Driver=SQLite3\nDatabase=" + sandbox.folder.path("t.db") + "\nTimeout=200\n");
    query("t.db", "create table t (a int)");
    sqlite3* holder = nullptr;
    // Asserted, because without the open connection and its lock the statements would succeed and
    // the rest would mean nothing.
    ASSERT_EQ(sqlite3_open(sandbox.folder.path("t.db").c_str(), &holder), SQLITE_OK);
    // An exclusive lock keeps other connections from reading too, so the select fails here, while
    // on the read-only file it runs.
    ASSERT_EQ(sqlite3_exec(holder, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    sandbox.folder.write("s.sql", "insert into t values (1);\nselect a from t;\n");
    const ProgramRun result = run({"-DSN:locked", "-Script:s.sql"});
    // The connection stays open until the program has ended, since closing it gives up the lock.
    sqlite3_close(holder);
    EXPECT_EQ(result.errors,
              "sqlbatch: s.sql:1: statement failed: insert into t values (1)\n[TARN] ODBC ERROR: S1000\n"
              "[SQLite]database is locked (5)\n"
              "sqlbatch: s.sql:2: statement failed: select a from t\n[TARN] ODBC ERROR: S1000\n"
              "[SQLite]database is locked (5)\n");
    EXPECT_EQ(result.exit_code, 1);
}

// A NUL ends the text where the driver reads it, so such a statement is never sent: the rows the
// statement would delete as a part of it stay.
TEST_F(Sqlbatch, AStatementHoldingANulIsNotSent) {
    // The strings have double quotes because query() puts the SQL between single ones; SQLite
    // reads them as text when no column has that name.
    query("t.db", "create table t (a text); insert into t values (\"old\"), (\"new\")");
    // The s suffix makes a std::string of the full length; as a plain C string the script would
    // end at its first NUL.
    sandbox.folder.write("s.sql", "delete from t\0 where a = 'old';\n\0delete from t;\nselect 1;\n"s);
    const ProgramRun result = run({"-DSN:t", "-Script:s.sql", "-Echo"});
    // Cut off at the NUL, the first statement would be "delete from t" and empty the table, so
    // both rows being there shows that it was not sent.
    EXPECT_EQ(query("t.db", "select a from t order by a"), "new\nold\n");
    const std::string refused = "ERROR\n[TARN] not sent: the statement holds a NUL character at byte ";
    // Bytes count from 1: "delete from t" has 13, so the NUL after it is byte 14. In the second
    // statement it comes first and is byte 1.
    EXPECT_NE(result.output.find("delete from t\0 where a = 'old'\n"s + refused + "14, where the driver would end it\n"),
              std::string::npos);
    EXPECT_NE(result.output.find("\0delete from t\n"s + refused + "1, where the driver would end it\n"),
              std::string::npos);
    // The refused statements do not stop the script, so the select after them runs.
    EXPECT_NE(result.output.find("select 1\nOK\n"), std::string::npos);
    EXPECT_NE(result.errors.find("sqlbatch: s.sql:1: statement failed: "), std::string::npos);
    EXPECT_NE(result.errors.find("sqlbatch: s.sql:2: statement failed: "), std::string::npos);
    EXPECT_EQ(result.exit_code, 1);
}

// Unregistered, the default data source is the file data/quillon.db of the tree the program
// runs from; a file that cannot serve is told with its path and the reason.
TEST(SqlbatchDefaultSource, RunsOnTheTreesFileOrTellsWhyItCannot) {
    // An empty errors text marks the case that must succeed. The others have to fail while
    // connecting, before the script is read.
    const struct {
        const char* label;
        std::optional<mode_t> file;  // none: no file
        std::string errors;          // "T" stands for the tree's data folder; none when the script runs
    } cases[] = {
        {"a file the user may write", 0666, ""},
        {"no file", std::nullopt,
         "(2) DATABASE.connect: default data source \"quillon\": cannot open 'T/quillon.db': No such file or "
         "directory\n"},
        {"a read-only file", 0444,
         "(12) DATABASE.connect: default data source \"quillon\": 'T/quillon.db' is read-only for this user: "
         "Permission denied\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OdbcSandbox sandbox;
        ::chmod(sandbox.folder.path("").c_str(), 0777);
        // Opened to every user below for the same reason as the sandbox folder: SQLite writes its
        // journal next to the data file.
        const std::string data = sandbox.folder.path("tree/data");
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(sandbox.folder.path("tree/bin"));
        ::chmod(data.c_str(), 0777);
        const std::string program = sandbox.folder.path("tree/bin/sqlbatch");
        const std::filesystem::path staged = qn::testing::build_path(SQLBATCH);
        // The program is copied and run from the sandbox, so that the tree it belongs to, and with
        // it the data folder, is this one and not the build's.
        std::filesystem::copy_file(staged, program);
        // A build may link the program to libraries of the tree, which it finds beside its bin.
        std::filesystem::create_directory_symlink(staged.parent_path().parent_path() / "lib",
                                                  sandbox.folder.path("tree/lib"));
        // An empty file is enough, as SQLite takes it for a database without tables. It is given
        // the mode of the case, or left out when the case has none.
        if (c.file) sandbox.folder.write("tree/data/quillon.db", "", *c.file);
        sandbox.folder.write("s.sql", "create table t (a int);\n", 0644);
        // A plain user is needed because root could write to a file of mode 0444.
        const ProgramWords words = as_plain_user(program, {"-DSN:quillon", "-Script:s.sql", "-Echo"});
        const ProgramRun result = run_program(words.program, words.arguments, sandbox.folder.path(""));
        if (c.errors.empty()) {
            // The connection string holds the full path, which shows that the file of this tree
            // was opened and not another one.
            EXPECT_NE(result.output.find("Database=" + data + "/quillon.db;"), std::string::npos) << result.output;
            EXPECT_NE(result.output.find("create table t (a int)\nOK\n"), std::string::npos) << result.output;
            EXPECT_EQ(result.errors, "");
            EXPECT_EQ(result.exit_code, 0);
            continue;
        }
        std::string errors = c.errors;
        // Only the letter is replaced and the slash stays, so 'T/quillon.db' becomes the full
        // path. The search includes the slash because the word DATABASE, earlier in the text, has
        // a T of its own.
        errors.replace(errors.find("T/"), 1, data);
        EXPECT_EQ(result.output, "Connecting to ODBC ...\n");
        EXPECT_EQ(result.errors, errors);
        EXPECT_EQ(result.exit_code, 1);
    }
}

}  // namespace
