/*
 * Runs tables, catalogs and stored functions end to end against a live PostgreSQL database. Most
 * tests create their objects with plain SQL, reach them through the connection's catalog lists or
 * catalog statements, and compare what comes back with what was created. For functions the path
 * goes on from the opened procedure to its parameters, the call and the returned value. Other
 * tests pass the connection to shared scenarios.
 */
#include "pg_session.h"

#include "catalogs/procedure_parameters_catalog_query.h"
#include "catalogs/procedures_catalog_query.h"
#include "fields/fields.h"
#include "queries/parameters.h"
#include "tables/db_procedure.h"
#include "tables/db_table.h"
#include "tables/indexes.h"
#include "tables/primary_key.h"
#include "tables/procedures.h"
#include "tables/tables.h"

namespace {

class TableOnPostgres : public PgSession {
protected:
    void SetUp() override {
        PgSession::SetUp();
        // After a skip there is no connection, so the table is created only when the base has made
        // one.
        if (!IsSkipped()) create_t2(db);
    }
};

TEST_F(TableOnPostgres, WalksBothWaysAndChangesOneRow) {
    // The bundle holds the connection, the counting driver manager, a psql shell on the same
    // database and a query for a stored length, so the scenario receives what is particular to
    // this driver as data.
    DriverUnderTest d = postgres();
    table_walks_both_ways_and_changes_one_row(d);
}

TEST_F(TableOnPostgres, PutOfARowChangedBehindItsBackFindsNothing) {
    DriverUnderTest d = postgres();
    put_of_a_row_changed_behind_the_tables_back_finds_nothing(d);
}

TEST_F(TableOnPostgres, DeletingOneOfTwoEqualRowsChangesNothing) {
    DriverUnderTest d = postgres();
    deleting_one_of_two_equal_rows_changes_nothing(d);
}

using CatalogsOnPostgres = PgSession;

TEST_F(CatalogsOnPostgres, NamedParametersTakeLongValuesAndTimes) {
    DriverUnderTest d = postgres();
    named_parameters_take_long_values_and_times(d);
}

TEST_F(CatalogsOnPostgres, FieldsOfATableAreItsOwnOnly) {
    // An underscore matches any one character in a catalog search pattern. Taken as a pattern, t_1
    // would also match tx1 and bring in its column q.
    run("create table t_1(p int)");
    run("create table tx1(q int)");
    EXPECT_EQ(db.tables().item("t_1")->fields().sql_names_array(), std::vector<std::string>{"p"});
}

TEST_F(CatalogsOnPostgres, IndexesKeepTheirColumnsAndSortingOrders) {
    run("create table t1(a int, b int, c int)");
    // The index has c before b, against the table's order, so columns listed by their place in the
    // table would fail the check.
    run("create index ix2 on t1(c desc, b asc)");
    const std::shared_ptr<INDEX> ix2 = db.tables().item("t1")->indexes().item("ix2");
    ASSERT_TRUE(ix2);
    EXPECT_EQ(ix2->column_names(), (std::vector<std::string>{"c", "b"}));
    // True stands for ascending. The entries follow column_names: c desc gives false and b asc
    // gives true.
    EXPECT_EQ(ix2->sorting_types(), (std::vector<bool>{false, true}));
}

TEST_F(CatalogsOnPostgres, PrimaryKeyHasItsNameAndKeyOrder) {
    // The key is declared as b, a although the table has a first. It has no name of its own, so
    // PostgreSQL calls it k_pkey.
    run("create table k(a int, b int, c int, primary key(b, a))");
    run("create table n(a int)");
    const PRIMARY_KEY& key = db.tables().item("k")->primary_key();
    EXPECT_EQ(key.name(), "k_pkey");
    EXPECT_EQ(key.column_names(), (std::vector<std::string>{"b", "a"}));
    // A table without a primary key still gives a key object, one with no columns.
    EXPECT_TRUE(db.tables().item("n")->primary_key().column_names().empty());
}

TEST_F(CatalogsOnPostgres, OverloadedFunctionsLoadAndFunctionsAreCalledWithTheirOwnParameters) {
    run("create function f(x int) returns int as 'select x' language sql");
    run("create function f(x int, y int) returns int as 'select x + y' language sql");
    // The names g_1 and gx1 differ only at the underscore, so an unescaped pattern would add q to
    // the parameters of g_1.
    run("create function g_1(a int, b varchar) returns int as 'select a + length(b)' language sql");
    run("create function gx1(q int) returns int as 'select q' language sql");
    ASSERT_TRUE(db.procedures().item("f"));
    const std::unique_ptr<DB_PROCEDURE> g = db.procedure("g_1");
    ASSERT_TRUE(g);
    PARAMETERS& parameters = g->parameters();
    // The result comes first in the list, under the name RESULT. In the call text it is the marker
    // before the equals sign, and a and b are the two in brackets.
    EXPECT_EQ(parameters.sql_names_array(), (std::vector<std::string>{"RESULT", "a", "b"}));
    EXPECT_EQ(g->sql_string(), "{?=call g_1(?,?)}");
    parameters.put(2, "a");
    parameters.put(std::string("xyz"), "b");
    g->execute();
    // 2 plus the length of xyz gives 5, read once by name and once through return_value.
    EXPECT_EQ(parameters.to_integer("RESULT"), 5);
    EXPECT_EQ(g->return_value().to_integer(), 5);
}

TEST_F(CatalogsOnPostgres, ProcedureStatementsListWhatTheirArgumentsName) {
    run("create function f1(a int, b int) returns int as 'select a + b' language sql");
    run("create function f2(c int) returns int as 'select c' language sql");
    run("create function g1(d int) returns int as 'select d' language sql");
    PROCEDURES_CATALOG_QUERY procedures(db);
    // The handle is passed to the checker below, so the statement must have one by then.
    procedures.reattach();
    // The handle argument is ignored because the query object runs on its own statement, the one
    // whose handle the checker was given.
    const auto list_procedures = [&](SQLHSTMT) { procedures.execute(); };
    // The filters carry over between cases. The second keeps the owner public and adds f%, which
    // drops g1; the third replaces both.
    catalog_calls_list_their_rows(
        procedures.handler(),
        {{"the owner's", [&](SQLHSTMT s) { procedures.set_owner("public"), list_procedures(s); }, {2, 3},
          {"public|f1", "public|f2", "public|g1"}},
         {"names starting with f", [&](SQLHSTMT s) { procedures.set_name("f%"), list_procedures(s); }, {3},
          {"f1", "f2"}},
         {"another owner's",
          [&](SQLHSTMT s) { procedures.set_owner("pg_catalog"), procedures.set_name("f1"), list_procedures(s); },
          {3},
          {}}});

    PROCEDURE_PARAMETERS_CATALOG_QUERY parameters(db, std::nullopt, "public", "f1");
    parameters.reattach();
    const auto list_parameters = [&](SQLHSTMT) { parameters.execute(); };
    // The driver lists nothing once a parameter name is given, whatever the name.
    catalog_calls_list_their_rows(
        parameters.handler(),
        {{"every parameter", list_parameters, {3, 4}, {"f1|", "f1|a", "f1|b"}},
         {"another procedure", [&](SQLHSTMT s) { parameters.set_proc_name("f2"), list_parameters(s); }, {3, 4},
          {"f2|", "f2|c"}},
         {"another owner's", [&](SQLHSTMT s) { parameters.set_owner("pg_catalog"), list_parameters(s); }, {4}, {}}});
}

// A caller that runs the call itself reads the result through the query's output step.
TEST_F(CatalogsOnPostgres, AFunctionRunByTheCallerGivesItsResultThroughItsOutputParameters) {
    run("create function h(a int) returns int as 'select a * 3' language sql");
    const std::unique_ptr<DB_PROCEDURE> h = db.procedure("h");
    ASSERT_TRUE(h);
    // The output step needs the parameters that input_parameters binds, so calling it first is a
    // failure.
    EXPECT_EQ(failure_of([&] { h->output_parameters(); }), "(12) DB_PROCEDURE.output_parameters: parameters are not bound");
    PARAMETERS& parameters = h->parameters();
    parameters.put(7, "a");
    // Binding comes before the run, so that the driver knows where to read 7 and where to put the
    // result.
    h->input_parameters();
    // The call must run on h's own handle, since the parameters are bound to that statement.
    TARN_SERVER::api().sql_exec_direct(h->handler(), h->sql_string());
    ASSERT_TRUE(h->status()->ok());
    EXPECT_EQ(parameters.to_integer("RESULT"), 0) << "nothing is read back before the output step";
    h->output_parameters();
    // 7 times 3 is 21, and RESULT takes it only in the output step.
    EXPECT_EQ(parameters.to_integer("RESULT"), 21);
}

TEST_F(CatalogsOnPostgres, OverloadedFunctionsAreCountedAndRemovedByName) {
    run("create function f(x int) returns int as 'select x' language sql");
    run("create function f(x int, y int) returns int as 'select x + y' language sql");
    PROCEDURES& procedures = db.procedures();
    EXPECT_EQ(procedures.count_of("f"), 2);
    // The name may carry its owner in front and still counts the same two overloads.
    EXPECT_EQ(procedures.count_of("public.f"), 2);
    EXPECT_EQ(procedures.count_of("nope"), 0);
    const SIMPLE_LIST_<std::shared_ptr<DB_PROCEDURE>> overloads = procedures.items_at_key("f");
    ASSERT_EQ(overloads.count(), 2);
    procedures.search("f");
    EXPECT_TRUE(procedures.found());
    // The total is taken before the removals, so the last check holds however many other functions
    // the catalog lists.
    const int all = procedures.count();
    // This removes one overload and leaves the other under the same name; remove_all then takes
    // what is left.
    procedures.remove(procedures.item("f"), "f");
    EXPECT_EQ(procedures.count_of("f"), 1);
    procedures.remove_all("f");
    EXPECT_EQ(procedures.count_of("f"), 0);
    EXPECT_EQ(procedures.count(), all - 2);
}

TEST_F(CatalogsOnPostgres, TablesFillUpFromARecordSetOverTheirCatalogStatement) {
    // This list is filled separately from the connection's own, so equal counts show that both
    // routes load the same number of tables.
    const std::unique_ptr<TABLES> listed = tables_filled_up(db);
    EXPECT_EQ(listed->count(), db.tables().count());
    const std::shared_ptr<DB_TABLE> t1 = listed->item("t1");
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->qualifier(), pg->name());
    EXPECT_EQ(t1->owner(), "public");
    EXPECT_EQ(t1->type(), "TABLE");
    // The driver gives an empty remark where the catalog has none.
    EXPECT_EQ(t1->remarks(), "");
}

TEST_F(CatalogsOnPostgres, IntegersBeyond32BitsAreRefusedAndCountsRead) {
    integers_beyond_32_bits_are_refused_and_counts_read(db);
}

}  // namespace
