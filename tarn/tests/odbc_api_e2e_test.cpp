/*
 * Runs the ODBC_API wrappers against a real SQLite database through its driver. The fixture
 * creates the tables and attaches a statement, whose handle the tests pass to the wrappers. A
 * wrapper leaves its outcome in retcode(), which the tests read before making the next call. The
 * expected rows, names and error codes are those of this driver and of the driver manager.
 */
#include "driver_scenarios.h"
#include "sqlite_session.h"

#include "odbc/session.h"
#include "odbc/simple_query.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class OdbcApiOnSqlite : public SqliteSession {
protected:
    // The base set-up comes first, because creating the tables and attaching the statement both
    // use db.
    void SetUp() override {
        SqliteSession::SetUp();
        create_p1_and_c2(db);
        statement.attach(db);
    }
    ODBC_API& api = TARN_SERVER::api();
    SIMPLE_QUERY statement;
};

// Each case names a call, the result columns to read and the rows expected, joined by "|". Columns
// 3, 4, 7 and 8 of a foreign key row are the key's table and column and the referring table and
// column, so asking from either side gives the same row. In "id|4" the 4 is SQL_INTEGER, the
// column's data type.
TEST_F(OdbcApiOnSqlite, CatalogWrappersListKeysPrivilegesAndRowIdentifiers) {
    const std::optional<std::string> none;
    catalog_calls_list_their_rows(
        statement.handler(),
        {{"sql_foreign_keys of the key's table",
          [&](SQLHSTMT s) { api.sql_foreign_keys(s, none, none, "p1", none, none, none); },
          {3, 4, 7, 8},
          {"p1|id|c2|pid"}},
         {"sql_foreign_keys of the referring table",
          [&](SQLHSTMT s) { api.sql_foreign_keys(s, none, none, none, none, none, "c2"); },
          {3, 4, 7, 8},
          {"p1|id|c2|pid"}},
         {"sql_table_privileges",
          [&](SQLHSTMT s) { api.sql_table_privileges(s, none, none, "p1"); },
          {3, 6},
          {"p1|DELETE", "p1|INSERT", "p1|REFERENCES", "p1|SELECT", "p1|UPDATE"}},
         {"sql_special_columns",
          [&](SQLHSTMT s) { api.sql_special_columns(s, SQL_BEST_ROWID, none, none, "p1", SQL_SCOPE_CURROW, SQL_NULLABLE); },
          {2, 3},
          {"id|4"}}});
}

TEST_F(OdbcApiOnSqlite, RowWrappersFetchDescribeAndPositionTheRows) {
    api.sql_exec_direct(statement.handler(), "select id, n from p1 order by id");
    std::array<char, 32> name{};
    SQLSMALLINT name_length = 0;
    SQLLEN number = 0;
    api.sql_col_attributes(statement.handler(), 2, SQL_COLUMN_NAME, name.data(), name.size(), &name_length, &number);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    EXPECT_EQ(std::string(name.data(), static_cast<std::size_t>(name_length)), "n");

    SQLINTEGER id = 0;
    SQLLEN id_length = 0;
    // Bound once, before the loop: each fetch then writes the next row's key straight into id, so
    // both variables must outlive the fetches.
    api.sql_bind_col(statement.handler(), 1, SQL_C_SLONG, &id, sizeof id, &id_length);
    for (const SQLINTEGER expected : {1, 2}) {
        SQLULEN fetched = 0;
        // Starts as an error, so the success checked below must have been written by the fetch.
        SQLUSMALLINT row_status = SQL_ROW_ERROR;
        api.sql_extended_fetch(statement.handler(), SQL_FETCH_NEXT, 0, &fetched, &row_status);
        ASSERT_EQ(api.retcode(), SQL_SUCCESS) << expected;
        EXPECT_EQ(fetched, 1u);
        EXPECT_EQ(row_status, SQL_ROW_SUCCESS);
        EXPECT_EQ(id, expected);
        api.sql_set_pos(statement.handler(), 1, SQL_POSITION, SQL_LOCK_NO_CHANGE);
        EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    }
    api.sql_more_results(statement.handler());
    EXPECT_EQ(api.retcode(), SQL_NO_DATA_FOUND);

    std::array<char, 64> cursor{};
    SQLSMALLINT cursor_length = 0;
    api.sql_get_cursor_name(statement.handler(), cursor.data(), cursor.size(), &cursor_length);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    EXPECT_GT(cursor_length, 0);
    // The statement belongs to the fixture and outlives this test's locals, so their addresses are
    // released here.
    api.sql_free_stmt(statement.handler(), SQL_UNBIND);
    api.sql_free_stmt(statement.handler(), SQL_CLOSE);

    SQLULEN row = 9;
    api.sql_param_options(statement.handler(), 1, &row);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
}

