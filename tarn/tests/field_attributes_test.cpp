/*
 * Checks how a column or parameter description works out its kind, SQL type, precision, buffer
 * size and C types, and how its value cell takes and gives back values. The descriptions share one
 * catalog with the SQLite figures, except in the test that supplies its own to show what a missing
 * SQL type leads to. Expected failures are compared as text, so their code and method name are
 * tested too.
 */
#include "fixed_type_catalog.h"

#include "failure_text.h"

#include <gtest/gtest.h>

#include "fields/data_type_constants.h"
#include "fields/field_attributes.h"
#include "odbc/tarn_failure.h"

#include <array>
#include <functional>
#include <vector>

namespace {

using K = DATA_TYPE_CONSTANTS;

const auto catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());

// Passes 0 as the kind, so the description has to find it from the SQL type: SQL_INTEGER gives
// integer_type.
FIELD_ATTRIBUTES column(int sql_type, int precision, int scale, int required = SQL_NULLABLE) {
    return FIELD_ATTRIBUTES(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "c", 0, sql_type, precision,
                            scale, required);
}

struct TypeNameCase {
    int sql_type;
    std::array<std::string, 6> names;
};

TEST(FieldAttributes, SqlTypeNamesByDatabaseKind) {
    const std::vector<TypeNameCase> cases = {
        {SQL_CHAR, {"CHAR (10)", "CHAR (10)", "CHAR (10)", "CHAR (10)", "CHAR (10)", "CHAR (10)"}},
        {SQL_NUMERIC, {"CURRENCY", "DECIMAL (10,2)", "NUMERIC", "NUMBER (10,2)", "NUMERIC", "NUMERIC"}},
        {SQL_DECIMAL, {"DOUBLE", "DECIMAL (10,2)", "DECIMAL (10,2)", "NUMBER (10,2)", "DECIMAL (10,2)", "DECIMAL (10,2)"}},
        {SQL_INTEGER, {"INTEGER", "INTEGER", "INTEGER", "NUMBER (10)", "INTEGER", "INTEGER"}},
        {SQL_DOUBLE, {"DOUBLE", "FLOAT", "DOUBLE", "DOUBLE", "DOUBLE", "DOUBLE"}},
        {SQL_VARCHAR, {"VARCHAR (10)", "VARCHAR (10)", "VARCHAR (10)", "VARCHAR (10)", "VARCHAR (10)", "VARCHAR (10)"}},
        {SQL_TIME, {"DATETIME", "DATETIME", "TIME", "DATE", "TIME", "TIME"}},
        {SQL_TIMESTAMP, {"DATETIME", "DATETIME", "DATETIME", "DATE", "TIMESTAMP", "DATETIME"}},
        {SQL_LONGVARCHAR, {"LONGCHAR", "TEXT", "LONGCHAR", "LONG", "LONG VARCHAR", "LONGCHAR"}},
        {SQL_BINARY, {"BINARY (10)", "BINARY (10)", "BINARY (10)", "RAW (10)", "BINARY (10)", "BINARY (10)"}},
        {SQL_LONGVARBINARY, {"LONGBINARY", "IMAGE", "LONGBINARY", "LONG RAW", "LONG VARBINARY", "LONGBINARY"}},
        {SQL_TINYINT, {"BYTE", "TINYINT", "TINYINT", "NUMBER (3)", "TINYINT", "TINYINT"}},
        {SQL_BIT, {"BIT", "BIT", "BIT", "NUMBER (1)", "BIT", "BIT"}},
        {-9, {"<Unknown>", "<Unknown>", "<Unknown>", "<Unknown>", "<Unknown>", "<Unknown>"}},
    };
    for (const TypeNameCase& c : cases) {
        // Starts as VARCHAR and is then switched, which leaves precision 10 and scale 2 in place;
        // SQL_DECIMAL therefore reads "DECIMAL (10,2)" for kind 2.
        FIELD_ATTRIBUTES attributes = column(SQL_VARCHAR, 10, 2);
        attributes.set_sql_type(c.sql_type);
        // Kinds count from 1 and the array from 0, so kind 4 reads names[3], which is "NUMBER
        // (10)" for SQL_INTEGER.
        for (int kind = 1; kind <= 6; ++kind) {
            EXPECT_EQ(attributes.sql_type_name(kind), c.names[static_cast<std::size_t>(kind - 1)])
                << "SQL type " << c.sql_type << ", kind " << kind;
        }
    }
}

