/*
 * Runs the ODBC wrapper against a live PostgreSQL database: catalog listings, cursor names, native
 * text, scroll options and column descriptions. The fixture creates the tables p1 and c2 through
 * the session's connection and attaches one statement to it; the tests then pass that statement's
 * handle to the wrapper. A call's outcome is read back from the wrapper through retcode, so it is
 * checked before the next call on the same object.
 */
#include "pg_session.h"

#include "odbc/simple_query.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class OdbcApiOnPostgres : public PgSession {
protected:
    void SetUp() override {
        PgSession::SetUp();
        // A skip in the base SetUp only leaves that function, so it is asked for again here;
        // without a connection the tables could not be created.
        if (IsSkipped()) return;
        create_p1_and_c2(db);
        statement.attach(db);
    }
    ODBC_API& api = TARN_SERVER::api();
    SIMPLE_QUERY statement;
};

TEST_F(OdbcApiOnPostgres, CatalogWrappersListKeysPrivilegesAndRowVersions) {
    const std::optional<std::string> none;
    // Each case gives a label, the call, the result columns to read and the rows they should give,
    // joined by bars. For the foreign key, columns 2 to 4 are p1's side, 7 and 8 are c2's, and 12
    // is the constraint's name.
    catalog_calls_list_their_rows(
        statement.handler(),
        {{"sql_foreign_keys",
          [&](SQLHSTMT s) { api.sql_foreign_keys(s, none, "public", "p1", none, none, none); },
          {2, 3, 4, 7, 8, 12},
          {"public|p1|id|c2|pid|c2_pid_fkey"}},
         {"sql_table_privileges",
          [&](SQLHSTMT s) { api.sql_table_privileges(s, none, "public", "p1"); },
          {3, 5, 6},
          {"p1|postgres|INSERT", "p1|postgres|SELECT", "p1|postgres|UPDATE", "p1|postgres|DELETE",
           "p1|postgres|REFERENCES"}},
         {"sql_special_columns",
          [&](SQLHSTMT s) { api.sql_special_columns(s, SQL_ROWVER, none, "public", "p1", SQL_SCOPE_CURROW, SQL_NULLABLE); },
          {2},
          {"xmin"}}});

    // The driver manager offers no column privileges of this driver.
    api.sql_column_privileges(statement.handler(), none, "public", "p1", none);
    EXPECT_EQ(api.retcode(), SQL_ERROR);
    statement.status()->set_errors_list();
    // IM001 is the standard state for a function the driver does not support.
    EXPECT_EQ(statement.status()->first_error_code(), "IM001");
}

TEST_F(OdbcApiOnPostgres, CursorNamesNativeTextAndScrollOptions) {
    api.sql_set_cursor_name(statement.handler(), "C1");
    ASSERT_EQ(api.retcode(), SQL_SUCCESS);
    std::array<char, 64> cursor{};
    SQLSMALLINT cursor_length = 0;
    api.sql_get_cursor_name(statement.handler(), cursor.data(), cursor.size(), &cursor_length);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    // The returned length bounds the string, so the zeros filling the rest of the buffer take no
    // part in the comparison.
    EXPECT_EQ(std::string(cursor.data(), static_cast<std::size_t>(cursor_length)), "C1");

    const std::string text = "select n from p1 where id = 1";
    std::array<char, 128> native{};
    SQLINTEGER native_length = 0;
    api.sql_native_sql(db.handler(), text, native.data(), native.size(), &native_length);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    EXPECT_EQ(std::string(native.data(), static_cast<std::size_t>(native_length)), text);

    // The options come before the execution because they shape the cursor it opens.
    api.sql_set_scroll_options(statement.handler(), SQL_CONCUR_READ_ONLY, SQL_SCROLL_STATIC, 1);
    EXPECT_EQ(api.retcode(), SQL_SUCCESS);
    api.sql_exec_direct(statement.handler(), text);
    EXPECT_EQ(rows_of(statement.handler(), {1}), Rows{"a"});
}

// This driver gives the whole name's length, longer than what the buffer holds.
TEST_F(OdbcApiOnPostgres, DescribeColumnCutsANameLongerThanItsBuffer) {
    api.sql_exec_direct(statement.handler(), "select id, n as a_rather_long_name from p1");
    ODBC_API binding(counting);
    // With room for 5 characters the name is cut to a_rat, while its length is still given as 18;
    // room for 31 holds it whole.
    binding.describe_column(statement.handler(), 2, 5);
    EXPECT_EQ(binding.retcode(), SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(binding.f_name_len(), 18);
    EXPECT_EQ(binding.column_name(), "a_rat");
    binding.describe_column(statement.handler(), 2, 31);
    EXPECT_EQ(binding.column_name(), "a_rather_long_name");
    EXPECT_EQ(binding.f_sqltype(), SQL_VARCHAR);
    EXPECT_EQ(binding.f_prec(), 10);
}

}  // namespace
