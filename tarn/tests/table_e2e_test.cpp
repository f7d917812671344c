/*
 * Runs the table, catalog and record classes against a real SQLite data source. Each test starts
 * with a fresh table T2 of three rows, works on it through DB_TABLE or the catalogs of db, and
 * often reads the outcome back through shell. The catalogs are kept once read, so a test that
 * creates tables with run calls drop_database_tables() before it looks them up in db.tables(). Two
 * classes derived from RECORD and DB_TABLE show how a program hooks its own checks into reading
 * and writing.
 */
#include "driver_scenarios.h"
#include "sqlite_session.h"

#include "catalogs/table_fields_catalog_query.h"
#include "catalogs/table_primary_key_catalog_query.h"
#include "catalogs/tables_catalog_query.h"
#include "containers/container_error.h"
#include "fields/database_type_catalog.h"
#include "fields/fields.h"
#include "odbc/tarn_failure.h"
#include "tables/db_table.h"
#include "tables/indexes.h"
#include "tables/primary_key.h"
#include "tables/procedures.h"
#include "tables/tables.h"

namespace {

class TableOnSqlite : public SqliteSession {
protected:
    // The base class has to set up first, because create_t2 needs db ready for use.
    void SetUp() override {
        SqliteSession::SetUp();
        create_t2(db);
    }
    // Bundles this connection for the shared scenario functions. The lambda captures the fixture,
    // so the bundle must not outlive the test.
    DriverUnderTest sqlite() {
        return {db, counting, [this](const std::string& statement) { return shell(statement); }, ""};
    }
};

TEST_F(TableOnSqlite, WalksBothWaysAndChangesOneRow) {
    DriverUnderTest d = sqlite();
    table_walks_both_ways_and_changes_one_row(d);
}

TEST_F(TableOnSqlite, PutOfARowChangedBehindItsBackFindsNothing) {
    DriverUnderTest d = sqlite();
    put_of_a_row_changed_behind_the_tables_back_finds_nothing(d);
}

TEST_F(TableOnSqlite, DeletingOneOfTwoEqualRowsChangesNothing) {
    DriverUnderTest d = sqlite();
    deleting_one_of_two_equal_rows_changes_nothing(d);
}

TEST_F(TableOnSqlite, AddedRowsAreReadByTheNextCursor) {
    DB_TABLE table;
    table.open(db, "T2");
    const std::shared_ptr<RECORD> row = table.empty_record();
    row->field("a").put_integer(9);
    row->field("b").put_string("n");
    table.add(*row);
    // The count follows the insert with no explicit refresh: three rows plus the new one. The
    // condition a > 2 then keeps the rows with 3 and 9.
    EXPECT_EQ(table.count(), 4);
    table.where("a > 2");
    EXPECT_EQ(table.count(), 2);
}

TEST_F(TableOnSqlite, ChangeStatementsLiveFromTheirFirstUseUntilTheRecordSetCloses) {
    DB_TABLE table;
    EXPECT_EQ(table.query(), nullptr);
    table.open(db, "T2");
    ASSERT_NE(table.query(), nullptr);
    EXPECT_EQ(table.query(), table.RECORDSET::query());
    EXPECT_NE(table.table_fields(), nullptr);
    // Opening reads the fields only. Indexes and primary key stay null here because nothing has
    // asked for them yet.
    EXPECT_EQ(table.table_indexes(), nullptr);
    EXPECT_EQ(table.table_primary_key(), nullptr);
    EXPECT_EQ(table.inserter(), nullptr);
    // This first insertion creates the inserter. The updater and the deleter stay null, since no
    // row has been changed or deleted.
    table.add_list({4, std::string("v")});
    ASSERT_NE(table.inserter(), nullptr);
    EXPECT_TRUE(table.inserter()->is_attached());
    EXPECT_EQ(table.updater(), nullptr);
    EXPECT_EQ(table.deleter(), nullptr);
    table.close();
    EXPECT_EQ(table.inserter(), nullptr);
}

TEST_F(TableOnSqlite, UnknownTablesAreNotFound) {
    DB_TABLE table;
    // An unknown name is a failure when opening, but a plain null when asking the database, so
    // callers of db.table have to test the result.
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
    // Key order is c, b, although the table declares b before c. Items are numbered from 1.
    EXPECT_EQ(ix2.column_names(), (std::vector<std::string>{"c", "b"}));
    // SQLite reports every key column as ascending.
    EXPECT_EQ(ix2.sorting_types(), (std::vector<bool>{true, true}));
    // The index was created without unique.
    EXPECT_TRUE(ix2.non_unique());
    EXPECT_EQ(indexes.table(), &t1);
    EXPECT_EQ(ix2.table(), &t1);
    EXPECT_EQ(t1.primary_key().table(), &t1);
}

// In an ODBC catalog pattern the underscore stands for any single character, so the name t_1 also
// matches tx1. If it reached the driver unescaped and unfiltered, column q would show up beside p.
TEST_F(TableOnSqlite, FieldsOfATableAreItsOwnOnly) {
    run("create table t_1(p int)");
    run("create table tx1(q int)");
    db.drop_database_tables();
    EXPECT_EQ(db.tables().item("t_1")->fields().sql_names_array(), std::vector<std::string>{"p"});
}

// Views are listed by whichever types the general options choose.
TEST_F(TableOnSqlite, TableCatalogListsViews) {
    run("create view V as select a from T2");
    // These options are shared by the whole program, so a value left behind would reach later
    // tests.
    TARN_GENERAL_OPTIONS& options = TARN_SERVER::general_options();
    const struct {
        const char* label;
        bool all_tables;
        bool system_tables;
    } cases[] = {{"tables, views and system tables", false, true},
                 {"tables and views", false, false},
                 {"every type", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        options.set_ctg_enumerate_all_tables(c.all_tables);
        options.set_ctg_enumerate_system_tables(c.system_tables);
        // Without dropping the catalog, the second and third cases would look at the tables listed
        // for the first.
        db.drop_database_tables();
        TABLES& tables = db.tables();
        // Both options go back to the first case's values before the first ASSERT, because a
        // failing ASSERT leaves the function at once and would skip the reset.
        options.set_ctg_enumerate_all_tables(false);
        options.set_ctg_enumerate_system_tables(true);
        ASSERT_EQ(tables.count(), 2);
        ASSERT_TRUE(tables.item("V"));
        EXPECT_EQ(tables.item("V")->type(), "VIEW");
        EXPECT_EQ(tables.item("T2")->type(), "TABLE");
        EXPECT_EQ(tables.item("V")->fields().sql_names_array(), std::vector<std::string>{"a"});
    }
}

TEST_F(TableOnSqlite, EveryCatalogLoads) {
    EXPECT_EQ(db.tables().count(), 1);
    EXPECT_EQ(db.tables().to_string(), "T2");
    EXPECT_EQ(db.procedures().count(), 0);
    EXPECT_EQ(db.tables().item("T2")->fields().count(), 2);
    EXPECT_EQ(db.tables().item("T2")->indexes().count(), 0);
    EXPECT_TRUE(db.tables().is_attached());
    db.disconnect();
    // The catalog can still be asked for after disconnecting, but it reports itself as detached.
    EXPECT_FALSE(db.tables().is_attached());
}

TEST_F(TableOnSqlite, DatabaseRunsStatementsOnItsOwnQuery) {
    db.execute("select a from T2 order by a");
    RECORDSET& rows = db.recordset();
    // The rows are counted before the next execute, which runs on the same query of the database.
    EXPECT_EQ(rows.count(), 3);
    db.execute("insert into T2 values (4, 'v')");
    EXPECT_EQ(shell("select count(*) from T2"), "4");
}

// The SQLite driver numbers key columns in table order, whatever order the key names them in.
TEST_F(TableOnSqlite, PrimaryKeyListsItsColumns) {
    // Column c comes first in the table but is not part of the key, so it must be absent from the
    // list.
    run("create table K(c text, a int, b int, primary key(a, b))");
    db.drop_database_tables();
    EXPECT_EQ(db.tables().item("K")->primary_key().column_names(), (std::vector<std::string>{"a", "b"}));
    // A table without a key gives an empty list and no failure.
    EXPECT_TRUE(db.tables().item("T2")->primary_key().column_names().empty());
}

TEST_F(TableOnSqlite, ListOfTableNamesKeepsItsOrder) {
    run("create table t1(c int)");
    db.drop_database_tables();
    const int t2_number = db.tables().item("T2")->index();
    // The blank after the comma is dropped. The new list numbers its entries itself: T2 is 2 here,
    // while its number in the database's own catalog must stay as saved above.
    const std::unique_ptr<TABLES> listed = TABLES::from_string(db, "t1, T2");
    ASSERT_EQ(listed->count(), 2);
    EXPECT_EQ(listed->to_string(), "t1,T2");
    EXPECT_EQ(listed->item("T2")->index(), 2);
    EXPECT_EQ(db.tables().item("T2")->index(), t2_number);
    // One unknown name makes the whole list fail, even though T2 exists.
    EXPECT_EQ(failure_of([&] { TABLES::from_string(db, "T2, nope"); }), "(2) TABLES.from_string: table not found");

    SQL_SELECT select;
    select.attach(db);
    // The order written in the from text is kept, here the reverse of the list above.
    select.compose("*", "T2,t1", "");
    EXPECT_EQ(select.tables()->to_string(), "T2,t1");
}

// The query objects keep their arguments between executions, so the cases in each list build on
// one another and their order matters. Columns 3 and 4 of the results are the table name and the
// table type for tables, and the table name and the column name for fields and keys.
TEST_F(TableOnSqlite, CatalogStatementsListWhatTheirArgumentsName) {
    run("create table t1(c int, d int primary key)");
    run("create view v1 as select c from t1");
    TABLES_CATALOG_QUERY tables(db);
    tables.reattach();
    // The handle passed in goes unused, because the query runs on its own handler, the one given
    // to the check below.
    const auto list_tables = [&](SQLHSTMT) { tables.execute(); };
    // The name pattern %1 from the second case still holds in the third, which therefore lists
    // only v1. init_parameters then clears it, so T2 appears again.
    catalog_calls_list_their_rows(
        tables.handler(),
        {{"tables and views",
          [&](SQLHSTMT s) { tables.set_table_type("TABLE,VIEW"), list_tables(s); },
          {3, 4},
          {"T2|TABLE", "t1|TABLE", "v1|VIEW"}},
         {"names ending in 1", [&](SQLHSTMT s) { tables.set_name("%1"), list_tables(s); }, {3}, {"t1", "v1"}},
         {"views", [&](SQLHSTMT s) { tables.set_table_type("VIEW"), list_tables(s); }, {3}, {"v1"}},
         {"every name and type",
          [&](SQLHSTMT s) { tables.init_parameters(), tables.set_table_type(std::nullopt), list_tables(s); },
          {3},
          {"T2", "t1", "v1"}}});

    TABLE_FIELDS_CATALOG_QUERY fields(db, std::nullopt, std::nullopt, "t1");
    fields.reattach();
    const auto list_fields = [&](SQLHSTMT) { fields.execute(); };
    // Column d is still asked for when the table changes to T2, which has no such column, so no
    // row comes back. Clearing the field name then lists a and b.
    catalog_calls_list_their_rows(
        fields.handler(),
        {{"every column", list_fields, {3, 4}, {"t1|c", "t1|d"}},
         {"column d", [&](SQLHSTMT s) { fields.set_field_name("d"), list_fields(s); }, {4}, {"d"}},
         {"another table", [&](SQLHSTMT s) { fields.set_table_name("T2"), list_fields(s); }, {3, 4}, {}},
         {"its columns", [&](SQLHSTMT s) { fields.set_field_name(std::nullopt), list_fields(s); }, {4}, {"a", "b"}}});

    TABLE_PRIMARY_KEY_CATALOG_QUERY key(db, std::nullopt, std::nullopt, "T2");
    key.reattach();
    catalog_calls_list_their_rows(
        key.handler(), {{"no key", [&](SQLHSTMT) { key.execute(); }, {4}, {}},
                        {"key of t1", [&](SQLHSTMT) { key.set_table_name("t1"), key.execute(); }, {3, 4}, {"t1|d"}}});
}

TEST_F(TableOnSqlite, CatalogEntriesAreCountedFoundAndRemovedByName) {
    run("create table t1(c int)");
    db.drop_database_tables();
    TABLES& tables = db.tables();
    const std::shared_ptr<DB_TABLE> t1 = tables.item("t1");
    ASSERT_TRUE(t1);
    const struct {
        const char* name;
        int count;
    } cases[] = {{"t1", 1}, {"T2", 1}, {"nope", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tables.count_of(c.name), c.count);
        // A name that is not there gives an empty selection and not a failure.
        EXPECT_EQ(tables.items_at_key(c.name).count(), c.count);
        tables.search(c.name);
        EXPECT_EQ(tables.found(), c.count > 0);
    }
    tables.search("t1");
    EXPECT_EQ(tables.found_item(), t1);
    EXPECT_TRUE(tables.items_at_key("t1").has_item(t1));

    // The item and its key must belong together. The refused call removes nothing, as the two
    // removals below still find their entries.
    EXPECT_THROW(tables.remove(tables.item("T2"), "t1"), CONTAINER_ERROR);
    tables.remove(t1, "t1");
    EXPECT_FALSE(tables.has("t1"));
    EXPECT_EQ(tables.count(), 1);
    tables.remove_all("T2");
    EXPECT_EQ(tables.count(), 0);
    // Removing by a name that is already gone fails, unlike counting or searching for it.
    EXPECT_THROW(tables.remove_all("T2"), CONTAINER_ERROR);
}

// Every column of a table entry as "|"-joined text, "NULL" for none.
std::string entry_of(const DB_TABLE& table) {
    std::string text;
    for (const auto& part : {table.qualifier(), table.owner(), table.name(), table.type(), table.remarks()}) {
        text += (text.empty() ? "" : "|") + part.value_or("NULL");
    }
    return text;
}

TEST_F(TableOnSqlite, TablesFillUpFromARecordSetOverTheirCatalogStatement) {
    const std::unique_ptr<TABLES> listed = tables_filled_up(db);
    const std::vector<std::string> entries = {"NULL|NULL|T2|TABLE|NULL", "NULL|NULL|t1|TABLE|NULL"};
    ASSERT_EQ(listed->count(), 2);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // item_no counts from 1 and the vector from 0, hence n - 1.
        EXPECT_EQ(entry_of(*listed->item_no(n)), entries[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(listed->item_no(n)->index(), n);
    }
    EXPECT_EQ(listed->item("t1"), listed->item_no(2));
    // A catalog filled by a program is not read from the data source again.
    EXPECT_FALSE(listed->is_bound());
    listed->remove_all("T2");
    // Dropping the cache neither restores T2 nor loses t1.
    listed->drop_cache();
    EXPECT_EQ(listed->count(), 1);
}

TEST_F(TableOnSqlite, RowsGoInAsListsOfValues) {
    DB_TABLE table;
    table.open(db, "T2");
    // A list fits when it has one value for each column and each value suits its column. Null is
    // accepted for a, a single value is too short, and the swapped pair fails on its types.
    const struct {
        std::vector<Value> values;
        bool valid;
    } cases[] = {{{4, std::string("v")}, true},
                 {{Value{}, std::string("v")}, true},
                 {{4}, false},
                 {{std::string("v"), 4}, false}};
    for (const auto& c : cases) EXPECT_EQ(table.valid_list(c.values), c.valid) << c.values.size();
    EXPECT_TRUE(table.valid_record(table.empty_record().get()));
    EXPECT_FALSE(table.valid_record(nullptr));

    table.add_list({4, std::string("v")});
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    c->at(2);
    // The put replaces the row the cursor stands on, so the second row becomes 2w. The inserted
    // row 0u is stored after 4v and does not move to the cursor's place, as the order by rowid
    // shows.
    table.put_list(*c, {2, std::string("w")});
    table.insert_list(*c, {0, std::string("u")});
    EXPECT_EQ(shell("select a || b from T2 order by rowid"), "1x\n2w\n3z\n4v\n0u");
    table.filter("a > 2");
    EXPECT_EQ(table.count(), 2);
}

// Rows whose label is "bad" are refused both ways; a row written takes its label as b.
class LabelledRow : public RECORD {
public:
    using RECORD::RECORD;
    // Consulted both when a row is fetched and when it is written, so one rule guards both
    // directions.
    bool is_valid() const override { return label != "bad"; }
    std::string label;
    int loaded = 0;

protected:
    void load_attributes() override {
        // A null in b becomes an empty label.
        label = field("b").to_string().value_or("");
        ++loaded;
    }
    // Whatever b held before is overwritten by the label, so the label is the place to change.
    void store_attributes() override { field("b").put_string(label); }
};

class LabelledTable : public DB_TABLE {
public:
    // Points to the record made last, which lets a test look at the object the cursor loads its
    // rows into.
    std::shared_ptr<LabelledRow> current;

protected:
    // Replaces the plain RECORD with the labelled one. It dereferences database(), so the table
    // needs a database by then.
    std::shared_ptr<RECORD> create_record() override {
        current = std::make_shared<LabelledRow>(*database(), std::make_shared<DatabaseTypeCatalog>(*database()));
        return current;
    }
};

TEST_F(TableOnSqlite, RowClassChecksRowsReadAndWritten) {
    LabelledTable table;
    table.open(db, "T2");
    const std::unique_ptr<RS_CURSOR> c = table.cursor();
    c->last();
    // Going to the last of three rows loads each row on the way into the same record, which makes
    // three loads.
    EXPECT_EQ(table.current->loaded, 3);
    EXPECT_EQ(table.current->label, "z");

    LabelledRow row(db, std::make_shared<DatabaseTypeCatalog>(db));
    // Gives the separate row the fields of T2. Without them there would be no a or b to fill.
    row.from_fields(*table.empty_record());
    row.field("a").put_integer(3);
    row.label = "q";
    table.put(*c, row);
    // The q comes from the label alone, since b was not set directly.
    EXPECT_EQ(shell("select b from T2 where a = 3"), "q");
    row.label = "bad";
    EXPECT_EQ(failure_of([&] { table.put(*c, row); }), "(9) RECORD.on_modify: data is not valid");
    // The refusal comes before anything is written, so the earlier value survives.
    EXPECT_EQ(shell("select b from T2 where a = 3"), "q");

    // This row goes in past the table class, so its check has no say until the row is fetched.
    run("insert into T2 values (4, 'bad')");
    table.refresh();
    const std::unique_ptr<RS_CURSOR> again = table.cursor();
    EXPECT_EQ(failure_of([&] { again->last(); }), "(9) RECORD.on_fetch: data is not valid");
}

}  // namespace