// Kind 5 leaves the clause out for an optional column, while the other kinds tried here write NULL
// in full. NOT NULL is written for kind 5 as well.
TEST(FieldAttributes, NullClauseDependsOnNullabilityAndKind) {
    const FIELD_ATTRIBUTES optional = column(SQL_INTEGER, -1, 0, SQL_NULLABLE);
    for (int kind : {1, 2, 3, 6}) EXPECT_EQ(optional.sql_create_field(kind), "c INTEGER NULL");
    EXPECT_EQ(optional.sql_create_field(5), "c INTEGER");
    EXPECT_EQ(column(SQL_INTEGER, -1, 0, SQL_NO_NULLS).sql_create_field(5), "c INTEGER NOT NULL");
    // Unknown nullability counts as required and gives the same clause as SQL_NO_NULLS.
    EXPECT_EQ(column(SQL_INTEGER, -1, 0, SQL_NULLABLE_UNKNOWN).sql_create_field(2), "c INTEGER NOT NULL");
}

TEST(FieldAttributes, PrecisionsAndBuffersFollowTheKind) {
    // A text precision of 4000 is cut to 2048; the buffer has one byte more for the zero that ends
    // the text.
    const FIELD_ATTRIBUTES wide = column(SQL_VARCHAR, 4000, 0);
    EXPECT_EQ(wide.precision(), 2048);
    EXPECT_EQ(wide.chunk().max_size(), 2049);

    // The character kind overrides the precision asked for: 30 becomes 1, and the buffer holds
    // that character and its closing zero.
    const FIELD_ATTRIBUTES one(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "c", K::character_type, 0,
                               30, 4, SQL_NULLABLE);
    EXPECT_EQ(one.precision(), 1);
    EXPECT_EQ(one.chunk().max_size(), 2);

    // Precision 0 gives way to 9, the figure the catalog has for SQL_INTEGER.
    const FIELD_ATTRIBUTES number = column(SQL_INTEGER, 0, 0);
    EXPECT_EQ(number.type(), K::integer_type);
    EXPECT_EQ(number.precision(), 9);
}

TEST(FieldAttributes, AKindWithoutItsSqlTypeTakesTheFirstTheSourceHas) {
    // Without a numeric type in the source, an integer goes as text. Listing SQL_VARCHAR first has
    // no effect, because the map sorts by key and SQL_CHAR is 1 against 12.
    const auto texts = std::make_shared<FixedTypeCatalog>(std::map<int, TypeCatalog::Entry>{{SQL_VARCHAR, {255, 0}}, {SQL_CHAR, {254, 0}}});
    const FIELD_ATTRIBUTES number(nullptr, texts, std::nullopt, std::nullopt, std::nullopt, "n", K::integer_type, 0,
                                  -1, -1, SQL_NULLABLE);
    EXPECT_EQ(number.sql_type(), SQL_CHAR);
}

