/*
 * Runs the library against the real SQLite driver through unixODBC, so the expected texts and
 * numbers are what that driver and the driver manager answer. The fixture puts a recorder in
 * TARN_SERVER's place for ODBC calls, which lets tests count information requests and spot uses of
 * freed handles. Each test then opens its own DATABASE, by data source or by driver string, and
 * works through it. TearDown puts the plain driver manager back.
 */
#include <gtest/gtest.h>

#include "catalogs/types.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "odbc/unix_odbc.h"
#include "odbc/simple_query.h"
#include "sql/sql_script.h"
#include "recording_odbc.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test starts from a fresh database file.
class SqliteDatabase : public SandboxSuite {
protected:
    void SetUp() override {
        std::filesystem::remove(sandbox().folder.path("t.db"));
        // The recorder is shared by all the tests, so it is emptied before it is installed;
        // otherwise handles and counts from an earlier test would show up here.
        recording = RecordingOdbc();
        TARN_SERVER::api().use(recording);
    }
    void TearDown() override { TARN_SERVER::api().use(driver_manager); }

    // Both are static so that the object handed to TARN_SERVER still exists once a test's fixture
    // has been destroyed.
    static inline RecordingOdbc recording;
    static inline UnixOdbc driver_manager;
};

TEST_F(SqliteDatabase, DriverConnectReadsTheDriversAnswers) {
    DATABASE database;
    database.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    ASSERT_TRUE(database.is_connected());
    EXPECT_EQ(database.name(), "");
    EXPECT_EQ(database.dbms_code(), 6);
    EXPECT_NE(database.transact(), nullptr);
    EXPECT_EQ(database.info()->to_string(SQL_DRIVER_ODBC_VER), "03.00");
    // The DBMS name was already read while connecting, so asking again must be answered from
    // memory and leave the count unchanged.
    const int asked = recording.info_calls;
    database.info()->to_string(SQL_DBMS_NAME);
    EXPECT_EQ(recording.info_calls, asked);
    EXPECT_EQ(database.options().odbc_cursors_use(), static_cast<SQLULEN>(SQL_CUR_USE_IF_NEEDED));
    EXPECT_FALSE(database.procedures_supported());
    EXPECT_FALSE(database.procedures_available());
}

TEST_F(SqliteDatabase, ConnectThroughADataSource) {
    DATABASE database;
    database.connect("t", "me", "secret");
    EXPECT_TRUE(database.is_connected());
    EXPECT_EQ(database.name(), "t");
    EXPECT_EQ(database.connect_string(), "DSN=t;UID=me;PWD=secret;");
}

TEST_F(SqliteDatabase, UnknownDataSourceIsFailureSixFromTheDriverManager) {
    DATABASE database;
    try {
        database.connect("nosuchdsn", "", "");
        // This records the failure but lets the test go on, so the connection state is still
        // checked below.
        ADD_FAILURE() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n"
                     "[unixODBC][Driver Manager]Data source name not found and no default driver specified\n");
    }
    EXPECT_FALSE(database.is_connected());
}

// The catalog is filled by connecting alone; nothing here asks for a refresh.
TEST_F(SqliteDatabase, ConnectingReadsTheTypeCatalog) {
    DATABASE database;
    database.driver_connect(nullptr, sandbox().driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    const TYPES& types = database.types();
    EXPECT_EQ(types.count(), 17);
    ASSERT_TRUE(types.item_by_sql_type(SQL_VARCHAR));
    EXPECT_EQ(types.item_by_sql_type(SQL_VARCHAR)->name(), "varchar");
    EXPECT_EQ(types.item_by_sql_type(SQL_VARCHAR)->precision(), 255);
    ASSERT_TRUE(types.item_by_sql_type(SQL_LONGVARCHAR));
    EXPECT_EQ(types.item_by_sql_type(SQL_LONGVARCHAR)->name(), "text");
    EXPECT_EQ(types.ppe2sql_type(1003), SQL_INTEGER);
    EXPECT_TRUE(types.item("integer"));
}

// The driver manager frees the statements of a connection it disconnects; a statement the
// library still held would be used after that when closed or destroyed.
TEST_F(SqliteDatabase, DisconnectReconnectAndDestroyUseNoFreedHandle) {
    // Declared outside the block so that it outlives the database, whose destructor then has to
    // detach it.
    SIMPLE_QUERY query;
    {
        DATABASE database;
        database.connect("t", "", "");
        ASSERT_EQ(database.types().count(), 17);
        SQL_SCRIPT script(database, ';');
        script.add("create table t (a int); select a from t;");
        script.execute();
        query.attach(database);
        database.disconnect();
        EXPECT_FALSE(query.is_attached());
        database.connect("t", "", "");
        query.attach(database);
        // Refreshing after a reconnect needs a statement of the new connection; one kept from the
        // old connection would be recorded as a dead handle use.
        database.types().refresh();
        EXPECT_EQ(database.types().count(), 17);
        database.disconnect();
        // Connected once more so that the destructor meets an open connection with the query
        // detached.
        database.connect("t", "", "");
    }
    EXPECT_FALSE(query.is_attached());
    EXPECT_EQ(recording.dead_handle_uses, std::vector<std::string>{});
}

// The blank before bogus belongs to its statement and is reported with it. The doubled separator
// sends an empty statement, which the driver manager refuses itself with S1090, so SQLite never
// sees it. "select 1" has no separator and is missing from the report.
TEST_F(SqliteDatabase, ScriptReportsWhatTheDriverAnswers) {
    DATABASE database;
    database.connect("t", "", "");
    SQL_SCRIPT script(database, ';');
    script.add_array({"create table t (a int);", "insert into t", "values (1); bogus;", "select a from t;",
                      "insert into t values (2);;", "select 1"});
    script.execute();
    EXPECT_EQ(*script.exec_results(),
              (Lines{"create table t (a int)", "OK", "insert into t values (1)", "OK", " bogus", "ERROR",
                     "[TARN] ODBC ERROR: S1000\n[SQLite]near \"bogus\": syntax error (1)\n", "select a from t", "OK",
                     "insert into t values (2)", "OK", "", "ERROR",
                     "[TARN] ODBC ERROR: S1090\n[unixODBC][Driver Manager]Invalid string or buffer length\n"}));
    script.clear();
    // The cursor of the select has to be closed before the drop, since SQLite can refuse to drop a
    // table that is still being read.
    script.add("select count(*) from t; drop table t;");
    script.execute();
    EXPECT_EQ(*script.exec_results(), (Lines{"select count(*) from t", "OK", " drop table t", "OK"}));
}

}  // namespace
