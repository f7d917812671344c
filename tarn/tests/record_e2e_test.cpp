/*
 * Checks on SQLite how records and field lists are filled and how a record set moves over its
 * rows. Result columns become the fields of a RECORD, which can then be exchanged for the fields
 * of the catalog's tables where the table is known. The last test takes by hand the steps a cursor
 * normally takes: attach, open through a cursor, bind, fetch and load. It shows that the two-way
 * and the forward-only mode each refuse the other's fetch.
 */
#include "failure_text.h"
#include "fixed_type_catalog.h"
#include "sqlite_session.h"
#include "driver_scenarios.h"

#include "fields/database_type_catalog.h"
#include "fields/fields.h"
#include "queries/query.h"
#include "recordsets/recordset.h"
#include "tables/db_table.h"
#include "tables/tables.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using RecordOnSqlite = SqliteSession;
using Names = std::vector<std::string>;

TEST_F(RecordOnSqlite, ARecordSetBuiltOverAQueryReadsItsRows) {
    run("create table r(a int, b varchar(10))");
    run("insert into r values (1, 'xy')");
    run("insert into r values (2, null)");
    QUERY select("select b, a from r order by a");
    select.attach(db);
    // A query is valid for building while it is attached and has no record set; build uses that
    // up.
    EXPECT_TRUE(RECORDSET::valid_query(&select));
    RECORDSET rows;
    rows.build(select);
    EXPECT_EQ(rows.database(), &db);
    EXPECT_FALSE(RECORDSET::valid_query(&select)) << "the query has its record set now";
    EXPECT_FALSE(RECORDSET::valid_query(nullptr));

    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    EXPECT_EQ(rows.column_count(), 2);
    RECORD& first = rows.item_at(*c);
    // Numbers follow the columns, positions the names.
    EXPECT_EQ(first.field_no(1).name(), "b");
    // The statement selects b, a: b is number 1 as the first column, while a is at position 1 as
    // the first name.
    EXPECT_EQ(first.field_at(1).name(), "a");
    // that_field is the field found last, so it moves with each successful lookup by position or
    // name.
    EXPECT_EQ(first.that_field()->name(), "a");
    EXPECT_EQ(first.field("b").to_string(), "xy");
    EXPECT_EQ(first.that_field()->name(), "b");
    EXPECT_EQ(failure_of([&] { first.field_at(3); }), "(11) RECORD.field_at: out of range");
    // A refused lookup leaves the last found field where it was.
    EXPECT_EQ(first.that_field()->name(), "b");

    // Each field takes its value's bytes (8 for an integer, the text and its 0) and one more.
    EXPECT_EQ(first.total_size(), (8 + 1) + (3 + 1));
    // The largest size goes by the column's declaration instead of the value: varchar(10) needs 11
    // bytes with its 0, so the row can reach 9 + 12 = 21, where the first row takes 9 + 4 = 13.
    EXPECT_EQ(first.max_total_size(), (8 + 1) + (11 + 1));
    c->forth();
    // A null text has no bytes at all, not even a closing 0, and only its one extra byte counts: 9
    // + 1 = 10.
    EXPECT_EQ(rows.item_at(*c).total_size(), (8 + 1) + (0 + 1));

    QUERY detached("select 1");
    RECORDSET other;
    // This query was never attached to a database, so there is no statement to build over.
    EXPECT_EQ(failure_of([&] { other.build(detached); }), "(12) RECORDSET.build: not allowed");
}

