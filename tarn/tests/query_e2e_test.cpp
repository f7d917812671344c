/*
 * Drives QUERY and RECORDSET against a SQLite database through ODBC. A statement is built as text
 * plus appended parameters, attached to the fixture's db and run, and what it did is read back
 * through a record set or through the fixture's shell, which takes its own SQL text. The fixture's
 * counting object tells how often the driver was called and how long the data pieces sent to it
 * were. Several tests take the steps in the wrong order on purpose, or end a query or connection
 * early, to pin down which object lets go of which.
 */
#include "driver_scenarios.h"
#include "sqlite_session.h"

#include "failure_text.h"
#include "fields/blob.h"
#include "queries/parameters.h"
#include "odbc/tarn_failure.h"
#include "queries/query.h"
#include "recordsets/recordset.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using QueryOnSqlite = SqliteSession;

TEST_F(QueryOnSqlite, NamedParametersTakeLongValuesAndTimes) {
    // Bytes, not characters: SQLite counts a text only up to its first 0.
    DriverUnderTest d{db, counting, [this](const std::string& statement) { return shell(statement); },
                      "select length(cast(g as blob)) from P"};
    named_parameters_take_long_values_and_times(d);
}

TEST_F(QueryOnSqlite, ValuesAppendedAsParametersRunDirectly) {
    run("create table V(a int, b varchar(20), c double)");
    QUERY insert("insert into V values(");
    // Appending a parameter adds a ? to the text and keeps the value beside it, and the comma form
    // puts the separator in front. Three values therefore read ?,?,? and the closing bracket comes
    // from plus_text.
    insert.append_parameter(7).append_comma_parameter(std::string("x y")).append_comma_parameter(2.5).plus_text(")");
    EXPECT_EQ(insert.to_string(), "insert into V values(?,?,?)");
    insert.execute_on(db);
    EXPECT_EQ(shell("select a, b, c from V"), "7|x y|2.5");
}

// The steps around the run, taken by a caller that runs the statement itself.
TEST_F(QueryOnSqlite, CallersRunAQueryStepByStepInSequenceOnly) {
    run("create table P(a int, g text)");
    // Long enough to be treated as long data: it is not sent with the statement, and the driver
    // asks for it during the run.
    const std::string long_text(1300, 'g');
    QUERY insert("insert into P(a, g) values(");
    insert.append_parameter(4).append_comma_parameter(long_text).plus_text(")");
    const struct {
        const char* what;
        std::function<void()> call;
        const char* failure;
    } refused[] = {
        {"parameters in before attaching", [&] { insert.input_parameters(); },
         "(12) QUERY.input_parameters: query is not attached"},
        {"parameters out before binding", [&] { insert.output_parameters(); },
         "(12) QUERY.output_parameters: parameters are not bound"},
        {"long data before binding", [&] { insert.receive_blob_data(); },
         "(12) QUERY.receive_blob_data: no data is asked for"},
    };
    // This has to come before attach, since the first case expects a query with no statement
    // handle yet.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure_of(c.call), c.failure);
    }

    insert.attach(db);
    EXPECT_EQ(insert.query_params(), nullptr) << "made at the first use";
    insert.input_parameters();
    EXPECT_EQ(insert.query_params(), &insert.parameters());
    EXPECT_TRUE(insert.parameters().blob_contains());
    // Binding alone is not enough. Only a run that stopped to ask for data makes this call legal.
    EXPECT_EQ(failure_of([&] { insert.receive_blob_data(); }), "(12) QUERY.receive_blob_data: no data is asked for")
        << "nothing ran yet";
    // The run goes straight to the API, so the caller itself meets the need-data status that
    // stands between input_parameters and output_parameters. Without that status receive_blob_data
    // would be refused, hence the ASSERT on it.
    TARN_SERVER::api().sql_exec_direct(insert.handler(), insert.sql_string());
    ASSERT_TRUE(insert.status()->need_data());
    insert.receive_blob_data();
    // The whole text goes out in one piece of 1300 bytes.
    EXPECT_EQ(counting.put_lengths, std::vector<SQLLEN>{1300});
    EXPECT_EQ(shell("select a, length(g) from P"), "4|1300");
    insert.output_parameters();
    EXPECT_EQ(insert.parameters().to_integer_no(1), 4) << "input parameters are not read back";
}

