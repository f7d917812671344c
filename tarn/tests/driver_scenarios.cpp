/*
 * Holds the scenarios that each driver's tests run alike, with the helpers that create their
 * tables and read rows back. A scenario changes data through the library's own classes (QUERY,
 * DB_TABLE, RECORDSET) and then looks at the result through the driver's shell, so a mistake in
 * the library cannot hide itself. Call counts from the counting driver manager show whether rows
 * were fetched again and how long values were split. The scenarios on T2 need create_t2 to have
 * run first.
 */
#include "driver_scenarios.h"

#include <gtest/gtest.h>

#include <array>

#include "catalogs/tables_catalog_query.h"
#include "fields/blob.h"
#include "odbc/tarn_server.h"
#include "queries/parameters.h"
#include "queries/query.h"
#include "recordsets/recordset.h"
#include "tables/db_table.h"

void run_statement(DATABASE& db, const std::string& text) {
    QUERY query;
    query.send(db, text);
}

void create_t2(DATABASE& db) {
    run_statement(db, "create table T2(a int, b varchar(20))");
    run_statement(db, "insert into T2 values (1, 'x')");
    run_statement(db, "insert into T2 values (2, 'y')");
    run_statement(db, "insert into T2 values (3, 'z')");
}

void create_p1_and_c2(DATABASE& db) {
    run_statement(db, "create table p1(id int primary key, n varchar(10))");
    run_statement(db, "create table c2(k int primary key, pid int references p1(id))");
    run_statement(db, "insert into p1 values (1, 'a')");
    run_statement(db, "insert into p1 values (2, 'b')");
}

std::vector<std::string> rows_of(SQLHSTMT statement, const std::vector<SQLUSMALLINT>& columns) {
    ODBC_API& api = TARN_SERVER::api();
    std::vector<std::string> rows;
    // The return code is read right after each fetch. The sql_get_data calls in the body may
    // change it, but the next fetch sets it anew before the condition is tested.
    for (api.sql_fetch(statement); SQL_SUCCEEDED(api.retcode()); api.sql_fetch(statement)) {
        std::string row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Cleared for each column, so no text of an earlier column remains. A value is cut
            // after 255 characters, as SQLGetData keeps one byte for the closing null.
            std::array<char, 256> text{};
            SQLLEN length = 0;
            api.sql_get_data(statement, columns[i], SQL_C_CHAR, text.data(), text.size(), &length);
            row += (i ? "|" : "") + (length == SQL_NULL_DATA ? std::string("NULL") : std::string(text.data()));
        }
        rows.push_back(row);
    }
    // Closes the cursor but keeps the statement, which the caller uses again; another catalog call
    // with the cursor still open would be a cursor state error.
    api.sql_free_stmt(statement, SQL_CLOSE);
    return rows;
}

void catalog_calls_list_their_rows(SQLHSTMT statement, const std::vector<CatalogCall>& calls) {
    for (const CatalogCall& c : calls) {
        SCOPED_TRACE(c.wrapper);
        c.call(statement);
        // Asks for plain SQL_SUCCESS, so a call that succeeds with a warning fails the check.
        // ASSERT leaves the function, and the calls after a failed one are not tried.
        ASSERT_EQ(TARN_SERVER::api().retcode(), SQL_SUCCESS);
        EXPECT_EQ(rows_of(statement, c.columns), c.rows);
    }
}

std::unique_ptr<TABLES> tables_filled_up(DATABASE& db) {
    run_statement(db, "create table t1(c int)");
    db.drop_database_tables();
    TABLES_CATALOG_QUERY query(db);
    // Declared after the query it is attached to, so it is destroyed first. Both end with this
    // function, and the list has to be filled before it is returned.
    RECORDSET rows;
    rows.attach(db, query);
    auto listed = std::make_unique<TABLES>(db);
    listed->fill_up(rows);
    return listed;
}

void table_walks_both_ways_and_changes_one_row(DriverUnderTest& d) {
    DB_TABLE table;
    table.open(d.db, "T2");
    EXPECT_EQ(table.count(), 3);
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    c->at(3);
    // Having gone to row 3, the cursor has rows 1 to 3 in memory. Going back to row 2 must show
    // "y" without another SQLFetch.
    const int fetched = d.counting.calls["SQLFetch"];
    c->back();
    EXPECT_EQ(table.field(*c, "b").to_string(), "y");
    EXPECT_EQ(d.counting.calls["SQLFetch"], fetched);

    // The change is made on a duplicate because put needs both records: the cursor's unchanged one
    // to find the row, and the new one for its values.
    const std::shared_ptr<RECORD> changed = table.item_at(*c).duplicate();
    changed->field("b").put_string("w");
    table.put(*c, *changed);
    EXPECT_EQ(d.shell("select b from T2 order by a"), "x\nw\nz");
    EXPECT_EQ(table.field(*c, "b").to_string(), "w");

    // Removing the last of three rows leaves the cursor on row 2, the new last one. With two rows
    // left, going to 5 finishes the cursor instead of failing.
    c->at(3);
    table.remove(*c);
    EXPECT_EQ(d.shell("select count(*) from T2"), "2");
    EXPECT_EQ(c->position(), 2);

    c->at(5);
    EXPECT_TRUE(c->is_finished());
}