TEST_F(RecordOnSqlite, TableFieldsStandInForResultFieldsOfAKnownTable) {
    run("create table p(a int, b varchar(10))");
    const auto types = std::make_shared<DatabaseTypeCatalog>(db);
    QUERY select("select a, b from p");
    select.execute_on(db);
    RECORD result(db, types);
    EXPECT_EQ(result.get_resultset_fields(select)->sql_names_array(), (Names{"a", "b"}));
    EXPECT_EQ(result.count(), 0) << "the description is a list of its own";
    // Only this call fills the record itself, which from_fields below depends on.
    result.from_resultset(select);
    FIELDS& columns = db.tables().find_table(std::nullopt, std::nullopt, "p")->fields();

    RECORD row(db, types);
    row.from_fields(result, &columns);
    // Addresses are compared, not values: the row takes over the table's own field objects instead
    // of copies.
    EXPECT_EQ(&row.field_no(1), &columns.field_no(1));
    EXPECT_EQ(&row.field_no(2), &columns.field_no(2));

    // A description made apart finds its table once attached.
    const auto apart = std::make_shared<FIELD_ATTRIBUTES>(
        nullptr, std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite()), std::nullopt, std::nullopt,
        std::string("p"), "a", 0, SQL_INTEGER, -1, 0, SQL_NULLABLE);
    // With no database there is no catalog to look the name up in, so the answer is null and not a
    // failure.
    EXPECT_EQ(apart->find_table(), nullptr);
    apart->attach(db);
    EXPECT_TRUE(apart->is_attached());
    ASSERT_NE(apart->find_table(), nullptr);
    EXPECT_EQ(apart->find_table()->name(), "p");

    // This list has a single field, of a table that does not exist. Both fields of the row then
    // fall back on the result's own, each for a different reason.
    FIELDS gone(db, types);
    gone.add(FIELDS::create_field(std::make_shared<FIELD_ATTRIBUTES>(
        &db, types, std::nullopt, std::nullopt, std::string("gone"), "a", 0, SQL_INTEGER, -1, 0, SQL_NULLABLE)));
    row.from_fields(result, &gone);
    EXPECT_EQ(&row.field_no(1), &result.field_no(1)) << "its table is not in the catalog";
    EXPECT_EQ(&row.field_no(2), &result.field_no(2)) << "no table field at that position";
}

TEST_F(RecordOnSqlite, FieldsOfEveryTableComeInTheCatalogsOrder) {
    run("create table t1(a int, b int)");
    run("create table t2(c varchar(5))");
    FIELDS all(db, std::make_shared<DatabaseTypeCatalog>(db));
    // Tables are taken one after another and their columns numbered through: a and b of t1 become
    // 1 and 2, and c of t2 becomes 3.
    all.from_tables(db.tables());
    EXPECT_EQ(all.sql_names_array(), (Names{"a", "b", "c"}));
    const std::shared_ptr<DB_TABLE> t2 = db.tables().find_table(std::nullopt, std::nullopt, "t2");
    EXPECT_EQ(t2->fields().table(), t2.get());
    EXPECT_EQ(all.table(), nullptr) << "the columns of several tables";
    // The merged list shares the field objects of the tables' own lists, so number 3 here is the
    // same object as number 1 of t2.
    EXPECT_EQ(&all.field_no(3), &db.tables().find_table(std::nullopt, std::nullopt, "t2")->fields().field_no(1));
    all.refresh();
    EXPECT_EQ(all.count(), 3) << "the merged list is not read again";
}

