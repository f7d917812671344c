/*
 * Runs the catalog statements and the objects built from them (tables, columns, indexes, primary
 * keys) against a scripted driver. A test sets the rows the driver will return, triggers a refresh
 * or a first access, and then checks both the objects and the arguments the driver received.
 * Scripted rows serve one reading, so a second refresh without new rows finds an empty catalog.
 * Options changed through TARN_SERVER are shared by the whole program and must be put back before
 * a test ends. The tests near the end need no driver: they check quoting and index statements for
 * different kinds of database.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "catalogs/procedure_parameters_catalog_query.h"
#include "catalogs/procedures_catalog_query.h"
#include "catalogs/table_fields_catalog_query.h"
#include "catalogs/table_primary_key_catalog_query.h"
#include "catalogs/tables_catalog_query.h"
#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"
#include "tables/db_table.h"
#include "tables/index.h"
#include "tables/indexes.h"
#include "tables/primary_key.h"
#include "tables/tables.h"

namespace {

// Gives each test a connected database on the scripted driver.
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
        // Has the thirteen columns of the ODBC result in their order, since the reader goes by
        // position. Those that no test needs are null.
        return {"q", "o", "t", non_unique, std::nullopt, name, type, position, column, collation,
                std::nullopt, std::nullopt, std::nullopt};
    }
    DATABASE database;
};

TEST_F(Catalogs, IndexColumnsTakeTheirPositionsAndCollations) {
    INDEXES indexes(database, std::nullopt, std::nullopt, "t");
    // A row of type 0 carries statistics of the table itself and no index, which is why four rows
    // give two indexes.
    driver.rows = {statistics("0", "", "0", "0", "", std::nullopt),
                   statistics("0", "ix", "3", "2", "b", "D"),
                   statistics("0", "ix", "3", "1", "a", "A"),
                   statistics("1", "iy", "3", "1", "c", std::nullopt)};
    indexes.refresh();
    ASSERT_EQ(indexes.count(), 2);
    const INDEX& ix = *indexes.item_no(1);
    EXPECT_EQ(ix.name(), "ix");
    EXPECT_FALSE(ix.non_unique());
    // The rows came with "b" first; the position in each row, not the order of arrival, decides.
    EXPECT_EQ(ix.column_names(), (std::vector<std::string>{"a", "b"}));
    // "A" means ascending and gives true, "D" gives false. A missing collation also gives false,
    // as the second index shows.
    EXPECT_EQ(ix.sorting_types(), (std::vector<bool>{true, false}));
    const INDEX& iy = *indexes.item_no(2);
    EXPECT_TRUE(iy.non_unique());
    EXPECT_EQ(iy.sorting_types(), std::vector<bool>{false});
}

TEST_F(Catalogs, IndexesThatCannotBeListedAreNotValid) {
    INDEXES indexes(database, std::nullopt, std::nullopt, "t");
    // Even a success with a warning is not accepted here: the refresh fails and no half-read list
    // is taken for a valid one.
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
    // The first access to the tables reads the catalog, so the driver's last arguments belong to
    // it.
    ASSERT_EQ(database.tables().count(), 1);
    EXPECT_EQ(driver.catalog_arguments.back(),
              (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt,
                                                       "TABLE,VIEW,SYSTEM TABLE"}));
    TARN_SERVER::general_options().set_ctg_enumerate_all_tables(true);
    database.tables().refresh();
    // Put back before the checks, so that a failing check cannot leave the option set for later
    // tests.
    TARN_SERVER::general_options().set_ctg_enumerate_all_tables(false);
    // A null type leaves the choice of tables to the driver, which then lists all types.
    EXPECT_EQ(driver.catalog_arguments.back()[3], std::nullopt);
    // The scripted row was used up by the first reading, and the refresh keeps nothing from
    // before.
    EXPECT_EQ(database.tables().count(), 0);
}

// A name longer than its bound buffer is read whole with SQLGetData, and only such a name: a
// name cut to its buffer's size would be another table's.
TEST_F(Catalogs, NamesOfAnyLengthAreReadWhole) {
    const std::string long_name(5000, 'n');
    // Connecting may already have read data this way, so only the difference is compared.
    const std::size_t reads = driver.get_data_types.size();
    driver.rows = {{"q", "o", long_name, "TABLE"}, {"q", "o", std::string(127, 'm'), "TABLE"}};
    ASSERT_EQ(database.tables().count(), 2);
    EXPECT_EQ(database.tables().item_no(1)->name(), long_name);
    EXPECT_EQ(database.tables().item_no(2)->name(), std::string(127, 'm'));
    // The name of 127 characters still fits its bound buffer and adds no read; both extra reads
    // belong to the 5000 characters.
    EXPECT_EQ(driver.get_data_types.size(), reads + 2) << "two chunks of the long name";

    INDEXES indexes(database, std::nullopt, std::nullopt, long_name);
    // The same holds for the column names of an index, which come from another catalog statement.
    driver.rows = {statistics("0", "ix", "3", "1", long_name, "A")};
    indexes.refresh();
    ASSERT_EQ(indexes.count(), 1);
    EXPECT_EQ(indexes.item_no(1)->column_names(), std::vector<std::string>{long_name});
}

TEST_F(Catalogs, ALongNameTheDriverDoesNotHandOutFailsTheReading) {
    driver.rows = {{"q", "o", std::string(200, 'n'), "TABLE"}};
    // 200 characters do not fit the bound buffer, so the name needs SQLGetData, which is made to
    // fail. The reading must stop there and not go on with a shortened name.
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
    // Only the table, the column and the SQL type differ between tests. The rest describes a
    // nullable column with precision and length 10 and scale 0.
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
    // The three types are refused at different stages, and each message names the routine that
    // gave up. The details behind it are the same in form, so the column can be found whichever
    // stage refused it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql_type);
        // A new table object for each case, so that its columns are read afresh from the scripted
        // row.
        DB_TABLE table(database, std::nullopt, std::nullopt, "u", "TABLE");
        driver.rows = {column("u", "id", c.sql_type)};
        try {
            // The columns are read on this first access, and the failure comes out of it.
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
    // Comparing addresses shows that the auxiliary connection shares the list and does not read
    // one of its own.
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
    // Connecting may have fetched rows already, so the count is taken before the refresh.
    const int fetches = driver.calls["SQLFetch"];
    key.refresh();
    EXPECT_EQ(key.name(), "pk_t");
    // The key columns arrive as b, a and are sorted by their positions 2 and 1.
    EXPECT_EQ(key.column_names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(driver.calls["SQLPrimaryKeys"], 1);
    // Two fetches bring the rows and a third finds the end.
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
    // The printed form hangs on the name and is void without it, although the key does have a
    // column.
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
    // A warning is reported as a driver that does not support the call, with code 7; an error
    // keeps code 6 and names the statement that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PRIMARY_KEY key(database, std::nullopt, std::nullopt, "t");
        driver.returns["SQLPrimaryKeys"] = {c.code};
        try {
            key.refresh();
            ADD_FAILURE() << "no failure";
        } catch (const TarnFailure& failure) {
            // Only the beginning is compared, because the driver's own message may follow it.
            EXPECT_EQ(std::string(failure.what()).substr(0, std::string(c.failure).size()), c.failure);
        }
    }
}

TEST_F(Catalogs, CatalogStatementsPassTheirArgumentsAlsoAfterAReconnect) {
    TABLES_CATALOG_QUERY tables(database);
    tables.set_qualifier("q");
    tables.set_owner("o");
    tables.set_name("n%");
    tables.set_table_type("VIEW");
    PROCEDURES_CATALOG_QUERY procedures(database);
    procedures.set_qualifier("q");
    procedures.set_owner("o");
    procedures.set_name("p");
    TABLE_FIELDS_CATALOG_QUERY fields(database, "q", "o", "t");
    fields.set_field_name("c");
    PROCEDURE_PARAMETERS_CATALOG_QUERY parameters(database, "q", "o", "p");
    parameters.set_param_name("x");
    TABLE_PRIMARY_KEY_CATALOG_QUERY key(database, "q", "o", "t");
    // A setter called after construction replaces what the constructor was given: "o" becomes "o2"
    // and, on the next line, "t" becomes "u".
    key.set_owner("o2");
    key.set_table_name("u");
    using Arguments = std::vector<std::optional<std::string>>;
    const std::nullopt_t none = std::nullopt;
    const struct {
        const char* function;
        // The base class is enough to run any of the statements, and a reference keeps the
        // arguments set above.
        CATALOG_QUERY& query;
        Arguments set;
        // What the driver receives once the arguments are reset, including those given to the
        // constructor.
        Arguments initial;
    } cases[] = {
        {"SQLTables", tables, {"q", "o", "n%", "VIEW"}, {none, none, none, "TABLE,VIEW,SYSTEM TABLE"}},
        {"SQLProcedures", procedures, {"q", "o", "p"}, {none, none, none}},
        {"SQLColumns", fields, {"q", "o", "t", "c"}, {none, none, none, none}},
        {"SQLProcedureColumns", parameters, {"q", "o", "p", "x"}, {none, none, none, none}},
        {"SQLPrimaryKeys", key, {"q", "o2", "u"}, {none, none, none}},
    };
    // The second round shows that the arguments live in the statement objects and not in the
    // connection that was dropped.
    for (const char* when : {"first run", "after a reconnect"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.function) + ", " + when);
            const int calls = driver.calls[c.function];
            ASSERT_TRUE(c.query.run_for_reading());
            // Each run makes exactly one catalog call; the counts go on across both rounds, so
            // they are compared with the value before the run.
            EXPECT_EQ(driver.calls[c.function], calls + 1);
            EXPECT_EQ(driver.catalog_arguments.back(), c.set);
        }
        // The disconnect drops every statement; the next run attaches each again.
        database.disconnect();
        database.connect("t", "", "");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.function) + ", initial arguments");
        // Clears the arguments to null. The table statement then goes back to the list of types
        // made from the options.
        c.query.init_parameters();
        ASSERT_TRUE(c.query.run_for_reading());
        EXPECT_EQ(driver.catalog_arguments.back(), c.initial);
    }
    // With no types of its own, the table statement follows the options at each run.
    TARN_SERVER::general_options().set_ctg_enumerate_system_tables(false);
    // The reset above left no types of its own, so switching off system tables shortens the list
    // to two types.
    tables.execute();
    TARN_SERVER::general_options().set_ctg_enumerate_system_tables(true);
    EXPECT_EQ(driver.catalog_arguments.back()[3], "TABLE,VIEW");
    // A null set on purpose differs from types never set: it is passed on as null, and the options
    // no longer fill it in.
    tables.set_table_type(std::nullopt);
    tables.execute();
    EXPECT_EQ(driver.catalog_arguments.back()[3], std::nullopt);
}

// A name, the number of the database kind it is written for, and the form expected in a statement.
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
    // Kind 1 uses square brackets, the other kinds shown use double quotes. A closing mark inside
    // the name is doubled so that it does not end the name early: a]b becomes [a]]b].
    for (const NameCase& c : cases) EXPECT_EQ(DATABASE::str_terminator(c.name, c.kind), c.written) << c.name;
}

TEST(IndexStatements, DropAndCreateForTheTargetKind) {
    // The second argument says that the index is not unique, so false here leads to CREATE UNIQUE
    // INDEX.
    INDEX index("my tab", false, std::nullopt, "ix", std::nullopt);
    // The last argument is true for ascending and false for descending.
    index.set_column(1, "a", true);
    index.set_column(2, "b", false);
    // Kind 1 needs the table in the DROP statement, while for kind 2 the index name is enough.
    EXPECT_EQ(index.drop_sql(1), "DROP INDEX ix ON [my tab]");
    EXPECT_EQ(index.drop_sql(2), "DROP INDEX ix");
    EXPECT_EQ(index.create_sql(2), "CREATE UNIQUE INDEX ix ON \"my tab\"(a ASC,b DESC)");
    INDEX plain("t", true, std::nullopt, "iz", std::nullopt);
    plain.set_column(1, "c", true);
    EXPECT_EQ(plain.create_sql(5), "CREATE INDEX iz ON t(c ASC)");
}

TEST(IndexStatements, AnEmptyIndexTakesItsTableNameAndKeyFromItsSetters) {
    DATABASE database;
    DB_TABLE table(database, std::nullopt, std::string("o"), std::string("my tab"), std::string("TABLE"));
    // An index made empty has no table, so the setters below must supply one, along with the name
    // and the key, before statements are asked for.
    const std::shared_ptr<INDEX> index = INDEX::make_empty();
    EXPECT_EQ(index->table(), nullptr);
    index->set_table(table);
    index->set_name("ix");
    index->set_non_unique(true);
    index->set_qualifier("q");
    index->set_column_names({"a", "b c"});
    // Flags match the columns by position: "a" is descending and "b c" ascending.
    index->set_sorting_types({false, true});
    index->set_filter_conditions("a > 0");
    EXPECT_EQ(index->table(), &table);
    // The same parts given at once to the constructor, for comparison with the index filled by its
    // setters.
    const INDEX made(table, false, std::nullopt, "iz", {"c"}, {true}, std::nullopt);
    const struct {
        const INDEX& index;
        int kind;
        const char* drop;
        const char* create;
    } cases[] = {
        {*index, 1, "DROP INDEX ix ON [my tab]", "CREATE INDEX ix ON [my tab](a DESC,[b c] ASC)"},
        {*index, 4, "DROP INDEX ix", "CREATE INDEX ix ON \"my tab\"(a DESC,\"b c\" ASC)"},
        {made, 2, "DROP INDEX iz", "CREATE UNIQUE INDEX iz ON \"my tab\"(c ASC)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // The table name is quoted for the kind asked for here, and not for a connection: the
        // database of this test was never connected.
        EXPECT_EQ(c.index.drop_sql(c.kind), c.drop);
        EXPECT_EQ(c.index.create_sql(c.kind), c.create);
    }
    testing::internal::CaptureStdout();
    index->print_it();
    // The print shows names without quotes and the sorting flags as True or False, since it is
    // meant for reading and not for a statement.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "name=ix\tunique=False\tqualifier=q\tcolumns=a False,b c True\tfilter_condition=a > 0\n");

    // A sorting flag short of the key columns is never read past.
    index->set_sorting_types({true});
    // The key has two columns and now one flag, so "b c" has none. Both calls must throw before
    // they use a flag that does not exist.
    EXPECT_THROW(index->create_sql(2), std::logic_error);
    EXPECT_THROW(index->print_it(), std::logic_error);
}

}  // namespace
