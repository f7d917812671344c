#include "dbsnap_run.h"

#include "testing/file_size_limit.h"
#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

const char* const tables =
    "create table T(A integer not null, B varchar(10)); create unique index IX on T(A); "
    "create table T3(a int, b int, c int); create index IX3 on T3(a, b, c); create view V as select A from T;";
const char* const run_sql = "create table U (k integer);\ninsert into U values (1);\nbogus;\n";

// The staged dbsnap in a temporary folder T, on the SQLite data source "t" of T/t.db.
class Dbsnap : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("odbc.ini", "[t]\nDriver=SQLite3\nDatabase=" + folder.path("t.db") + "\n");
        folder.write("run.sql", run_sql);
        sqlite(tables);
        environment.set("ODBCINI", folder.path("odbc.ini").c_str());
        environment.set("WIN32_SNAPSHOT_DIR", folder.path("snap").c_str());
        std::filesystem::create_directory(folder.path("snap"));
    }

    ScriptedRun run(const std::string& script) { return run_dbsnap(folder.path(""), script); }

    // What the sqlite3 shell prints for the statements on T/t.db.
    std::string sqlite(const std::string& sql) {
        const std::string command =
            "sqlite3 '" + folder.path("t.db") + "' '" + sql + "' >'" + folder.path("q.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return folder.read("q.txt");
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(folder.path(name)); }

    TempFolder folder;
    ScopedEnvironment environment;
};

// The size of a form's window for its client size, with a menu bar or not.
SIZE window_size(int width, int height, bool menu) {
    RECT area{0, 0, width, height};
    AdjustWindowRect(&area, WS_CAPTION | WS_SYSMENU, menu ? TRUE : FALSE);
    return {area.right - area.left, area.bottom - area.top};
}

const char* const connect = "key Ctrl+O\nanswer_prompt \"DSN=t\"\n";

