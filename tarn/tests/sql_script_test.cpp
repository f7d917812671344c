/*
 * Drives SQL_SCRIPT against a scripted driver, which answers from lists the test fills in and
 * records the calls and statements it receives. Lines are added or loaded, execute() joins and
 * splits them into statements and sends each one, and the outcomes are read from exec_results(). A
 * statement the driver rejects is an entry in that report and does not stop the run, whereas
 * misuse of the handle or unreadable diagnostics throw. File loads and saves return false on
 * failure and keep the step and the error code for the caller to ask about.
 */
#include "failure_text.h"
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "sql/sql_script.h"
#include "testing/file_size_limit.h"
#include "testing/temp_folder.h"

#include <cerrno>
#include <filesystem>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The connection is a member here, so it is destroyed before the base part of the fixture, after
// the test's own scripts are gone.
class SqlScript : public ScriptedDriverTest {
protected:
    void SetUp() override {
        ScriptedDriverTest::SetUp();
        database.connect("t", "", "");
    }
    DATABASE database;
};

// Lines are joined by one blank, so "a;b;c" and "d;" give a, b and "c d". An empty line adds
// nothing, but a line of two blanks is kept: "x", "  ", "y;" puts 1 + 2 + 1 = 4 blanks between x
// and y. The separator splits even inside quotes, two in a row give an empty statement, and text
// after the last one is not sent.
TEST_F(SqlScript, SplitsLinesIntoStatementsAtTheSeparator) {
    const struct {
        Lines lines;
        char separator;
        Lines statements;
    } cases[] = {
        {{"select 1;", "select 2;"}, ';', {"select 1", "select 2"}},
        {{"create table t", "(a int);"}, ';', {"create table t (a int)"}},
        {{"a;b;c", "d;"}, ';', {"a", "b", "c d"}},
        {{"a;", "b"}, ';', {"a"}},
        {{"x", "", "y;"}, ';', {"x y"}},
        {{"x", "  ", "y;"}, ';', {"x    y"}},
        {{"select 'x;y';"}, ';', {"select 'x", "y'"}},
        {{"a;;"}, ';', {"a", ""}},
        {{" a ;"}, ';', {" a "}},
        {{"a;b#c#"}, '#', {"a;b", "c"}},
    };
    for (const auto& c : cases) {
        // The driver's record runs on through the whole test, so each row has to start with an
        // empty one.
        driver.executed.clear();
        SQL_SCRIPT script(database, c.separator);
        script.add_array(c.lines);
        script.execute();
        EXPECT_EQ(driver.executed, c.statements) << c.lines.front();
    }
}

// The three answers are used in order, one for each statement. SQL_SUCCESS_WITH_INFO is reported
// as plain OK. The report is a flat list in which a success takes two entries and an error three,
// the third being the diagnostic text, so this run gives 2 + 3 + 2 = 7.
TEST_F(SqlScript, ReportsEachStatementAndGoesOnAfterAFailure) {
    driver.returns["SQLExecDirect"] = {SQL_SUCCESS, SQL_ERROR, SQL_SUCCESS_WITH_INFO};
    driver.records = {{"S1000", "[SQLite]near \"bogus\": syntax error (1)", 1}};
    SQL_SCRIPT script(database, ';');
    script.add_array({"select 1;", "bogus;", "select 2;"});
    script.execute();
    ASSERT_TRUE(script.exec_results());
    EXPECT_EQ(*script.exec_results(),
              (Lines{"select 1", "OK", "bogus", "ERROR",
                     "[TARN] ODBC ERROR: S1000\n[SQLite]near \"bogus\": syntax error (1)\n", "select 2", "OK"}));
}