// What the driver or the driver manager cannot do is recorded for the element's status to tell.
TEST_F(OdbcApiOnSqlite, CallsTheDriverLacksAreRecordedAsErrors) {
    // sql_browse_connect makes the connection itself and so needs a handle that is allocated but
    // not yet connected.
    DATABASE unconnected;
    unconnected.make();
    std::array<char, 256> out{};
    SQLSMALLINT length = 0;
    const struct {
        const char* wrapper;
        std::function<void()> call;
        ODBC_ELEMENT& element;
    } cases[] = {
        {"sql_browse_connect",
         [&] { api.sql_browse_connect(unconnected.handler(), sandbox().driver_string("x.db"), out.data(), out.size(), &length); },
         unconnected},
        {"sql_set_cursor_name", [&] { api.sql_set_cursor_name(statement.handler(), "C1"); }, statement},
        {"sql_column_privileges",
         [&] { api.sql_column_privileges(statement.handler(), std::nullopt, std::nullopt, "p1", std::nullopt); },
         statement},
        {"sql_set_scroll_options",
         [&] { api.sql_set_scroll_options(statement.handler(), SQL_CONCUR_READ_ONLY, SQL_SCROLL_STATIC, 1); },
         statement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrapper);
        c.call();
        ASSERT_EQ(api.retcode(), SQL_ERROR);
        // Collects the diagnostics recorded for the element, which has to happen before the first
        // code is read. IM001 is the driver manager's answer for a function the driver does not
        // support.
        c.element.status()->set_errors_list();
        EXPECT_EQ(c.element.status()->first_error_code(), "IM001");
    }
}

TEST_F(OdbcApiOnSqlite, DriversAreTheConfiguredOnes) {
    const SQLHENV environment = SESSION::default_session().handler();
    Rows drivers;
    std::array<char, 64> description{};
    std::array<char, 256> attributes{};
    SQLSMALLINT description_length = 0;
    SQLSMALLINT attributes_length = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        api.sql_drivers(environment, direction, description.data(), description.size(), &description_length,
                        attributes.data(), attributes.size(), &attributes_length);
        if (api.retcode() != SQL_SUCCESS) break;
        // The driver manager separates the attribute pairs by zero bytes, so reading the buffer as
        // a C string yields just the first pair.
        drivers.push_back(std::string(description.data()) + ": " + attributes.data());
    }
    // The loop stops on any result but success; this tells the end of the list from an error.
    EXPECT_EQ(api.retcode(), SQL_NO_DATA_FOUND);
    EXPECT_EQ(drivers, (Rows{"SQLite3: Driver=libsqlite3odbc.so", "PostgreSQL ANSI: Driver=psqlodbca.so"}));
}

TEST_F(OdbcApiOnSqlite, DescribeColumnKeepsAGrownNameBuffer) {
    api.sql_exec_direct(statement.handler(), "select id, n as a_rather_long_name from p1");
    // Each case describes column 2 through the same binding, one after the other.
    ODBC_API binding(counting);
    const struct {
        int m;
        std::size_t buffer;
    } cases[] = {{31, 32}, {40, 41}, {20, 41}};
    // The buffer needs m + 1 bytes for the closing zero and grows but does not shrink: 31 gives
    // 32, 40 gives 41, and 20 afterwards still leaves 41.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        binding.describe_column(statement.handler(), 2, c.m);
        ASSERT_EQ(binding.retcode(), SQL_SUCCESS);
        EXPECT_EQ(binding.f_name().size(), c.buffer);
        EXPECT_EQ(binding.column_name(), "a_rather_long_name");
        EXPECT_EQ(binding.f_name_len(), 18);
        EXPECT_EQ(binding.f_sqltype(), SQL_VARCHAR);
        EXPECT_EQ(binding.f_prec(), 10);
        EXPECT_EQ(binding.f_scale(), 0);
        EXPECT_EQ(binding.f_required(), SQL_NULLABLE);
    }

    // A name longer than a fresh buffer arrives cut to what the buffer holds; this driver gives the
    // cut length.
    ODBC_API fresh(counting);
    // Five characters and a zero make 6 bytes, so the 18 letters of the name are cut to "a_rat".
    fresh.describe_column(statement.handler(), 2, 5);
    EXPECT_EQ(fresh.f_name().size(), 6u);
    EXPECT_EQ(fresh.column_name(), "a_rat");
}

}  // namespace
