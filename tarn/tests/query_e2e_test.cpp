#include "sqlite_session.h"

#include "fields/blob.h"
#include "odbc/tarn_failure.h"
#include "queries/parameters.h"
#include "recordsets/recordset.h"

namespace {

using QueryOnSqlite = SqliteSession;

TEST_F(QueryOnSqlite, NamedParametersTakeLongValuesAndTimes) {
    connect_without_cursor_library();
    run("create table P(a int, t time, g text)");
    QUERY insert("insert into P(a, t, g) values({a}, {tm}, {g})");
    insert.attach(db);
    EXPECT_EQ(insert.sql_string(), "insert into P(a, t, g) values(?, ?, ?)");
    const PARAMETERS& names = insert.parameters();
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names.sql_names_array(), (std::vector<std::string>{"a", "tm", "g"}));
    const std::string long_text(1300, 'g');
    insert.set_query_parameters(1, 1);
    insert.set_query_parameters(Time{7, 5, 9, 0}, 2);
    insert.set_query_parameters(long_text, 3);
    insert.execute();
    EXPECT_EQ(counting.put_lengths, std::vector<SQLLEN>{1300});
    EXPECT_EQ(shell("select t from P"), "07:05:09");
    // Bytes, not characters: SQLite counts a text only up to its first 0.
    EXPECT_EQ(shell("select length(cast(g as blob)) from P"), "1300");

    RECORDSET rows;
    rows.open(db, "select a, t, g from P");
    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    ASSERT_FALSE(c->is_finished());
    EXPECT_EQ(rows.field(*c, "a").to_integer(), 1);
    EXPECT_EQ(rows.field(*c, "t").to_time(), (Time{7, 5, 9, 0}));
    const std::shared_ptr<BLOB> g = rows.field(*c, "g").to_blob();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->size(), 1300u);
    EXPECT_EQ(g->to_string(), long_text);
    EXPECT_EQ(counting.calls["SQLGetData"], 3);
}

TEST_F(QueryOnSqlite, ValuesAppendedAsParametersRunDirectly) {
    run("create table V(a int, b varchar(20), c double)");
    QUERY insert("insert into V values(");
    insert.append_parameter(7).append_comma_parameter(std::string("x y")).append_comma_parameter(2.5).plus_text(")");
    EXPECT_EQ(insert.to_string(), "insert into V values(?,?,?)");
    insert.execute_on(db);
    EXPECT_EQ(shell("select a, b, c from V"), "7|x y|2.5");
}

TEST_F(QueryOnSqlite, EmptyStringParameterIsSentAsNull) {
    run("create table N(b varchar(20))");
    QUERY insert("insert into N values(");
    insert.append_parameter(std::string()).plus_text(")");
    insert.execute_on(db);
    EXPECT_EQ(shell("select count(*) from N where b is null"), "1");
}

TEST_F(QueryOnSqlite, TwoWayRecordSetKeepsFetchedRows) {
    run("create table T2(a int, b varchar(20))");
    run("insert into T2 values (1, 'x')");
    run("insert into T2 values (2, 'y')");
    run("insert into T2 values (3, 'z')");
    RECORDSET rows;
    rows.open(db, "select a, b from T2 order by a");
    EXPECT_EQ(rows.count(), 3);
    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    c->at(3);
    const int fetched = counting.calls["SQLFetch"];
    c->back();
    EXPECT_EQ(c->position(), 2);
    EXPECT_EQ(rows.field(*c, "b").to_string(), "y");
    EXPECT_EQ(counting.calls["SQLFetch"], fetched);
    c->at(5);
    EXPECT_TRUE(c->is_finished());
}

TEST_F(QueryOnSqlite, ForwardOnlyRecordSetAllowsOneCursorAndNoMovesBack) {
    run("create table F(a int)");
    run("insert into F values (1)");
    QUERY select("select a from F");
    select.attach(db);
    RECORDSET rows;
    rows.open_forward_only(db, select);
    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    EXPECT_EQ(rows.field(*c, "a").to_integer(), 1);
    EXPECT_THROW(rows.cursor(), TarnFailure);
    try {
        c->back();
        FAIL() << "moved back";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(7) RECORDSET.back: not supported");
    }
}

TEST_F(QueryOnSqlite, ASecondRecordSetOnOneQueryIsRefused) {
    QUERY select("select 1");
    select.attach(db);
    RECORDSET first;
    first.open(db, select);
    RECORDSET second;
    try {
        second.open(db, select);
        FAIL() << "opened twice";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(12) RECORDSET.open: query is attached to another recorset");
    }
}

TEST_F(QueryOnSqlite, IntegersBeyond32BitsAreRefusedAndCountsRead) {
    run("create table B(n bigint)");
    run("insert into B values (5000000000)");
    run("insert into B values (1)");
    RECORDSET counted;
    counted.open(db, "select count(*) from B");
    EXPECT_EQ(counted.field_no(*counted.cursor(), 1).to_integer(), 2);
    RECORDSET rows;
    rows.open(db, "select n from B");
    try {
        rows.cursor();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("(11) ", 0), 0u) << failure.what();
    }
}

TEST_F(QueryOnSqlite, DisconnectedQueryAttachesAgainWhenRun) {
    run("create table D(a int)");
    QUERY insert("insert into D values (1)");
    insert.execute_on(db);
    db.disconnect();
    EXPECT_FALSE(insert.is_attached());
    db.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    insert.execute();
    EXPECT_EQ(shell("select count(*) from D"), "2");
}

}  // namespace