void put_of_a_row_changed_behind_the_tables_back_finds_nothing(DriverUnderTest& d) {
    DB_TABLE table;
    table.open(d.db, "T2");
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    // Must come after the cursor is made: the cursor still holds (1, 'x') while the database now
    // has (1, 'q'). The put looks for the old values, finds no such row and leaves 'q' alone.
    run_statement(d.db, "update T2 set b = 'q' where a = 1");
    const std::shared_ptr<RECORD> changed = table.item_at(*c).duplicate();
    changed->field("b").put_string("w");
    EXPECT_EQ(failure_of([&] { table.put(*c, *changed); }), "(2) DB_TABLE.put: record not found");
    EXPECT_EQ(d.shell("select b from T2 where a = 1"), "q");
}

void deleting_one_of_two_equal_rows_changes_nothing(DriverUnderTest& d) {
    run_statement(d.db, "insert into T2 values (5, 'd')");
    run_statement(d.db, "insert into T2 values (5, 'd')");
    DB_TABLE table;
    table.open(d.db, "T2");
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    // Row 4 is the first of the two equal rows. Its values fit both, so the removal is refused and
    // both stay, rather than one or two being deleted.
    c->at(4);
    EXPECT_EQ(failure_of([&] { table.remove(*c); }), "(3) DB_TABLE.delete: duplication of record");
    EXPECT_EQ(d.shell("select count(*) from T2 where a = 5"), "2");
}

void named_parameters_take_long_values_and_times(DriverUnderTest& d) {
    run_statement(d.db, "create table P(a int, t time, g text)");
    QUERY insert("insert into P(a, t, g) values({a}, {tm}, {g})");
    insert.attach(d.db);
    EXPECT_EQ(insert.sql_string(), "insert into P(a, t, g) values(?, ?, ?)");
    const PARAMETERS& names = insert.parameters();
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names.sql_names_array(), (std::vector<std::string>{"a", "tm", "g"}));
    const std::string long_text(1300, 'g');
    // The value comes first and the position second, counted from 1 in the order of the names: a,
    // tm, g.
    insert.set_query_parameters(1, 1);
    insert.set_query_parameters(Time{7, 5, 9, 0}, 2);
    insert.set_query_parameters(long_text, 3);
    insert.execute();
    // A list with the single length 1300: the long text is sent in one piece, and the integer and
    // the time do not go through SQLPutData.
    EXPECT_EQ(d.counting.put_lengths, std::vector<SQLLEN>{1300});
    EXPECT_EQ(d.shell("select t from P"), "07:05:09");
    EXPECT_EQ(d.shell(d.bytes_of_g), "1300");

    // Long values are read with the connection's default cursors.
    RECORDSET rows;
    // The new row is read back through the library as well, to show that the time and the long
    // text survive both directions.
    rows.open(d.db, "select a, t, g from P");
    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    ASSERT_FALSE(c->is_finished());
    EXPECT_EQ(rows.field(*c, "a").to_integer(), 1);
    EXPECT_EQ(rows.field(*c, "t").to_time(), (Time{7, 5, 9, 0}));
    const std::shared_ptr<BLOB> g = rows.field(*c, "g").to_blob();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->size(), 1300u);
    EXPECT_EQ(g->to_string(), long_text);
    // Portions of 512, 512 and 276 bytes.
    EXPECT_EQ(d.counting.calls["SQLGetData"], 3);
}

void integers_beyond_32_bits_are_refused_and_counts_read(DATABASE& db) {
    run_statement(db, "create table B(n bigint)");
    run_statement(db, "insert into B values (5000000000)");
    run_statement(db, "insert into B values (1)");
    RECORDSET counted;
    // The count is 2 and fits an integer, even though the table holds a value that does not.
    counted.open(db, "select count(*) from B");
    EXPECT_EQ(counted.field_no(*counted.cursor(), 1).to_integer(), 2);
    RECORDSET rows;
    rows.open(db, "select n from B");
    // 5000000000 is above 2147483647, the largest 32-bit integer. The failure comes from making
    // the cursor, before a field is asked for.
    const std::string failure = failure_of([&] { rows.cursor(); });
    // Tests only that the text begins with code 11, leaving the wording after it open.
    EXPECT_EQ(failure.rfind("(11) ", 0), 0u) << failure;
}