TEST(FieldAttributes, ColumnsAndParametersBindWithAnExplicitCType) {
    EXPECT_EQ(column(SQL_BIGINT, -1, 0).column_c_type(), SQL_C_SBIGINT);
    EXPECT_EQ(column(SQL_INTEGER, -1, 0).column_c_type(), SQL_C_SBIGINT);
    EXPECT_EQ(column(SQL_SMALLINT, -1, 0).column_c_type(), SQL_C_SSHORT);
    EXPECT_EQ(column(SQL_REAL, -1, 0).column_c_type(), SQL_C_DOUBLE);
    EXPECT_EQ(column(SQL_NUMERIC, 8, 0).column_c_type(), SQL_C_DOUBLE);
    const FIELD_ATTRIBUTES time = column(SQL_TIME, -1, 0);
    EXPECT_EQ(time.column_c_type(), SQL_C_TIMESTAMP);
    EXPECT_EQ(time.parameter_c_type(), SQL_C_TIME);
    // A time is held in a timestamp structure. Year, month and day take two bytes each, so the
    // time part that a parameter sends begins at byte 3 * 2 = 6.
    EXPECT_EQ(time.parameter_offset(), 6u);
    EXPECT_EQ(column(SQL_DATE, -1, 0).parameter_c_type(), SQL_C_DATE);
    EXPECT_EQ(time.c_type(), 11);
}

// Neither 999 as a kind nor 77 as a SQL type is usable, so neither can be found from the other and
// the constructor itself throws.
TEST(FieldAttributes, UnusableKindAndSqlTypeAreRefused) {
    EXPECT_THROW(FIELD_ATTRIBUTES(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "x", 999, 77, 0, 0,
                                  SQL_NULLABLE),
                 TarnFailure);
}

// The cell converts nothing: 5 read as a double fails although the value would fit. An empty cell
// is no failure and reads as 0 or false.
TEST(FieldAttributes, TheValueCellReadsAsItsOwnKindOnly) {
    const struct {
        const char* what;
        Value v;
        std::function<std::string(const FIELD_ATTRIBUTES&)> read;
        std::string expected;
        std::string failure;
    } cases[] = {
        {"empty integer", Value{}, [](const auto& a) { return std::to_string(a.to_integer()); }, "0", ""},
        {"empty boolean", Value{}, [](const auto& a) { return std::to_string(a.to_boolean()); }, "0", ""},
        {"integer", 5, [](const auto& a) { return std::to_string(a.to_integer()); }, "5", ""},
        {"boolean", true, [](const auto& a) { return std::to_string(a.to_boolean()); }, "1", ""},
        {"character", 'q', [](const auto& a) { return std::string(1, a.to_character()); }, "q", ""},
        {"real", 0.5f, [](const auto& a) { return std::to_string(a.to_real()); }, "0.500000", ""},
        {"double", 2.25, [](const auto& a) { return std::to_string(a.to_double()); }, "2.250000", ""},
        {"integer read as a double", 5, [](const auto& a) { return std::to_string(a.to_double()); }, "",
         "(8) FIELD_ATTRIBUTES.to_double: illegal conversion"},
        {"text read as an integer", std::string("5"), [](const auto& a) { return std::to_string(a.to_integer()); },
         "", "(8) FIELD_ATTRIBUTES.to_integer: illegal conversion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FIELD_ATTRIBUTES flat(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "p", K::unknown_type, 0, -1,
                              -1, SQL_NULLABLE);
        flat.set_value(c.v);
        std::string read;
        // A read that throws does not reach the assignment, so the text stays empty, as the
        // failing cases expect.
        EXPECT_EQ(failure_of([&] { read = c.read(flat); }), c.failure);
        EXPECT_EQ(read, c.expected);
    }
}

TEST(FieldAttributes, TheFirstValueFixesTheKindOfAnUnknownDescription) {
    FIELD_ATTRIBUTES flat(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "p", K::unknown_type, 0, -1, -1,
                          SQL_NULLABLE);
    flat.set_value(Value{});
    EXPECT_EQ(flat.type(), K::unknown_type);
    flat.set_value(2.5);
    EXPECT_EQ(flat.type(), K::double_type);
    EXPECT_EQ(flat.sql_type(), SQL_DOUBLE);
    EXPECT_TRUE(flat.is_flat());
    // The text is accepted without a failure, yet the kind no longer follows the value.
    flat.set_value(std::string("later"));
    EXPECT_EQ(flat.type(), K::double_type) << "the kind stays once fixed";
}

}  // namespace
