/*
 * Checks what a live PostgreSQL connection reports about its driver, its types and its support for
 * procedures, and how a script runs several statements over that connection. The fixture creates a
 * database and connects to it before the test body starts.
 */
#include <gtest/gtest.h>

#include "catalogs/types.h"
#include "odbc/database.h"
#include "sql/sql_script.h"
#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test has a database of its own.
class PostgresDatabase : public SandboxSuite {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
        database.driver_connect(nullptr, pg->driver_string(), SQL_DRIVER_NOPROMPT);
    }

    // Members are destroyed in reverse order, so the connection goes before the database it is
    // connected to.
    std::unique_ptr<PgDatabase> pg;
    DATABASE database;
};

TEST_F(PostgresDatabase, DriverIsOfTheOtherKindAndSpeaksOdbcThreeFiftyOne) {
    ASSERT_TRUE(database.is_connected());
    EXPECT_EQ(database.dbms_code(), 6);
    EXPECT_EQ(database.info()->to_string(SQL_DRIVER_ODBC_VER), "03.51");
    EXPECT_NE(database.transact(), nullptr);
    const TYPES& types = database.types();
    // The lookup can come back empty, so it is asserted before the next line follows the pointer.
    ASSERT_TRUE(types.item_by_sql_type(SQL_INTEGER));
    EXPECT_EQ(types.item_by_sql_type(SQL_INTEGER)->name(), "int4");
    EXPECT_EQ(types.ppe2sql_type(1009), SQL_VARCHAR);
    EXPECT_TRUE(database.procedures_supported());
    EXPECT_TRUE(database.procedures_available());
}

// A statement that leaves its cursor open makes the next one on the statement fail with S1010
// here, so the script closes the cursor after every statement.
TEST_F(PostgresDatabase, ScriptRunsEveryStatementAfterASelect) {
    SQL_SCRIPT script(database, ';');
    script.add_array({"select 1;", "create table t1 (a int);", "insert into t1 values (1);", "select a from t1;",
                      "insert into t1 values (2);", "bogus;"});
    script.execute();
    // Each statement is listed without its separator and followed by OK or ERROR. An error adds
    // the driver's text as one more entry, so six statements give 13 entries.
    EXPECT_EQ(*script.exec_results(),
              (Lines{"select 1", "OK", "create table t1 (a int)", "OK", "insert into t1 values (1)", "OK",
                     "select a from t1", "OK", "insert into t1 values (2)", "OK", "bogus", "ERROR",
                     "[TARN] ODBC ERROR: 42601\nERROR: syntax error at or near \"bogus\";\n"
                     "Error while executing the query\n"}));
    // The count is asked for outside the script's connection. Two rows mean that the insert after
    // the select ran too, and that the failed last statement undid neither.
    EXPECT_EQ(pg->query("select count(*) from t1"), "2\n");
}

}  // namespace