TEST_F(Dbsnap, BrowsesWritesASchemaScriptRunsAScriptAndSavesTheReport) {
    const ScriptedRun done = run(std::string(connect) +
                                "pick #100 \"T\"\nsnapshot fields\npick #101 \"Indexes\"\nsnapshot indexes\n"
                                "pick_menu \"Database/Save\"\npick #101 \"T\"\npick #103 \"Oracle\"\n"
                                "click \"Drop Table\"\nclick \"Create Table\"\nclick \"Drop Index\"\n"
                                "click \"Create Index\"\nclick \"Create Script\"\nchoose_file \"T/schema.sql\"\n"
                                "snapshot save\nclick \"Cancel\"\n"
                                "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                                "choose_file \"T/run.sql\"\nsnapshot execute\nclick \"Execute\"\nsnapshot results\n"
                                "click \"Save\"\nchoose_file \"T/run.rpt\"\nclick \"Cancel\"\npick #100 \"U\"\n"
                                "pick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.output, IsEmpty());
    EXPECT_THAT(corerun_reports(done), IsEmpty());
    EXPECT_EQ(folder.read("schema.sql"),
              "DROP INDEX IX;\r\nDROP TABLE T;\r\nCREATE TABLE T(A NUMBER (10) NOT NULL,B VARCHAR (10) NULL);\r\n"
              "CREATE UNIQUE INDEX IX ON T(A ASC);\r\n");
    EXPECT_EQ(folder.read("run.rpt"),
              "create table U (k integer)\r\nOK\r\ninsert into U values (1)\r\nOK\r\nbogus\r\nERROR\r\n"
              "[TARN] ODBC ERROR: S1000\r\n[SQLite]near \"bogus\": syntax error (1)\r\n\r\n");
    EXPECT_EQ(sqlite("select k from U"), "1\n");

    const struct {
        const char* name;
        SIZE size;
    } shots[] = {
        {"fields", window_size(638, 389, false)},  {"indexes", window_size(638, 389, false)},
        {"save", window_size(289, 276, false)},    {"execute", window_size(400, 285, false)},
        {"results", window_size(503, 287, false)},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        const Png png = read_png(folder.path(std::string("snap/") + shot.name + ".png"));
        EXPECT_EQ(png.width, shot.size.cx);
        EXPECT_EQ(png.height, shot.size.cy);
    }
}

TEST_F(Dbsnap, TheWindowsShowTheProgramsIcon) {
    const ScriptedRun done = run("snapshot main\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    // The icon file drawn at its own size over the caption's colour: the caption shows every
    // second pixel of it at the small size.
    const std::string path = qn::testing::source_path(DBSNAP_ICON);
    const auto icon = static_cast<HICON>(
        LoadImageW(nullptr, std::u16string(path.begin(), path.end()).c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    const HDC screen = GetDC(nullptr);
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP pixels = CreateCompatibleBitmap(screen, 32, 32);
    const HGDIOBJ old = SelectObject(drawn, pixels);
    const RECT all{0, 0, 32, 32};
    FillRect(drawn, &all, GetSysColorBrush(COLOR_ACTIVECAPTION));
    ASSERT_TRUE(DrawIcon(drawn, 0, 0, icon));

    const Png main = read_png(folder.path("snap/main.png"));
    RECT frame{0, 0, 0, 0};
    AdjustWindowRect(&frame, WS_CAPTION | WS_SYSMENU, FALSE);
    const int left = -frame.left + 2;
    const int top = -frame.left + (GetSystemMetrics(SM_CYCAPTION) - 16) / 2;
    int differing = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) differing += main.at(left + x, top + y) != GetPixel(drawn, 2 * x, 2 * y);
    }
    EXPECT_EQ(differing, 0);
    SelectObject(drawn, old);
    DeleteObject(pixels);
    DeleteDC(drawn);
    ReleaseDC(nullptr, screen);
    DestroyIcon(icon);
}

TEST_F(Dbsnap, WithoutAConnectionOnlyOpenAndExitCanBeUsed) {
    const struct {
        const char* before;
        const char* entry;
    } cases[] = {
        {"", "Database/Save"},
        {"key Ctrl+O\nanswer_prompt\n", "Database/Close"},
        {"key Ctrl+O\nanswer_prompt \"DSN=t\"\npick_menu \"Database/Close\"\n", "Service/Execute SQL Script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ScriptedRun done = run(std::string(c.before) + "pick_menu \"" + c.entry + "\"\n");
        const std::string last = std::string(c.entry).substr(std::string(c.entry).find('/') + 1);
        EXPECT_THAT(done.errors, Contains(HasSubstr("menu entry \"" + last + "\" is grayed")));
        EXPECT_THAT(done.boxes, IsEmpty());
    }
}

// The box tells what the driver manager said, state and message, under the program's caption.
TEST_F(Dbsnap, AFailedConnectionIsShownWithItsReasonAndTheAnswerDecides) {
    const struct {
        const char* answer;
        const char* after;
        int status;
    } cases[] = {
        {"CANCEL", "pick_menu \"Database/Close\"\n", 3},  // goes on, not connected: Close is grayed
        {"NO", "", 0},                                       // closes the main window
        {"YES", "", 255},                                    // ends the program at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const ScriptedRun done = run(std::string("key Ctrl+O\nanswer_prompt \"DSN=nosuch\"\nanswer_box ") + c.answer +
                                     "\n" + c.after);
        EXPECT_EQ(done.status, c.status);
        ASSERT_EQ(done.boxes.size(), 1u);
        EXPECT_EQ(done.boxes[0].caption, "DUMP");
        EXPECT_THAT(done.boxes[0].text,
                    StartsWith("Exception (call)\\nDUMP.open\\n(6) DATABASE.driver_connect: 'sql_driver_connect'  "
                               "[TARN] ODBC ERROR: IM002\\n"));
        EXPECT_THAT(done.boxes[0].text, HasSubstr("Data source name not found"));
        EXPECT_THAT(done.boxes[0].text, EndsWith("\\n\\nTerminate application?"));
        EXPECT_EQ(done.boxes[0].answer, c.answer);
    }
}

TEST_F(Dbsnap, CancelledDialogsWriteNothing) {
    const ScriptedRun done = run(std::string(connect) +
                                "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                                "choose_file \"T/run.sql\"\nclick \"Execute\"\nclick \"Save\"\nchoose_file\n"
                                "click \"Close\"\nclick \"Cancel\"\npick_menu \"Database/Save\"\npick #101 \"T\"\n"
                                "click \"Create Table\"\nclick \"Create Script\"\nchoose_file\nclick \"Cancel\"\n"
                                "pick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(HasSubstr("name: run;")))
        << "the report's proposal is the script's name without its extension";
    EXPECT_FALSE(exists("run")) << "a cancelled report dialog writes no report";
    EXPECT_EQ(folder.read("run.sql"), run_sql) << "a cancelled schema dialog keeps the script just run";
}

TEST_F(Dbsnap, SchemaScriptsFollowTheChoices) {
    const struct {
        const char* steps;
        const char* script;
    } cases[] = {
        {"", ""},
        {"pick #101 \"T3\"\npick #101 \"T\"\nclick \"Drop Table\"\nclick \"Create Table\"\n",
         "DROP TABLE T;\r\nCREATE TABLE T(A INTEGER NOT NULL,B VARCHAR (10) NULL);\r\n"
         "DROP TABLE T3;\r\nCREATE TABLE T3(a INTEGER NULL,b INTEGER NULL,c INTEGER NULL);\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        std::filesystem::remove(folder.path("schema.sql"));
        const ScriptedRun done = run(std::string(connect) + "pick_menu \"Database/Save\"\n" + c.steps +
                                    "click \"Create Script\"\nchoose_file \"T/schema.sql\"\nclick \"Cancel\"\n"
                                    "pick_menu \"File/Exit\"\n");
        EXPECT_EQ(done.status, 0);
        EXPECT_EQ(folder.read("schema.sql"), c.script);
    }
}

TEST_F(Dbsnap, ATableNameThatSplitsStatementsIsRefused) {
    sqlite("create table \"p;q\"(a int);");
    const ScriptedRun done = run(std::string(connect) + "pick_menu \"Database/Save\"\npick #101 \"p;q\"\n"
                                "click \"Create Table\"\nclick \"Create Script\"\nchoose_file \"T/schema.sql\"\n"
                                "answer_box CANCEL\nclick \"Cancel\"\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.errors, Contains(HasSubstr("(12) ")));
    EXPECT_EQ(done.boxes.size(), 1u);
    EXPECT_FALSE(exists("schema.sql"));
}

// The SQLite driver lists nothing, and reports nothing, for a file it cannot read: dbsnap shows
// the driver's reason and stays unconnected rather than show an empty database.
TEST_F(Dbsnap, AFileTheDriverCannotReadIsShownWithItsReason) {
    std::string damaged = folder.read("t.db");
    // The first page's header says it holds more cells than it has room for.
    damaged.replace(100, 6, "\x0d\x00\x00\x00\x09\x0f", 6);
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a damaged database", damaged, "[SQLite]database disk image is malformed (11)"},
        {"a file that is not a database", std::string(4096, 'x'), "[SQLite]file is not a database (26)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("t.db", c.bytes);
        const ScriptedRun done = run(std::string(connect) + "answer_box CANCEL\npick_menu \"Database/Close\"\n");
        ASSERT_EQ(done.boxes.size(), 1u);
        EXPECT_EQ(done.boxes[0].caption, "DUMP");
        EXPECT_EQ(done.boxes[0].text, "Exception (call)\\nDUMP.open\\n(6) QUERY.execute: 'sql_exec_direct'  "
                                      "[TARN] ODBC ERROR: S1000\\n" + std::string(c.reason) +
                                          "\\n\\nTerminate application?");
        EXPECT_THAT(done.errors, Contains(HasSubstr("menu entry \"Close\" is grayed"))) << "not connected";
    }
}

// A database another process holds locked: the driver waits a few seconds, then the box says
// so, and the program goes on.
TEST_F(Dbsnap, ALockedDatabaseIsShownAfterABoundedWait) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.path("t.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    const ScriptedRun locked = run(std::string(connect) + "answer_box CANCEL\npick_menu \"Database/Close\"\n");
    sqlite3_close(holder);
    ASSERT_EQ(locked.boxes.size(), 1u);
    EXPECT_EQ(locked.boxes[0].caption, "DUMP");
    EXPECT_THAT(locked.boxes[0].text, HasSubstr("[SQLite]database is locked (5)"));
    EXPECT_THAT(locked.errors, Contains(HasSubstr("menu entry \"Close\" is grayed"))) << "not connected";
}

// The driver would end a statement at its NUL and run the part before it, which deletes every
// row: such a statement is reported as failed and never sent.
TEST_F(Dbsnap, AScriptStatementHoldingANulIsNotSent) {
    using namespace std::string_literals;
    sqlite("create table N(a text); insert into N values (\"old\"), (\"new\");");
    folder.write("nul.sql", "delete from N\0 where a = 'old';\n\0delete from N;\nselect 1;\n"s);
    const ScriptedRun done = run(std::string(connect) +
                                "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                                "choose_file \"T/nul.sql\"\nclick \"Execute\"\nclick \"Save\"\n"
                                "choose_file \"T/nul.rpt\"\nclick \"Cancel\"\npick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_EQ(sqlite("select a from N order by a"), "new\nold\n");
    const std::string refused = "\r\nERROR\r\n[TARN] not sent: the statement holds a NUL character at byte ";
    EXPECT_EQ(folder.read("nul.rpt"), "delete from N\0 where a = 'old'"s + refused + "14, where the driver would end it" +
                                          "\r\n\r\n\0delete from N"s + refused + "1, where the driver would end it" +
                                          "\r\n\r\nselect 1\r\nOK\r\n");
}

// A script that exists and cannot be read is told in a box when it is opened; with nothing loaded,
// nothing can run.
TEST_F(Dbsnap, AScriptThatCannotBeReadIsToldAndNothingRuns) {
    std::filesystem::create_directory(folder.path("dir.sql"));
    const ScriptedRun done = run(std::string(connect) +
                                "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                                "choose_file \"T/dir.sql\"\nanswer_box OK\nclick \"Cancel\"\n"
                                "pick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);
    ASSERT_EQ(done.boxes.size(), 1u);
    EXPECT_EQ(done.boxes[0].caption, "dbsnap");
    EXPECT_EQ(done.boxes[0].text, "Cannot read file '" + folder.path("dir.sql") + "': Is a directory.");
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// Names longer than the 127 characters a catalog row binds are read whole: the script names the
// table picked, not the one whose name is its first 127 characters, with the fields it has.
TEST_F(Dbsnap, LongTableAndColumnNamesAreReadWhole) {
    const std::string table(300, 't');
    const std::string column(200, 'c');
    sqlite("create table " + table + "(" + column + " integer); create table " + table.substr(0, 127) + "(x int);");
    const ScriptedRun done = run(std::string(connect) + "pick_menu \"Database/Save\"\n" +
                                "pick #101 \"" + table + "\"\nclick \"Drop Table\"\nclick \"Create Table\"\n"
                                "click \"Create Script\"\nchoose_file \"T/schema.sql\"\nclick \"Cancel\"\n"
                                "pick_menu \"File/Exit\"\n");
    EXPECT_EQ(done.status, 0);
    EXPECT_THAT(done.boxes, IsEmpty());
    EXPECT_EQ(folder.read("schema.sql"),
              "DROP TABLE " + table + ";\r\nCREATE TABLE " + table + "(" + column + " INTEGER NULL);\r\n");
}

// A save that fails is told in a box naming the file, the step and the system's reason, keeps
// what was there, and ends dbsnap with status 1; the results form stays open for another try.
TEST_F(Dbsnap, AFailedSaveIsToldInABoxAndInTheExitStatus) {
    std::string wide = "create table W(";
    for (int column = 1; column <= 100; ++column) wide += (column > 1 ? ", c" : "c") + std::to_string(column) + " integer";
    sqlite(wide + ");");
    folder.write("schema.sql", "previous\n");
    // Snapshots of the steps would not fit under the file size limit either.
    environment.set("WIN32_SNAPSHOT_DIR", nullptr);
    // The dialog asks before it names a file that exists.
    const auto schema_into = [](const std::string& file, bool existing) {
        return std::string(connect) + "pick_menu \"Database/Save\"\npick #101 \"W\"\nclick \"Create Table\"\n"
               "click \"Create Script\"\nchoose_file \"T/" + file + "\"\n" + (existing ? "answer_box YES\n" : "") +
               "answer_box OK\nclick \"Cancel\"\npick_menu \"File/Exit\"\n";
    };
    const auto report_into = [](const std::string& file) {
        return std::string(connect) + "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
               "choose_file \"T/run.sql\"\nclick \"Execute\"\nclick \"Save\"\nchoose_file \"T/" + file + "\"\n"
               "answer_box OK\nclick \"Close\"\nclick \"Cancel\"\npick_menu \"File/Exit\"\n";
    };
    const struct {
        const char* what;
        std::string script;
        rlim_t limit;
        std::string text;  // "T/" stands for the folder
    } cases[] = {
        {"schema script in a missing folder", schema_into("no/such.sql", false), RLIM_INFINITY,
         "Cannot create file 'T/no/such.sql': No such file or directory."},
        // The limit lets the user's script be written, and not the hundred columns.
        {"schema script past the file size limit", schema_into("schema.sql", true), 1024,
         "Cannot write file 'T/schema.sql': File too large."},
        {"report in a missing folder", report_into("no/such/folder/run.rpt"), RLIM_INFINITY,
         "Cannot create file 'T/no/such/folder/run.rpt': No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRun done;
        {
            const FileSizeLimit limit(c.limit);
            done = run(c.script);
        }
        EXPECT_EQ(done.status, 1) << ::testing::PrintToString(done.errors);
        std::string text = c.text;
        text.replace(text.find("T/"), 2, folder.path(""));
        std::vector<std::string> told;
        for (const ShownBox& box : done.boxes)
            if (box.caption == "dbsnap") told.push_back(box.text);
        EXPECT_EQ(told, std::vector<std::string>{text});
        EXPECT_EQ(folder.read("schema.sql"), "previous\n");
        EXPECT_THAT(corerun_reports(done), IsEmpty());
    }
    EXPECT_FALSE(exists("no"));
}

// A box once came after connecting, in about one run of a dozen, when an earlier run had
// created and dropped a table; it was never seen again. The runs repeat that sequence often
// enough to catch it at such a rate.
TEST_F(Dbsnap, ConnectingAfterARunThatCreatedAndDroppedATableShowsNoBox) {
    folder.write("churn.sql", "create table W (k integer primary key autoincrement);\ncreate index WX on W(k);\n"
                              "insert into W (k) values (1);\ndrop table W;\n");
    const std::string churn = std::string(connect) +
                              "pick_menu \"Service/Execute SQL Script\"\nclick \"Open...\"\n"
                              "choose_file \"T/churn.sql\"\nclick \"Execute\"\nclick \"Close\"\nclick \"Cancel\"\n"
                              "pick_menu \"File/Exit\"\n";
    const std::string look = std::string(connect) + "pick #100 \"T\"\npick_menu \"File/Exit\"\n";
    for (int round = 1; round <= 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const std::string* script : {&churn, &look}) {
            const ScriptedRun done = run(*script);
            ASSERT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);
            ASSERT_THAT(done.boxes, IsEmpty());
        }
    }
}

}  // namespace
