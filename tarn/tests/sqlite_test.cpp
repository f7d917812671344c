#include <gtest/gtest.h>

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "odbc/unix_odbc.h"
#include "odbc/simple_query.h"
#include "sql/sql_script.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The driver manager, counting the information requests.
class CountingOdbc final : public UnixOdbc {
public:
    SQLRETURN sqlgetinfo(SQLHDBC dbc, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT value_max,
                         SQLSMALLINT* value_len) override {
        ++info_calls;
        return UnixOdbc::sqlgetinfo(dbc, type, value, value_max, value_len);
    }
    int info_calls = 0;
};

// The driver manager reads its configuration once per process, so the suite shares one sandbox
// and each test starts from a fresh database file.
class SqliteDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sandbox_ = new OdbcSandbox; }
    static void TearDownTestSuite() {
        delete sandbox_;
        sandbox_ = nullptr;
    }
    void SetUp() override {
        std::filesystem::remove(sandbox.folder.path("t.db"));
        TARN_SERVER::api().use(counting);
    }
    void TearDown() override { TARN_SERVER::api().use(driver_manager); }

    static inline CountingOdbc counting;
    static inline UnixOdbc driver_manager;
    static inline OdbcSandbox* sandbox_ = nullptr;
    OdbcSandbox& sandbox = *sandbox_;
};

TEST_F(SqliteDatabase, DriverConnectReadsTheDriversAnswers) {
    DATABASE database;
    database.driver_connect(nullptr, sandbox.driver_string("x.db"), SQL_DRIVER_NOPROMPT);
    ASSERT_TRUE(database.is_connected());
    EXPECT_EQ(database.name(), "");
    EXPECT_EQ(database.dbms_code(), 6);
    EXPECT_NE(database.transact(), nullptr);
    EXPECT_EQ(database.info()->to_string(SQL_DRIVER_ODBC_VER), "03.00");
    const int asked = counting.info_calls;
    database.info()->to_string(SQL_DBMS_NAME);
    EXPECT_EQ(counting.info_calls, asked);
    EXPECT_EQ(database.options().odbc_cursors_use(), 1u);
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
        ADD_FAILURE() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n"
                     "[unixODBC][Driver Manager]Data source name not found and no default driver specified\n");
    }
    EXPECT_FALSE(database.is_connected());
}

TEST_F(SqliteDatabase, DisconnectReconnectAndDestroyRaiseNothing) {
    SIMPLE_QUERY query;
    {
        DATABASE database;
        database.connect("t", "", "");
        SQL_SCRIPT script(database, ';');
        script.add("create table t (a int); select a from t;");
        script.execute();
        query.attach(database);
        database.disconnect();
        EXPECT_FALSE(query.is_attached());
        database.connect("t", "", "");
        query.attach(database);
        EXPECT_TRUE(database.is_connected());
    }
    EXPECT_FALSE(query.is_attached());
}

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
    script.add("select count(*) from t; drop table t;");
    script.execute();
    EXPECT_EQ(*script.exec_results(), (Lines{"select count(*) from t", "OK", " drop table t", "OK"}));
}

}  // namespace
