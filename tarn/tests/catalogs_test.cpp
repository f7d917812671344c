#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"
#include "tables/index.h"
#include "tables/indexes.h"
#include "tables/primary_key.h"
#include "tables/tables.h"

namespace {

class Catalogs : public ScriptedDriverTest {
protected:
    void SetUp() override {
        ScriptedDriverTest::SetUp();
        database.connect("t", "", "");
    }
    // A row of SQLStatistics: NON_UNIQUE, INDEX_NAME, TYPE, SEQ_IN_INDEX, COLUMN_NAME, COLLATION.
    static ScriptedDriver::Row statistics(const std::string& non_unique, const std::string& name, const std::string& type,
                                          const std::string& position, const std::string& column,
                                          const std::optional<std::string>& collation) {
        return {"q", "o", "t", non_unique, std::nullopt, name, type, position, column, collation,
                std::nullopt, std::nullopt, std::nullopt};
    }
    DATABASE database;
};

TEST_F(Catalogs, IndexColumnsTakeTheirPositionsAndCollations) {
    INDEXES indexes(database, std::nullopt, std::nullopt, "t");
    driver.rows = {statistics("0", "", "0", "0", "", std::nullopt),
                   statistics("0", "ix", "3", "2", "b", "D"),
                   statistics("0", "ix", "3", "1", "a", "A"),
                   statistics("1", "iy", "3", "1", "c", std::nullopt)};
    indexes.refresh();
    ASSERT_EQ(indexes.count(), 2);
    const INDEX& ix = *indexes.item_no(1);
    EXPECT_EQ(ix.name(), "ix");
    EXPECT_FALSE(ix.non_unique());
    EXPECT_EQ(ix.column_names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ix.sorting_types(), (std::vector<bool>{true, false}));
    const INDEX& iy = *indexes.item_no(2);
    EXPECT_TRUE(iy.non_unique());
    EXPECT_EQ(iy.sorting_types(), std::vector<bool>{false});
}

TEST_F(Catalogs, IndexesThatCannotBeListedAreNotValid) {
    INDEXES indexes(database, std::nullopt, std::nullopt, "t");
    driver.returns["SQLStatistics"] = {SQL_SUCCESS_WITH_INFO};
    try {
        indexes.refresh();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(9) INDEXES.refresh: data is not valid");
    }
}

TEST_F(Catalogs, TableCatalogAsksForTheTypesTheOptionsChoose) {
    driver.rows = {{"q", "o", "t", "TABLE"}};
    ASSERT_EQ(database.tables().count(), 1);
    EXPECT_EQ(driver.catalog_arguments.back(),
              (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt,
                                                       "TABLE, VIEW, SYSTEM TABLE"}));
    TARN_SERVER::general_options().set_ctg_enumerate_all_tables(true);
    database.tables().refresh();
    TARN_SERVER::general_options().set_ctg_enumerate_all_tables(false);
    EXPECT_EQ(driver.catalog_arguments.back()[3], std::nullopt);
    EXPECT_EQ(database.tables().count(), 0);
}

// A name longer than its bound buffer is read whole with SQLGetData, and only such a name: a
// name cut to its buffer's size would be another table's.
TEST_F(Catalogs, NamesOfAnyLengthAreReadWhole) {
    const std::string long_name(5000, 'n');
    const std::size_t reads = driver.get_data_types.size();
    driver.rows = {{"q", "o", long_name, "TABLE"}, {"q", "o", std::string(127, 'm'), "TABLE"}};
    ASSERT_EQ(database.tables().count(), 2);
    EXPECT_EQ(database.tables().item_no(1)->name(), long_name);
    EXPECT_EQ(database.tables().item_no(2)->name(), std::string(127, 'm'));
    EXPECT_EQ(driver.get_data_types.size(), reads + 2) << "two chunks of the long name";

    INDEXES indexes(database, std::nullopt, std::nullopt, long_name);
    driver.rows = {statistics("0", "ix", "3", "1", long_name, "A")};
    indexes.refresh();
    ASSERT_EQ(indexes.count(), 1);
    EXPECT_EQ(indexes.item_no(1)->column_names(), std::vector<std::string>{long_name});
}

TEST_F(Catalogs, ALongNameTheDriverDoesNotHandOutFailsTheReading) {
    driver.rows = {{"q", "o", std::string(200, 'n'), "TABLE"}};
    driver.returns["SQLGetData"] = {SQL_ERROR};
    driver.records = {{"S1109", "Invalid cursor position", 0}};
    try {
        database.tables();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "(6) TABLES.enumerate_tables: 'sql_get_data'  [TARN] ODBC ERROR: S1109\nInvalid cursor position\n");
    }
}

// A row of SQLColumns: COLUMN_NAME, DATA_TYPE, TYPE_NAME, PRECISION, SCALE, NULLABLE.
ScriptedDriver::Row column(const std::string& table, const std::string& name, const std::string& sql_type) {
    return {std::nullopt, std::nullopt, table, name, sql_type, "t", "10", "10", "0", "10", "1", std::nullopt};
}

