/*
 * Checks the life of a statement against the scripted driver: attaching, executing, describing
 * parameters, cancelling and being dropped with its database. The fixture connects one database
 * before each test; a test then scripts answers in driver, runs a statement and reads back the
 * calls and texts the driver recorded. Since connecting makes calls of its own, tests either
 * compare with the counts taken just before a step or look at functions that connecting does not
 * disturb. Uses of freed handles show up in dead_handle_uses.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "catalogs/procedure_parameters_catalog_query.h"
#include "catalogs/procedures_catalog_query.h"
#include "catalogs/table_fields_catalog_query.h"
#include "catalogs/table_primary_key_catalog_query.h"
#include "catalogs/tables_catalog_query.h"
#include "catalogs/types_catalog_query.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "odbc/simple_query.h"
#include "queries/parameters.h"
#include "queries/query.h"

#include <map>
#include <string>

namespace {

// SetUp must run the base version first, because it puts the scripted driver in place and connect
// already calls it.
class SimpleQuery : public ScriptedDriverTest {
protected:
    void SetUp() override {
        ScriptedDriverTest::SetUp();
        database.connect("t", "", "");
    }
    DATABASE database;
};

// The type catalog's statement is one of them.
TEST_F(SimpleQuery, DisconnectDropsTheStatementsBeforeTheConnection) {
    SIMPLE_QUERY query;
    query.attach(database);
    ASSERT_EQ(database.queries().size(), 2u);
    database.disconnect();
    EXPECT_FALSE(query.is_attached());
    EXPECT_TRUE(database.queries().empty());
    // One drop for the query and one for the type catalog's statement.
    EXPECT_EQ(driver.calls["SQLFreeStmt(DROP)"], 2);
    database.connect("t", "", "");
    database.close();
    EXPECT_TRUE(driver.dead_handle_uses.empty());
    // Still 2: connecting again and closing drops no further statement.
    EXPECT_EQ(driver.calls["SQLFreeStmt(DROP)"], 2);
}

TEST_F(SimpleQuery, DestroyingTheDatabaseFirstLeavesTheQueryDetached) {
    // Held by pointer so that it can outlive the inner database and be destroyed at a chosen
    // moment.
    auto query = std::make_unique<SIMPLE_QUERY>();
    {
        DATABASE other;
        other.connect("t", "", "");
        query->attach(other);
    }
    EXPECT_FALSE(query->is_attached());
    // The query's destructor runs when its database is already gone, so it must not touch the
    // handle that was freed with it.
    query.reset();
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

// Each kind of statement runs its own call once attached; a plain one is only attached.
TEST_F(SimpleQuery, ExecuteOnAttachesThenRunsWhatTheStatementHolds) {
    SIMPLE_QUERY plain;
    QUERY query("select 1");
    TABLES_CATALOG_QUERY tables(database);
    const struct {
        const char* label;
        SIMPLE_QUERY& statement;
        std::string call;  // empty: none
    } cases[] = {{"plain statement", plain, ""},
                 {"query", query, "SQLExecDirect"},
                 {"catalog statement", tables, "SQLTables"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A copy of the counts before the step. One SQLAllocStmt and the statement's own call are
        // added, and all three functions are compared, so a catalog statement that also ran
        // SQLExecDirect would fail here.
        std::map<std::string, int> expected = driver.calls;
        ++expected["SQLAllocStmt"];
        if (!c.call.empty()) ++expected[c.call];
        c.statement.execute_on(database);
        EXPECT_TRUE(c.statement.is_attached());
        EXPECT_EQ(c.statement.database(), &database);
        for (const char* call : {"SQLAllocStmt", "SQLExecDirect", "SQLTables"}) {
            EXPECT_EQ(driver.calls[call], expected[call]) << call;
        }
    }
    // The catalog statement ran after the query, yet the query's text is still the last one:
    // catalog calls record no text.
    EXPECT_EQ(driver.executed.back(), "select 1");
}

// The kind can be read without any of these statements being executed.
TEST_F(SimpleQuery, EveryKindOfStatementTellsItsKind) {
    SIMPLE_QUERY plain;
    QUERY query;
    TYPES_CATALOG_QUERY types(database);
    TABLES_CATALOG_QUERY tables(database);
    PROCEDURES_CATALOG_QUERY procedures(database);
    TABLE_FIELDS_CATALOG_QUERY fields(database, std::nullopt, std::nullopt, "t");
    PROCEDURE_PARAMETERS_CATALOG_QUERY parameters(database, std::nullopt, std::nullopt, "p");
    TABLE_PRIMARY_KEY_CATALOG_QUERY key(database, std::nullopt, std::nullopt, "t");
    const struct {
        const char* label;
        const SIMPLE_QUERY& statement;
        int type;
    } cases[] = {{"plain", plain, 0},           {"query", query, 100},        {"types", types, 1},
                 {"tables", tables, 2},         {"procedures", procedures, 3}, {"fields", fields, 5},
                 {"parameters", parameters, 8}, {"primary key", key, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.statement.type(), c.type);
    }
}

TEST_F(SimpleQuery, RelaxFailureIsFailureSixWithTheStatusText) {
    SIMPLE_QUERY query;
    query.attach(database);
    // One failing answer and one record to explain it. The record's state and message form the end
    // of the expected text, and the 6 in front is the failure's code.
    driver.returns["SQLFreeStmt"] = {SQL_ERROR};
    driver.records = {{"24000", "invalid cursor state", 0}};
    try {
        query.relax();
        // Reached only if relax did not throw.
        ADD_FAILURE() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(6) SIMPLE_QUERY.relax:   [TARN] ODBC ERROR: 24000\ninvalid cursor state\n");
    }
}

TEST_F(SimpleQuery, ReportsColumnsRowsAndActivity) {
    SIMPLE_QUERY query;
    query.attach(database);
    driver.row_count = 3;
    EXPECT_EQ(query.affected_rows(), 3);
    // Three affected rows do not make a statement active; two result columns do, as the next lines
    // show.
    EXPECT_FALSE(query.is_active());
    driver.result_columns = 2;
    EXPECT_EQ(query.no_columns(), 2);
    EXPECT_TRUE(query.is_active());
    // The driver refuses the cancel and still reports two columns, yet the statement counts as
    // inactive afterwards.
    driver.returns["SQLCancel"] = {SQL_ERROR};
    query.cancel();
    EXPECT_FALSE(query.is_active());
}

TEST_F(SimpleQuery, ParametersAreDescribedOnceAndARefusedOneStaysInvalid) {
    QUERY query("select {a}, {b}");
    query.prepare_on(database);
    // The first marker is described and the second refused.
    driver.returns["SQLDescribeParam"] = {SQL_SUCCESS, SQL_ERROR};
    const auto& described = query.parameters().describe_parameters();
    ASSERT_TRUE(described);
    ASSERT_EQ(described->size(), 2u);
    const DESCRIBE_PARAMETER& a = (*described)[0];
    EXPECT_TRUE(a.is_valid());
    EXPECT_EQ(a.number(), 1);
    EXPECT_EQ(a.sql_type(), SQL_VARCHAR);
    EXPECT_EQ(a.precision(), 255u);
    // The driver describes each parameter as SQL_NULLABLE, which makes it not required.
    EXPECT_FALSE(a.is_required());
    EXPECT_FALSE((*described)[1].is_valid());
    // A refused description keeps number 0 and not its position 2.
    EXPECT_EQ((*described)[1].number(), 0);
    query.parameters().describe_parameters();
    // Still 2 after the second call, so the refused marker is not asked for again either.
    EXPECT_EQ(driver.calls["SQLDescribeParam"], 2);
}

TEST_F(SimpleQuery, NoParameterDescriptionsWithoutMarkersOrDriverSupport) {
    const struct {
        const char* text;
        bool describes;
    } cases[] = {{"select 1", true}, {"select {a}", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before other connects, so that connection never sees a driver that has the function.
        // It stays missing for the rest of the loop, which is why this case comes last.
        if (!c.describes) driver.missing_functions.insert(SQL_API_SQLDESCRIBEPARAM);
        DATABASE other;
        other.connect("t", "", "");
        QUERY query(c.text);
        query.prepare_on(other);
        EXPECT_FALSE(query.parameters().describe_parameters());
        EXPECT_EQ(driver.calls["SQLDescribeParam"], 0);
    }
}

}  // namespace