// Queries order by their statement handles first, by their texts where the handles are equal.
TEST_F(QueryOnSqlite, QueriesOrderByHandleThenText) {
    QUERY a("select 1");
    QUERY b("select 2");
    // Neither query has a handle yet, so the texts decide, and "select 1" sorts before "select 2".
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
    // Only a has a handle now, which turns the order round although the texts are the same as
    // before.
    a.attach(db);
    EXPECT_TRUE(b < a) << "no handle comes first";
    EXPECT_FALSE(a < b);
    b.attach(db);
    // The handle values are the driver manager's choice, so the test asks only that exactly one of
    // the two comparisons holds.
    EXPECT_NE(a < b, b < a);
}

TEST_F(QueryOnSqlite, EmptyStringParameterIsSentAsNull) {
    run("create table N(b varchar(20))");
    QUERY insert("insert into N values(");
    insert.append_parameter(std::string()).plus_text(")");
    insert.execute_on(db);
    // Counting where b is null tells the two apart: a stored empty string would give 0 here.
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
    // The count is taken once row 3 has been reached, so stepping back to row 2 must be served
    // from the kept rows. Another SQLFetch would change the number.
    const int fetched = counting.calls["SQLFetch"];
    c->back();
    EXPECT_EQ(c->position(), 2);
    EXPECT_EQ(rows.field(*c, "b").to_string(), "y");
    EXPECT_EQ(counting.calls["SQLFetch"], fetched);
    // Row 5 of 3 is no failure; the cursor just ends up finished.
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
    // The first cursor is still alive here, and a forward-only record set has one pass over its
    // rows to give.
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
    integers_beyond_32_bits_are_refused_and_counts_read(db);
}

TEST_F(QueryOnSqlite, DisconnectedQueryAttachesAgainWhenRun) {
    run("create table D(a int)");
    QUERY insert("insert into D values (1)");
    insert.execute_on(db);
    db.disconnect();
    // Disconnecting detached the query, but it keeps its text and its database, so execute()
    // without an argument can attach it again after the reconnection. The count of 2 is one row
    // from before the disconnection and one from after it.
    EXPECT_FALSE(insert.is_attached());
    db.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    insert.execute();
    EXPECT_EQ(shell("select count(*) from D"), "2");
}

TEST_F(QueryOnSqlite, DiscardingResultsLetsGoOfTheRecordSetsItDoesNotOwn) {
    run("create table R(a int)");
    run("insert into R values (1)");
    QUERY select("select a from R");
    select.execute_on(db);
    RECORDSET& own = select.recordset();
    // The record set is made once and handed out again on later calls.
    EXPECT_EQ(&select.recordset(), &own);
    EXPECT_EQ(own.field_no(*own.cursor(), 1).to_integer(), 1);
    select.discard_results();
    EXPECT_FALSE(select.is_active());
    EXPECT_EQ(select.attached_recordset(), nullptr);
    // The reference is read after the discard, so letting go of a record set must not destroy it
    // at once.
    EXPECT_EQ(own.query(), nullptr);
    RECORDSET& fresh = select.recordset();
    EXPECT_EQ(fresh.field_no(*fresh.cursor(), 1).to_integer(), 1);

    QUERY other("select a from R");
    other.attach(db);
    RECORDSET owner;
    owner.open(db, other);
    owner.cursor();
    other.discard_results();
    // A record set the caller opened on the query keeps its link in both directions; only the one
    // the query made for itself is dropped by a discard.
    EXPECT_EQ(other.attached_recordset(), &owner);
    EXPECT_EQ(owner.query(), &other);
}

TEST_F(QueryOnSqlite, RecordSetLetsGoOfAQueryThatEnds) {
    RECORDSET rows;
    {
        // The inner scope ends the query while the record set lives on. Its pointers to the query
        // and the database must be cleared then, or they would dangle.
        QUERY select("select 1");
        select.attach(db);
        rows.attach(db, select);
        rows.cursor();
    }
    EXPECT_EQ(rows.query(), nullptr);
    EXPECT_EQ(rows.database(), nullptr);
}

TEST_F(QueryOnSqlite, ClosedRecordSetRefreshesAndOpensAgain) {
    RECORDSET rows;
    // Refreshing is allowed with nothing open, both before the first open and after a close.
    rows.refresh();
    rows.open(db, "select 6");
    rows.close();
    rows.refresh();
    rows.open(db, "select 7");
    // Reading 7 rather than 6 shows that the second open ran its own statement.
    EXPECT_EQ(rows.field_no(*rows.cursor(), 1).to_integer(), 7);
}

}  // namespace
