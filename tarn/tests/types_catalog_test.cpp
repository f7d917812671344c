/*
 * Runs the type catalog and the connection handling of a database against a scripted driver, so
 * that no real data source is needed. The fixture fills the driver's type list before each test;
 * connecting reads that list, and the tests then compare the catalog's lookups with the scripted
 * rows. A derived fixture also limits the driver to one active statement and connects in its
 * set-up, to exercise the extra connections that queries open. The driver's call counters and its
 * record of dead handle uses show what reached the driver. The last test needs neither fixture.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "catalogs/types.h"
#include "odbc/database.h"
#include "odbc/simple_query.h"
#include "odbc/tarn_error_handler.h"

#include <optional>
#include <string>

namespace {

// A row of SQLGetTypeInfo: name, DATA_TYPE, PRECISION, NULLABLE and MINIMUM_SCALE in their columns.
ScriptedDriver::Row type_row(const std::string& name, int sql_type, std::optional<int> precision,
                             std::optional<int> nullable = 1, std::optional<int> min_scale = std::nullopt) {
    // A void number stays a void column instead of becoming "0", so tests can tell a missing value
    // from a zero.
    auto text = [](std::optional<int> n) { return n ? std::optional<std::string>(std::to_string(*n)) : std::nullopt; };
    // The indices are 0-based, so the column at 14 needs a row of 15.
    ScriptedDriver::Row row(15);
    row[0] = name;
    row[1] = std::to_string(sql_type);
    row[2] = text(precision);
    row[6] = text(nullable);
    row[14] = text(min_scale);
    return row;
}

class TypesCatalog : public ScriptedDriverTest {
protected:
    void SetUp() override {
        ScriptedDriverTest::SetUp();
        // The order matters: index() follows it, and "wide" stands before "narrow" with the same
        // type and precision to decide the tie.
        driver.type_rows = {type_row("varchar", SQL_VARCHAR, 255),      type_row("double precision", SQL_DOUBLE, 15),
                            type_row("text", SQL_LONGVARCHAR, 65535),   type_row("wide", SQL_VARCHAR, 2000, 0, 2),
                            type_row("narrow", SQL_VARCHAR, 2000),      type_row("odd", 99, 1),
                            type_row("int", SQL_INTEGER, std::nullopt, std::nullopt)};
    }
    // Gives the failure's text, or a fixed text when nothing is thrown, so that one string
    // comparison covers both outcomes. Other exceptions pass through and fail the test.
    std::string failure_of(auto action) {
        try {
            action();
        } catch (const TarnFailure& failure) {
            return failure.what();
        }
        return "no failure";
    }
    DATABASE database;
};

TEST_F(TypesCatalog, ConnectingReadsEveryTypeUnderItsName) {
    database.connect("t", "", "");
    TYPES& types = database.types();
    ASSERT_EQ(types.count(), 7);
    EXPECT_EQ(driver.calls["SQLGetTypeInfo"], 1);
    for (int n = 1; n <= types.count(); ++n) EXPECT_EQ(types.item_no(n)->index(), n);
    EXPECT_EQ(types.item_no(2)->name(), "double ");
    EXPECT_EQ(types.item("text")->precision(), 65535);
    EXPECT_EQ(types.item("odd")->sql_type(), 99);
    const auto wide = types.item("wide");
    EXPECT_EQ(wide->required(), 0);
    EXPECT_EQ(wide->min_scale(), 2);
    // The row fills only the minimum scale, yet the maximum is expected to be 2 as well.
    EXPECT_EQ(wide->max_scale(), 2);
    const auto number = types.item("int");
    // The "int" row has void precision and nullability; both read as 0.
    EXPECT_EQ(number->precision(), 0);
    EXPECT_EQ(number->required(), 0);
    EXPECT_EQ(types.item("nosuch"), nullptr);
}

TEST_F(TypesCatalog, EachSqlTypeMapsToItsWidestTypeFirstComeOnTies) {
    database.connect("t", "", "");
    const TYPES& types = database.types();
    // Three rows are SQL_VARCHAR, with precisions 255, 2000 and 2000: the widest wins, and "wide"
    // comes before "narrow".
    EXPECT_EQ(types.item_by_sql_type(SQL_VARCHAR)->name(), "wide");
    EXPECT_EQ(types.item_by_sql_type(SQL_DOUBLE)->name(), "double ");
    EXPECT_EQ(types.item_by_sql_type(SQL_CHAR), nullptr);
    // The "odd" row has this type and is found by name, but not by its SQL type.
    EXPECT_EQ(types.item_by_sql_type(99), nullptr);
    EXPECT_EQ(types.ppe2sql_type(1003), SQL_INTEGER);
    EXPECT_EQ(types.ppe2sql_type(1001), SQL_INTEGER);
    EXPECT_EQ(types.ppe2sql_type(1006), SQL_VARCHAR);
    EXPECT_EQ(types.pick_up_type_name(1012), "text");
    EXPECT_FALSE(types.pick_up_type_name(999));
    // No row has SQL_REAL, so the answer is a type that the list does have.
    EXPECT_EQ(types.sql2sql_type(SQL_REAL), SQL_DOUBLE);
    EXPECT_EQ(TYPES::tuned_type_name("double precision"), "double");
    EXPECT_FALSE(TYPES::tuned_type_name(" x"));
}

TEST_F(TypesCatalog, IsReadOnceAndKeptAcrossReconnections) {
    database.connect("t", "", "");
    TYPES* first = &database.types();
    database.disconnect();
    database.connect("t", "", "");
    // The same address and a count still at 1 show that the second connect reused the catalog.
    EXPECT_EQ(&database.types(), first);
    EXPECT_EQ(driver.calls["SQLGetTypeInfo"], 1);
    driver.type_rows = {type_row("char", SQL_CHAR, 254)};
    // New rows take effect only through a refresh, which replaces the old entries: the varchar
    // types are gone afterwards.
    first->refresh();
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(first->item_by_sql_type(SQL_VARCHAR), nullptr);
    // After the drop, the next types() call reads the list again without a new connect. `first`
    // must not be used from here on.
    database.drop_database_types();
    driver.type_rows = {type_row("char", SQL_CHAR, 254), type_row("varchar", SQL_VARCHAR, 255)};
    EXPECT_EQ(database.types().count(), 2);
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

TEST_F(TypesCatalog, RefusedTypeListIsFailureSixOnAConnectedDatabase) {
    // Success with information counts as a refusal here, just like an error.
    for (const SQLRETURN refusal : {SQL_ERROR, SQL_SUCCESS_WITH_INFO}) {
        driver.returns["SQLGetTypeInfo"] = {refusal};
        driver.records = {{"S1000", "[DM]no types", 0}};
        // A new object for each turn has no catalog yet, so its connect has to ask the driver.
        DATABASE other;
        EXPECT_EQ(failure_of([&] { other.connect("t", "", ""); }),
                  "(6) TYPES.enumerate_types: 'sql_get_type_info'  [TARN] ODBC ERROR: S1000\n[DM]no types\n");
        // The type list is read after the connection is made, so the failure leaves the connection
        // open.
        EXPECT_TRUE(other.is_connected());
    }
}

class AuxiliaryConnections : public TypesCatalog {
protected:
    void SetUp() override {
        // The base set-up comes first because connect reads the type rows it scripts.
        TypesCatalog::SetUp();
        driver.integer_info[SQL_ACTIVE_STATEMENTS] = 1;
        database.connect("t", "", "");
    }
};

TEST_F(AuxiliaryConnections, StatementBeyondTheDriversLimitGetsItsOwnConnection) {
    database.options().propagate_connections(true);
    {
        SIMPLE_QUERY query;
        query.attach(database);
        DATABASE* auxiliary = query.database();
        // Asserted, because the checks below make sense only for a separate connection.
        ASSERT_NE(auxiliary, &database);
        EXPECT_TRUE(auxiliary->is_aux());
        EXPECT_EQ(auxiliary->primary_database(), &database);
        EXPECT_EQ(auxiliary->connect_string(), "DSN=t;UID=;PWD=;");
        // The auxiliary shares the primary's catalog instead of reading its own.
        EXPECT_EQ(&auxiliary->types(), &database.types());
        EXPECT_EQ(auxiliary->queries().size(), 1u);
        EXPECT_EQ(driver.calls["SQLDisconnect"], 0);
    }
    // The query's destruction at the end of the block closes the auxiliary; inside the block the
    // count was still 0.
    EXPECT_EQ(driver.calls["SQLDisconnect"], 1);
    EXPECT_EQ(driver.calls["SQLFreeConnect"], 1);
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

TEST_F(AuxiliaryConnections, WithoutPropagationStatementsShareTheConnection) {
    SIMPLE_QUERY query;
    query.attach(database);
    EXPECT_EQ(query.database(), &database);
    EXPECT_EQ(driver.calls["SQLDriverConnect"], 0);
}

TEST_F(AuxiliaryConnections, DisconnectingThePrimaryClosesItsAuxiliaries) {
    database.options().propagate_connections(true);
    SIMPLE_QUERY query;
    query.attach(database);
    database.disconnect();
    EXPECT_FALSE(query.is_attached());
    // One disconnect is for the primary and one for the auxiliary, while only one connection
    // handle has been freed by now.
    EXPECT_EQ(driver.calls["SQLDisconnect"], 2);
    EXPECT_EQ(driver.calls["SQLFreeConnect"], 1);
    database.connect("t", "", "");
    query.attach(database);
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

TEST(DbType, LocalTypeNameIsKeptInUpperCaseAndAffixesAsAPair) {
    const struct {
        std::optional<std::string> given, kept;
    } names[] = {{"varchar", "VARCHAR"}, {"Character Varying 2", "CHARACTER VARYING 2"}, {std::nullopt, std::nullopt}};
    DB_TYPE type;
    for (const auto& n : names) {
        SCOPED_TRACE(n.given.value_or("void"));
        type.set_local_type_name(n.given);
        EXPECT_EQ(type.local_type_name(), n.kept);
    }
    type.set_affixes("'", "'");
    EXPECT_EQ(type.literal_prefix(), "'");
    EXPECT_EQ(type.literal_suffix(), "'");
    // One call replaces both affixes, so a void prefix clears the earlier quote instead of keeping
    // it.
    type.set_affixes(std::nullopt, "x");
    EXPECT_EQ(type.literal_prefix(), std::nullopt);
    EXPECT_EQ(type.literal_suffix(), "x");
}

}  // namespace