// A column whose type the library cannot hold names its table, itself and its SQL type.
TEST_F(Catalogs, ARefusedColumnTypeNamesItsTableColumnAndSqlType) {
    const struct {
        const char* sql_type;
        int code;
        const char* text;
    } cases[] = {
        {"-11", 5, "(5) TYPES.sql2e_type: bad type: column \"id\" of table \"u\", SQL type -11"},
        {"-150", 5, "(5) FIELD_ATTRIBUTES.finalize_settings: bad type: column \"id\" of table \"u\", SQL type -150"},
        // The data source lists no type that could store integers.
        {"4", 12, "(12) TYPES.ppe2sql_type: impossible to pick up SQL type: column \"id\" of table \"u\", SQL type 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql_type);
        DB_TABLE table(database, std::nullopt, std::nullopt, "u", "TABLE");
        driver.rows = {column("u", "id", c.sql_type)};
        try {
            table.fields();
            ADD_FAILURE() << "no failure";
        } catch (const TarnFailure& failure) {
            EXPECT_STREQ(failure.what(), c.text);
            EXPECT_EQ(failure.code(), c.code);
        }
    }
}

TEST_F(Catalogs, AuxiliaryConnectionsAnswerWithTheirPrimarysTables) {
    driver.rows = {{"q", "o", "t", "TABLE"}};
    TABLES& tables = database.tables();
    const std::unique_ptr<DATABASE> auxiliary = database.duplicate();
    EXPECT_EQ(&auxiliary->tables(), &tables);
}

// A row of SQLPrimaryKeys: COLUMN_NAME, KEY_SEQ, PK_NAME.
ScriptedDriver::Row key_column(const std::string& column, const std::string& position,
                               const std::optional<std::string>& name) {
    return {"q", "o", "t", column, position, name};
}

TEST_F(Catalogs, PrimaryKeyColumnsTakeTheirPositionsInOneCatalogCall) {
    PRIMARY_KEY key(database, std::nullopt, std::nullopt, "t");
    driver.rows = {key_column("b", "2", "pk_t"), key_column("a", "1", "pk_t")};
    const int fetches = driver.calls["SQLFetch"];
    key.refresh();
    EXPECT_EQ(key.name(), "pk_t");
    EXPECT_EQ(key.column_names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(driver.calls["SQLPrimaryKeys"], 1);
    EXPECT_EQ(driver.calls["SQLFetch"] - fetches, 3);
    EXPECT_EQ(driver.catalog_arguments.back(),
              (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "t"}));
    testing::internal::CaptureStdout();
    key.print_it();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "name=pk_t\tcolumns=a,b\n");

    // Read again for a table that lost its key: nothing of the old key stays.
    key.refresh();
    EXPECT_EQ(key.name(), std::nullopt);
    EXPECT_TRUE(key.column_names().empty());
    testing::internal::CaptureStdout();
    key.print_it();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "name=NULL\tcolumns=NULL\n");
}

TEST_F(Catalogs, PrimaryKeyWithoutNameKeepsItsColumns) {
    PRIMARY_KEY key(database, std::nullopt, std::nullopt, "t");
    driver.rows = {key_column("a", "1", std::nullopt)};
    key.refresh();
    EXPECT_EQ(key.out(), std::nullopt);
    EXPECT_EQ(key.column_names(), std::vector<std::string>{"a"});
}

TEST_F(Catalogs, PrimaryKeyCatalogAnswersOtherThanSuccessFail) {
    const struct {
        SQLRETURN code;
        const char* failure;
    } cases[] = {
        {SQL_SUCCESS_WITH_INFO,
         "(7) PRIMARY_KEY.refresh: incorrect ODBC driver version or API level (SQLPrimaryKeys is not supported)"},
        {SQL_ERROR, "(6) TABLE_PRIMARY_KEY_CATALOG_QUERY.execute: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PRIMARY_KEY key(database, std::nullopt, std::nullopt, "t");
        driver.returns["SQLPrimaryKeys"] = {c.code};
        try {
            key.refresh();
            ADD_FAILURE() << "no failure";
        } catch (const TarnFailure& failure) {
            EXPECT_EQ(std::string(failure.what()).substr(0, std::string(c.failure).size()), c.failure);
        }
    }
}

struct NameCase {
    std::string name;
    int kind;
    std::string written;
};

TEST(DatabaseNames, IdentifiersStayBareAndOthersAreQuotedForTheKind) {
    const std::vector<NameCase> cases = {
        {"T2", 1, "T2"},           {"T2", 2, "T2"},           {"my tab", 1, "[my tab]"},
        {"my tab", 2, "\"my tab\""}, {"my tab", 4, "\"my tab\""}, {"a]b", 1, "[a]]b]"},
        {"a\"b", 6, "\"a\"\"b\""},  {"t_1", 5, "t_1"}};
    for (const NameCase& c : cases) EXPECT_EQ(DATABASE::str_terminator(c.name, c.kind), c.written) << c.name;
}

TEST(IndexStatements, DropAndCreateForTheTargetKind) {
    INDEX index("my tab", false, std::nullopt, "ix", std::nullopt);
    index.set_column(1, "a", true);
    index.set_column(2, "b", false);
    EXPECT_EQ(index.drop_sql(1), "DROP INDEX ix ON [my tab]");
    EXPECT_EQ(index.drop_sql(2), "DROP INDEX ix");
    EXPECT_EQ(index.create_sql(2), "CREATE UNIQUE INDEX ix ON \"my tab\"(a ASC,b DESC)");
    INDEX plain("t", true, std::nullopt, "iz", std::nullopt);
    plain.set_column(1, "c", true);
    EXPECT_EQ(plain.create_sql(5), "CREATE INDEX iz ON t(c ASC)");
}

}  // namespace
