#include "sqlite_session.h"

#include "fields/fields.h"
#include "odbc/tarn_failure.h"
#include "tables/db_table.h"
#include "tables/indexes.h"
#include "tables/procedures.h"
#include "tables/tables.h"

#include <functional>

namespace {

class TableOnSqlite : public SqliteSession {
protected:
    void SetUp() override {
        SqliteSession::SetUp();
        run("create table T2(a int, b varchar(20))");
        run("insert into T2 values (1, 'x')");
        run("insert into T2 values (2, 'y')");
        run("insert into T2 values (3, 'z')");
    }
    std::string failure_of(const std::function<void()>& action) {
        try {
            action();
        } catch (const TarnFailure& failure) {
            return failure.what();
        }
        return "";
    }
};

TEST_F(TableOnSqlite, WalksBothWaysAndChangesOneRow) {
    DB_TABLE table;
    table.open(db, "T2");
    EXPECT_EQ(table.count(), 3);
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    c->at(3);
    const int fetched = counting.calls["SQLFetch"];
    c->back();
    EXPECT_EQ(table.field(*c, "b").to_string(), "y");
    EXPECT_EQ(counting.calls["SQLFetch"], fetched);

    const std::shared_ptr<RECORD> changed = table.item_at(*c).duplicate();
    changed->field("b").put_string("w");
    table.put(*c, *changed);
    EXPECT_EQ(shell("select b from T2 order by a"), "x\nw\nz");
    EXPECT_EQ(table.field(*c, "b").to_string(), "w");

    c->at(3);
    table.remove(*c);
    EXPECT_EQ(shell("select count(*) from T2"), "2");
    EXPECT_EQ(c->position(), 2);

    c->at(5);
    EXPECT_TRUE(c->is_finished());
}

TEST_F(TableOnSqlite, PutOfARowChangedBehindItsBackFindsNothing) {
    DB_TABLE table;
    table.open(db, "T2");
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    run("update T2 set b = 'q' where a = 1");
    const std::shared_ptr<RECORD> changed = table.item_at(*c).duplicate();
    changed->field("b").put_string("w");
    EXPECT_EQ(failure_of([&] { table.put(*c, *changed); }), "(2) DB_TABLE.put: record not found");
    EXPECT_EQ(shell("select b from T2 where a = 1"), "q");
}

TEST_F(TableOnSqlite, DeletingOneOfTwoEqualRowsChangesNothing) {
    run("insert into T2 values (5, 'd')");
    run("insert into T2 values (5, 'd')");
    DB_TABLE table;
    table.open(db, "T2");
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    c->at(4);
    EXPECT_EQ(failure_of([&] { table.remove(*c); }), "(3) DB_TABLE.delete: duplication of record");
    EXPECT_EQ(shell("select count(*) from T2 where a = 5"), "2");
}

TEST_F(TableOnSqlite, AddedRowsAreReadByTheNextCursor) {
    DB_TABLE table;
    table.open(db, "T2");
    const std::shared_ptr<RECORD> row = table.empty_record();
    row->field("a").put_integer(9);
    row->field("b").put_string("n");
    table.add(*row);
    EXPECT_EQ(table.count(), 4);
    table.where("a > 2");
    EXPECT_EQ(table.count(), 2);
}

TEST_F(TableOnSqlite, UnknownTablesAreNotFound) {
    DB_TABLE table;
    EXPECT_EQ(failure_of([&] { table.open(db, "nope"); }), "(2) DB_TABLE.open: Database table 'nope' not found");
    EXPECT_EQ(db.table("nope"), nullptr);
    EXPECT_NE(db.table("T2"), nullptr);
}

TEST_F(TableOnSqlite, IndexesListTheirColumnsInKeyOrder) {
    run("create table t1(a int, b int, c int)");
    run("create index ix2 on t1(c desc, b asc)");
    db.drop_database_tables();
    DB_TABLE& t1 = *db.tables().item("t1");
    INDEXES& indexes = t1.indexes();
    ASSERT_EQ(indexes.count(), 1);
    const INDEX& ix2 = *indexes.item_no(1);
    EXPECT_EQ(ix2.column_names(), (std::vector<std::string>{"c", "b"}));
    // SQLite reports every key column as ascending.
    EXPECT_EQ(ix2.sorting_types(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(ix2.non_unique());
}

TEST_F(TableOnSqlite, FieldsOfATableAreItsOwnOnly) {
    run("create table t_1(p int)");
    run("create table tx1(q int)");
    db.drop_database_tables();
    EXPECT_EQ(db.tables().item("t_1")->fields().sql_names_array(), std::vector<std::string>{"p"});
}

TEST_F(TableOnSqlite, EveryCatalogLoads) {
    EXPECT_EQ(db.tables().count(), 1);
    EXPECT_EQ(db.tables().to_string(), "T2");
    EXPECT_EQ(db.procedures().count(), 0);
    EXPECT_EQ(db.tables().item("T2")->fields().count(), 2);
    EXPECT_EQ(db.tables().item("T2")->indexes().count(), 0);
}

TEST_F(TableOnSqlite, DatabaseRunsStatementsOnItsOwnQuery) {
    db.execute("select a from T2 order by a");
    RECORDSET& rows = db.recordset();
    EXPECT_EQ(rows.count(), 3);
    db.execute("insert into T2 values (4, 'v')");
    EXPECT_EQ(shell("select count(*) from T2"), "4");
}

}  // namespace