TEST_F(SqlScript, ClosesTheCursorAfterEachStatementAndDropsTheHandleAtTheEnd) {
    SQL_SCRIPT script(database, ';');
    script.add("select 1; select 2;");
    // Connecting in SetUp may already have made such calls, so the counts are compared with their
    // values just before the run.
    const int allocated = driver.calls["SQLAllocStmt"];
    const int closed = driver.calls["SQLFreeStmt"];
    script.execute();
    EXPECT_EQ(driver.calls["SQLAllocStmt"], allocated + 1);
    EXPECT_EQ(driver.calls["SQLFreeStmt"], closed + 2);
    EXPECT_EQ(driver.calls["SQLFreeStmt(DROP)"], 1);
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

// When the diagnostics of a failed statement cannot be read, there is nothing to report and
// execute() throws. The handle must be dropped on that way out too, or it would leak.
TEST_F(SqlScript, DropsTheHandleWhenDiagnosticsCannotBeRead) {
    driver.returns["SQLExecDirect"] = {SQL_ERROR};
    driver.sqlerror_return = SQL_INVALID_HANDLE;
    SQL_SCRIPT script(database, ';');
    script.add("bogus;");
    EXPECT_THROW(script.execute(), TarnFailure);
    EXPECT_EQ(driver.calls["SQLFreeStmt(DROP)"], 1);
}

// A script that tells what its report step sees of the run.
class WatchedScript : public SQL_SCRIPT {
public:
    using SQL_SCRIPT::SQL_SCRIPT;
    void after_exec_sql(const std::string& statement) override {
        // The note is taken before the base step runs, because that step throws when no handle is
        // allocated; this is how "select 0 without" gets into the list.
        seen.push_back(statement + (handler() && status() ? " with a handle" : " without"));
        SQL_SCRIPT::after_exec_sql(statement);
    }
    Lines seen;
};

// exec_sql and after_exec_sql work only between allocate_handler and deallocate_handler. A second
// allocation is refused, while a second deallocation does nothing, as the single drop shows. The
// report outlives the handle and can be read after it is gone.
TEST_F(SqlScript, StatementsSentStepByStepRunOnTheScriptsHandle) {
    WatchedScript script(database, ';');
    EXPECT_EQ(&script.database(), &database);
    EXPECT_EQ(script.handler(), nullptr);
    EXPECT_EQ(script.status(), nullptr);
    EXPECT_EQ(failure_of([&] { script.exec_sql("select 0"); }),
              "(12) SQL_SCRIPT.exec_sql: no statement handle is allocated");
    EXPECT_EQ(failure_of([&] { script.after_exec_sql("select 0"); }),
              "(12) SQL_SCRIPT.after_exec_sql: no statement handle is allocated");
    EXPECT_FALSE(script.exec_results());

    const int allocated = driver.calls["SQLAllocStmt"];
    script.allocate_handler();
    ASSERT_NE(script.handler(), nullptr);
    ASSERT_NE(script.status(), nullptr);
    // Kept to show that the refused second allocation leaves the first handle in place.
    const SQLHSTMT handle = script.handler();
    EXPECT_EQ(failure_of([&] { script.allocate_handler(); }),
              "(12) SQL_SCRIPT.allocate_handler: a statement handle is allocated");
    EXPECT_EQ(script.handler(), handle);
    driver.returns["SQLExecDirect"] = {SQL_SUCCESS, SQL_ERROR};
    driver.records = {{"S1000", "no such table", 1}};
    script.exec_sql("select 1");
    script.exec_sql("select x");
    script.deallocate_handler();
    script.deallocate_handler();
    EXPECT_EQ(driver.calls["SQLAllocStmt"], allocated + 1);
    EXPECT_EQ(driver.calls["SQLFreeStmt(DROP)"], 1);
    EXPECT_EQ(script.handler(), nullptr);
    EXPECT_EQ(script.status(), nullptr);
    EXPECT_EQ(*script.exec_results(),
              (Lines{"select 1", SQL_SCRIPT::ok_str(), "select x", SQL_SCRIPT::error_str(),
                     "[TARN] ODBC ERROR: S1000\nno such table\n"}));

    script.add("select 2;");
    script.execute();
    // "select 0" appears once although two calls were made with it: exec_sql refused before
    // reaching the report step, and only the direct call to after_exec_sql was noted.
    EXPECT_EQ(script.seen, (Lines{"select 0 without", "select 1 with a handle", "select x with a handle",
                                  "select 2 with a handle"}));
    // execute() starts a new report, so the entries of the statements sent by hand are gone.
    EXPECT_EQ(*script.exec_results(), (Lines{"select 2", "OK"}));
    EXPECT_EQ(script.status(), nullptr);
}

// add_array_with_sep puts the separator on the last line only, which makes c and d one statement.
// A script counts as valid as soon as it holds a line.
TEST_F(SqlScript, AddingKeepsLinesAndAppendsTheSeparator) {
    SQL_SCRIPT script(database, '#');
    EXPECT_FALSE(script.valid_script());
    script.add("a");
    script.add_with_sep("b");
    script.add_array_with_sep({"c", "d"});
    EXPECT_EQ(script.script(), (Lines{"a", "b#", "c", "d#"}));
    EXPECT_TRUE(script.valid_script());
    script.clear();
    EXPECT_FALSE(script.valid_script());
}

// Every LF gains a CR, even inside a line. One that already has a CR gets a second, so "x\r\ny"
// holds "\r\r\n" afterwards.
TEST(SqlScriptText, ArrayToStrEndsEachLineWithCrLfAndLeavesTheLinesAlone) {
    const struct {
        Lines lines;
        const char* text;
    } cases[] = {
        {{"A\nB"}, "A\r\nB\r\n"},
        {{"a", "b"}, "a\r\nb\r\n"},
        {{"x\r\ny"}, "x\r\r\ny\r\n"},
        {{""}, "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SQL_SCRIPT::array_to_str(c.lines), c.text);
        EXPECT_EQ(SQL_SCRIPT::array_to_str(c.lines), c.text) << "second call";
    }
    // No lines at all give no text, unlike a single empty line, which gives one line end.
    EXPECT_FALSE(SQL_SCRIPT::array_to_str({}));
}

// The CR before an LF is dropped and "c;" counts as a line without any line end. Loaded lines go
// behind those already in the script, so there are 1 + 3 = 4, and the failed load leaves them at
// 4.
TEST_F(SqlScript, LoadsLinesWithEitherLineEndAndALastLineWithout) {
    TempFolder folder;
    folder.write("s.sql", "a;\r\nb\nc;");
    SQL_SCRIPT script(database, ';');
    script.add("before");
    EXPECT_TRUE(script.load_from_file(folder.path("s.sql")));
    EXPECT_FALSE(script.load_failure());
    EXPECT_EQ(script.script(), (Lines{"before", "a;", "b", "c;"}));
    EXPECT_FALSE(script.load_from_file(folder.path("missing.sql")));
    EXPECT_EQ(script.script().size(), 4u);
}

// A file that cannot be read leaves the script as it was and says why.
TEST_F(SqlScript, AFailedLoadTellsItsStepAndReason) {
    TempFolder folder;
    // A directory can be opened for reading and fails only at the first read, which is how the
    // read step is reached.
    std::filesystem::create_directory(folder.path("folder"));
    const struct {
        const char* file;
        files::Step step;
        int error;
    } cases[] = {
        {"missing.sql", files::Step::open, ENOENT},
        {"folder", files::Step::read, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SQL_SCRIPT script(database, ';');
        script.add("before");
        EXPECT_FALSE(script.load_from_file(folder.path(c.file)));
        ASSERT_TRUE(script.load_failure());
        EXPECT_EQ(script.load_failure()->step(), c.step);
        EXPECT_EQ(script.load_failure()->code().value(), c.error);
        EXPECT_EQ(script.script(), Lines{"before"});
    }
}

// The drivers end a statement's text at a NUL, so a statement holding one would run in part.
TEST_F(SqlScript, AStatementHoldingANulIsReportedAndNeverSent) {
    using namespace std::string_literals;
    SQL_SCRIPT script(database, ';');
    // The s suffix keeps the text behind the NUL; a plain literal would be cut there when turned
    // into a string. Bytes count from one: "delete from t" has 13, so the NUL is byte 14.
    script.add_array({"delete from t\0 where a = 1;"s, "\0delete from t;"s, "select 1;"});
    driver.executed.clear();
    script.execute();
    EXPECT_EQ(driver.executed, Lines{"select 1"});
    ASSERT_TRUE(script.exec_results());
    EXPECT_EQ(*script.exec_results(),
              (Lines{"delete from t\0 where a = 1"s, "ERROR",
                     "[TARN] not sent: the statement holds a NUL character at byte 14, where the driver would end it\n",
                     "\0delete from t"s, "ERROR",
                     "[TARN] not sent: the statement holds a NUL character at byte 1, where the driver would end it\n",
                     "select 1", "OK"}));
}

// The answer is the line, counted from one, where the first non-blank text after the last
// separator stands. In "a;", "", "b", "c" the empty second line is passed over, giving 3. Blanks
// and tabs alone do not count as text left over.
TEST_F(SqlScript, KnowsWhereTextLeftAfterTheLastSeparatorBegins) {
    const struct {
        Lines lines;
        std::optional<int> line;
    } cases[] = {
        {{"a;", "b;"}, std::nullopt},
        {{"a;", "", "b", "c"}, 3},
        {{"a; b"}, 1},
        {{"", "a", "b"}, 2},
        {{"a;  ", "\t"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lines));
        SQL_SCRIPT script(database, ';');
        script.add_array(c.lines);
        script.execute();
        EXPECT_EQ(script.unsent_line(), c.line);
    }
}

// The second argument chooses between replacing (true) and appending (false). An empty script
// still saves and creates an empty file. The final listing shows that neither the failed nor the
// successful saves leave other files in the folder.
TEST_F(SqlScript, SavesScriptAndReportReplacingOrAppending) {
    TempFolder folder;
    folder.write("out.sql", "old\r\n");
    SQL_SCRIPT script(database, ';');
    script.add("x;");
    EXPECT_TRUE(script.save_to_file(folder.path("out.sql"), false));
    EXPECT_EQ(folder.read("out.sql"), "old\r\nx;\r\n");
    EXPECT_TRUE(script.save_to_file(folder.path("out.sql"), true));
    EXPECT_EQ(folder.read("out.sql"), "x;\r\n");
    script.execute();
    EXPECT_TRUE(script.save_results(folder.path("report.txt"), true));
    EXPECT_EQ(folder.read("report.txt"), "x\r\nOK\r\n");
    script.clear();
    EXPECT_TRUE(script.save_to_file(folder.path("empty.sql"), true));
    EXPECT_EQ(folder.read("empty.sql"), "");
    EXPECT_FALSE(script.save_to_file(folder.path("no/such/folder.sql"), true));
    EXPECT_FALSE(script.save_to_file(folder.path("no/such/folder.sql"), false));
    EXPECT_EQ(folder.entries(), (Lines{"empty.sql", "out.sql", "report.txt"}));
}

// A failed save keeps what was there and says which step failed and why; a save that succeeds
// afterwards forgets it.
TEST_F(SqlScript, AFailedSaveTellsItsStepAndReason) {
    const struct {
        const char* name;
        const char* file;
        bool overwrite;
        rlim_t limit;
        files::Step step;
        int error;
    } cases[] = {
        {"replacing in a missing folder", "no/such.sql", true, RLIM_INFINITY, files::Step::create, ENOENT},
        {"appending to a folder", "folder", false, RLIM_INFINITY, files::Step::open, EISDIR},
        {"replacing past the file size limit", "out.sql", true, 8, files::Step::write, EFBIG},
        {"appending past the file size limit", "out.sql", false, 8, files::Step::write, EFBIG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::create_directory(folder.path("folder"));
        folder.write("out.sql", "old\r\n");
        SQL_SCRIPT script(database, ';');
        script.add("a statement longer than the limit;");
        bool saved = true;
        {
            // The limit must end with this block, since the later save to out.sql writes more than
            // 8 bytes and has to succeed.
            const FileSizeLimit limit(c.limit);
            saved = script.save_to_file(folder.path(c.file), c.overwrite);
        }
        EXPECT_FALSE(saved);
        ASSERT_TRUE(script.save_failure());
        EXPECT_EQ(script.save_failure()->step(), c.step);
        EXPECT_EQ(script.save_failure()->code().value(), c.error);
        EXPECT_EQ(script.save_failure()->file(), folder.path(c.file));
        EXPECT_EQ(folder.read("out.sql"), "old\r\n");
        EXPECT_EQ(folder.entries(), (Lines{"folder", "out.sql"}));
        EXPECT_TRUE(script.save_to_file(folder.path("out.sql"), true));
        EXPECT_FALSE(script.save_failure());
    }
}

}  // namespace
