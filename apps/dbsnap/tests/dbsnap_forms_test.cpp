/*
 * Drives dbsnap's main window and its SQL script form on a SQLite file and checks what the lists
 * and windows show. A test lays down its steps first: user actions, look_at() for a list's rows
 * and looks.then() for code of its own. run() then plays them in that order, and the collected
 * results can be compared only after it returns. Work that must happen between two user actions
 * therefore goes through looks.then(), not straight into the test body.
 */
#include "explorer_forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace user = win32::user;

// The multi-line text of "Execute SQL script".
constexpr int script_text = 101;

// dbsnap on a SQLite file: K has a primary key of two columns and an index of three, the
// middle one descending.
class DbsnapForms : public ExplorerForms {
protected:
    DbsnapForms() {
        session.execute({"create table K(a integer not null, b varchar(10) not null, c real, d date, "
                         "primary key (a, b))",
                         "create index KX on K(c, a desc, b)"});
    }
    // Hides the base class's connect, which takes the connection string, so these tests all use
    // the data source t.
    static void connect() { ExplorerForms::connect("DSN=t"); }
};

TEST_F(DbsnapForms, PagesShowTheSelectedTablesFieldsAndIndexesCellByCell) {
    connect();
    user::pick("#100", "K");
    look_at(fields_page);
    user::pick("#101", "Indexes");
    look_at(indexes_page);
    run();
    // The columns: name, Eiffel type, SQL type, precision, scale, required; the driver gives the
    // precision and scale.
    const Rows fields{
        {"a", "INTEGER", "INTEGER", "9", "10", "True"},
        {"b", "STRING", "VARCHAR", "10", "10", "True"},
        {"c", "DOUBLE", "DOUBLE", "53", "10", "False"},
        {"d", "DATE", "DATE", "10", "10", "False"},
    };
    // The columns: name, column, sorting, unique, qualifier, filter. Only an index's first row
    // names it. SQLite's driver reports every column of an index ascending.
    const Rows indexes{
        {"KX", "c", "asc", "not unique", "", ""},
        {"", "a", "asc", "", "", ""},
        {"", "b", "asc", "", "", ""},
        {"sqlite_autoindex_K_1", "a", "asc", "unique", "", ""},
        {"", "b", "asc", "", "", ""},
    };
    EXPECT_EQ(seen, (std::vector<Rows>{fields, indexes}));
}

TEST_F(DbsnapForms, AScriptFileDeletedAfterOpeningRunsNothing) {
    const std::string script = session.path("run.sql");
    std::ofstream(script) << "create table U (k integer);\n";
    connect();
    user::pick_menu("Service/Execute SQL Script");
    user::click("Open...");
    user::choose_file(script);
    std::vector<std::string> texts;
    // The inner lambda reads whichever window is active when its step comes; the title in front of
    // the text tells which form that was. It keeps a reference to texts, which must therefore
    // outlive run().
    const auto look_at_form = [&] {
        looks.then([&] {
            texts.push_back(window_text(GetActiveWindow()) + ": " +
                            window_text(descendant(GetActiveWindow(), script_text)));
        });
    };
    look_at_form();
    // Queued because a removal made here would come before the form has opened the file.
    looks.then([&] { std::filesystem::remove(script); });
    user::click("Execute");
    look_at_form();
    user::click("Cancel");
    look_at(tables_list);
    run();
    EXPECT_EQ(texts, (std::vector<std::string>{"Execute SQL script: create table U (k integer);\r\n",
                                               "Execute SQL script: "}))
        << "no results form, and the script is left empty";
    // U would be listed here had the statement run, as the next test shows.
    EXPECT_EQ(seen, (std::vector<Rows>{{{"K", "TABLE"}}}));
}

TEST_F(DbsnapForms, AfterARunThatCreatesATableThePagesStayEmptyUntilARowIsPicked) {
    const std::string script = session.path("run.sql");
    std::ofstream(script) << "create table U (k integer);\n";
    connect();
    user::pick("#100", "K");
    user::pick_menu("Service/Execute SQL Script");
    user::click("Open...");
    user::choose_file(script);
    user::click("Execute");
    user::click("Close");
    user::click("Cancel");
    look_at(tables_list);
    look_at(fields_page);
    user::pick("#101", "Indexes");
    look_at(indexes_page);
    user::pick("#100", "U");
    look_at(indexes_page);
    user::pick("#101", "Fields");
    look_at(fields_page);
    run();
    // The pages are empty in the second and third look because no row is picked after the run,
    // though K was before it. The fourth is empty because U has no index.
    EXPECT_EQ(seen, (std::vector<Rows>{{{"K", "TABLE"}, {"U", "TABLE"}},
                                       {},
                                       {},
                                       {},
                                       {{"k", "INTEGER", "INTEGER", "9", "10", "False"}}}));
}

TEST_F(DbsnapForms, ClearingTheCacheShowsATablesNewColumnWhenItIsPickedAgain) {
    connect();
    looks.then([this] {
        call("set_database", {jvalue{.l = attribute("db")}});
        call("update", {jvalue{.l = session.handle()}, jvalue{.z = JNI_TRUE}});
    });
    user::pick("#100", "K");
    // The session adds the column without the forms being told, so the second pick of K still
    // gives the four fields read at the first.
    looks.then([this] { session.execute({"alter table K add column e integer"}); });
    user::pick("#100", "K");
    look_at(fields_page);
    looks.then([this] { call("drop_cache"); });
    user::pick("#100", "K");
    look_at(fields_page);
    run();
    // Asserted because the lines below index into seen, which would be undefined past its end.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].size(), 4u) << "the table keeps the fields it read";
    ASSERT_EQ(seen[1].size(), 5u);
    EXPECT_EQ(seen[1][4], (std::vector<std::string>{"e", "INTEGER", "INTEGER", "9", "10", "False"}));
}

}  // namespace