// The steps of a cursor, taken by a caller: each needs the record set's statement with its rows
// opened by a cursor, and each fetch its own mode.
TEST_F(RecordOnSqlite, CallersWalkTheRowsWithTheCursorsStepsInSequenceOnly) {
    create_t2(db);
    QUERY select("select a, b from T2 order by a");
    select.attach(db);
    QUERY other("select 1");
    RECORDSET rows;
    // Attaching only ties the query to the record set. The rows are opened by the first cursor,
    // which is why the calls below find nothing open.
    rows.attach(db, select);
    RECORDSET elsewhere;
    RS_CURSOR by_hand(rows);
    RS_CURSOR foreign(elsewhere);
    // The cases with another query or a foreign cursor also run while nothing is open, yet report
    // the wrong owner. Ownership is thus checked before openness, and changing that order would
    // change these messages.
    const struct {
        const char* what;
        std::function<void()> call;
        const char* failure;
    } refused[] = {
        {"binding before a cursor", [&] { rows.bind_columns(select); }, "(12) RECORDSET.bind_columns: recordset is not open"},
        {"loading before a cursor", [&] { rows.load_record(select); }, "(12) RECORDSET.load_record: recordset is not open"},
        {"fetching before a cursor", [&] { rows.fetch_record(); }, "(12) RECORDSET.fetch_record: recordset is not open"},
        {"fetching up to a row before a cursor", [&] { rows.fetch_record_no(2); },
         "(12) RECORDSET.fetch_record_no: recordset is not open"},
        {"binding another query", [&] { rows.bind_columns(other); },
         "(12) RECORDSET.bind_columns: query is not attached to this recordset"},
        {"loading another query", [&] { rows.load_record(other); },
         "(12) RECORDSET.load_record: query is not attached to this recordset"},
        {"options of another query", [&] { rows.set_proper_query_options(other); },
         "(12) RECORDSET.set_proper_query_options: query is not attached to this recordset"},
        {"a cursor made by hand before the rows are open", [&] { by_hand.first(); },
         "(12) RECORDSET.locate_cursor: recordset is not open"},
        {"another record set's cursor", [&] { rows.locate_cursor(foreign, 1); },
         "(12) RECORDSET.locate_cursor: cursor is not of this recordset"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure_of(c.call), c.failure);
    }

    // Two-way: rows are fetched into the track, never past it.
    {
        const std::unique_ptr<RS_CURSOR> c = rows.cursor();
        EXPECT_EQ(rows.track()->record().get(), rows.record());
        EXPECT_EQ(failure_of([&] { rows.fetch_record(); }), "(7) RECORDSET.fetch_record: not supported");
        // Fetches until the track holds row 2, then stops. The end is not known at that point,
        // since nothing has tried to read beyond it.
        rows.fetch_record_no(2);
        EXPECT_EQ(rows.track()->count(), 2);
        EXPECT_FALSE(rows.track()->is_reached());
        // -1 means up to the end: row 3 joins the track and the end is marked as reached.
        rows.fetch_record_no(-1);
        EXPECT_TRUE(rows.track()->is_reached());
        EXPECT_EQ(rows.track()->item(3)->to_string("b"), "z");
        // Row 2 is already in the track, so the cursor can be set back to it after the end was
        // reached.
        rows.locate_cursor(*c, 2);
        EXPECT_EQ(rows.field(*c, "a").to_integer(), 2);
    }

    // Forward-only: each fetch loads the next row into the current one; loading again reads the
    // same buffers.
    rows.refresh();
    // The same call was answered with "not supported" while rows were open in two-way mode; after
    // the refresh, openness fails first.
    EXPECT_EQ(failure_of([&] { rows.fetch_record(); }), "(12) RECORDSET.fetch_record: recordset is not open")
        << "a refreshed record set has no open rows";
    rows.open_forward_only(db, select);
    const std::unique_ptr<RS_CURSOR> c = rows.cursor();
    EXPECT_EQ(failure_of([&] { rows.fetch_record_no(2); }), "(7) RECORDSET.fetch_record_no: not supported");
    // Making the cursor has already loaded row 1, so the first fetch_record by hand brings row 2.
    EXPECT_EQ(rows.record()->to_integer("a"), 1);
    EXPECT_TRUE(rows.fetch_record());
    EXPECT_EQ(rows.record()->to_string("b"), "y");
    // The change goes into the record's field, not into the buffer the driver wrote. Loading again
    // therefore brings "y" back without a fetch.
    rows.record()->put_string(std::string("changed"), "b");
    rows.load_record(select);
    EXPECT_EQ(rows.record()->to_string("b"), "y");
    // Binding again in the middle of the rows does not move the statement: the next fetch brings
    // row 3, and the one after it reports the end by returning false.
    rows.bind_columns(select);
    EXPECT_TRUE(rows.fetch_record());
    EXPECT_EQ(rows.record()->to_integer("a"), 3);
    EXPECT_FALSE(rows.fetch_record());
}

}  // namespace

