/*
 * Runs the dbsnap program itself against PostgreSQL, each test on a database made for it, and
 * judges it from outside. Tables are prepared through pg, the scripted run picks menus, buttons
 * and files, and the outcome is read from the exit status, the boxes shown, the files left in the
 * sandbox folder and queries through pg. SetUp registers the database as the data source pg, which
 * each script names in DSN=pg before anything else.
 */
#include "dbsnap_run.h"

#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using ::testing::IsEmpty;

namespace {

// The staged dbsnap on a PostgreSQL database of its own, the data source "pg".
class DbsnapOnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
        sandbox.add_source("pg", pg->source_lines());
    }

    ScriptedRun run(const std::string& script) { return run_dbsnap(sandbox.folder.path(""), script); }

    OdbcSandbox sandbox;
    std::unique_ptr<PgDatabase> pg;
};

TEST_F(DbsnapOnPostgres, RunsAScriptAndShowsTheNewTableAndItsIndexes) {
    pg->query("create table t1 (a int, b int, c int); create index ix2 on t1(c desc, b asc);");
    // The select returns rows and the other two statements none: the report gives OK for both
    // kinds.
    sandbox.folder.write("w.sql", "select 1;\ncreate table w(a int);\ninsert into w values (1);\n");
    const ScriptedRun done = run("key Ctrl+O\nanswer_prompt \"DSN=pg\"\n"
                                "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                                "choose_file \"T/w.sql\"\nclick \"Execute\"\nclick \"Save\"\n"
                                "choose_file \"T/w.rpt\"\nclick \"Cancel\"\npick #100 \"w\"\npick #100 \"t1\"\n"
                                "pick #101 \"Indexes\"\npick_menu \"Database/Save\"\npick #101 \"t1\"\n"
                                "click \"Create Index\"\nclick \"Create Script\"\nchoose_file \"T/s.sql\"\n"
                                "click \"Cancel\"\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(corerun_reports(done), IsEmpty());
    EXPECT_EQ(sandbox.folder.read("w.rpt"),
              "select 1\r\nOK\r\ncreate table w(a int)\r\nOK\r\ninsert into w values (1)\r\nOK\r\n");
    // Asked of the server directly, so the row is known to be stored and not just reported as OK.
    EXPECT_EQ(pg->query("select a from w"), "1\n");
    // Only Create Index is clicked, so the script holds no table statement; c keeps the DESC it
    // was created with.
    EXPECT_EQ(sandbox.folder.read("s.sql"), "CREATE INDEX ix2 ON t1(c DESC,b ASC);\r\n");
}

// PostgreSQL's uuid columns have a type the library does not map; the box gives that reason
// under the program's caption, naming the table, the column and its SQL type, and the program
// goes on: another table shows its fields.
TEST_F(DbsnapOnPostgres, AColumnTypeTheLibraryRefusesIsShownWithItsReason) {
    // In u the refused column follows one that is mapped, so the message has to name id and not
    // just the table's first column.
    pg->query("create table u (a int, id uuid); create table v (b int);");
    const ScriptedRun done = run("key Ctrl+O\nanswer_prompt \"DSN=pg\"\npick #100 \"u\"\nanswer_box CANCEL\n"
                                "pick #100 \"v\"\npick_menu \"Database/Save\"\npick #101 \"v\"\n"
                                "click \"Create Table\"\nclick \"Create Script\"\nchoose_file \"T/s.sql\"\n"
                                "click \"Cancel\"\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "DUMP");
    // The box's line breaks stand in its text as a backslash and an n, hence the doubled
    // backslashes.
    EXPECT_EQ(done.boxes[0].text, "Exception (call)\\nDUMP.show_selected_table\\n(5) TYPES.sql2e_type: bad type: "
                                  "column \"id\" of table \"u\", SQL type -11\\n\\nTerminate application?");
    EXPECT_EQ(sandbox.folder.read("s.sql"), "CREATE TABLE v(b INTEGER NULL);\r\n");
}

// PostgreSQL keeps names of up to 63 bytes: the longest comes whole into the script.
TEST_F(DbsnapOnPostgres, TheLongestNamesAreReadWhole) {
    const std::string table(63, 't');
    const std::string column(63, 'c');
    // The second table has the first 62 characters of the long name. A name cut by one character
    // would match it, and the script would then hold column x instead of the 63 c's.
    pg->query("create table " + table + " (" + column + " integer); create table " + table.substr(0, 62) + " (x int);");
    const ScriptedRun done = run("key Ctrl+O\nanswer_prompt \"DSN=pg\"\npick #100 \"" + table + "\"\n"
                                "pick_menu \"Database/Save\"\npick #101 \"" + table + "\"\nclick \"Drop Table\"\n"
                                "click \"Create Table\"\nclick \"Create Script\"\nchoose_file \"T/s.sql\"\n"
                                "click \"Cancel\"\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_EQ(sandbox.folder.read("s.sql"),
              "DROP TABLE " + table + ";\r\nCREATE TABLE " + table + "(" + column + " INTEGER NULL);\r\n");
}

}  // namespace
