/*
 * Checks how TYPE_ANALYZER sorts a loosely typed argument into a single value, a sub-query, a
 * field list or an array, and how it hands the value out again. analyze() takes in the argument
 * and returns its kind, analyze_array() is static and names the element type of a list, and
 * is_fields() recognises field lists. The getters read what the analyzer was last given, so they
 * come after those calls.
 */
#include "fixed_type_catalog.h"

#include <gtest/gtest.h>

#include "fields/data_type_constants.h"
#include "fields/fields.h"
#include "fields/type_analyzer.h"
#include "odbc/database.h"
#include "queries/query.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using K = DATA_TYPE_CONSTANTS;

TEST(TypeAnalyzer, ClassifiesValuesSubQueriesAndLists) {
    // These objects are declared before the table because its rows hold their addresses. The
    // database is not connected, as only the types matter here.
    DATABASE database;
    const FIELDS fields(database, nullptr);
    const QUERY query("select 1");
    const struct {
        const char* what;
        TarnAny v;
        int kind;
        int array_kind;
        bool is_fields;
    } cases[] = {
        {"null", Value{}, K::unknown_type, K::unknown_type, false},
        {"text", std::string("x"), K::string_type, K::unknown_type, false},
        {"integer", 1, K::integer_type, K::unknown_type, false},
        {"double", 1.5, K::double_type, K::unknown_type, false},
        {"real", 1.5f, K::real_type, K::unknown_type, false},
        {"timestamp", DateTime{}, K::datetime_type, K::unknown_type, false},
        {"date", Date{}, K::date_type, K::unknown_type, false},
        {"time", Time{}, K::time_type, K::unknown_type, false},
        {"boolean", true, K::boolean_type, K::unknown_type, false},
        {"character", 'c', K::character_type, K::unknown_type, false},
        {"blob", std::make_shared<BLOB>(2, K::blob_binary_type), K::blob_binary_type, K::unknown_type, false},
        {"sub-query", &query, K::query_type, K::unknown_type, false},
        {"no sub-query", static_cast<const QUERY*>(nullptr), K::unknown_type, K::unknown_type, false},
        {"field list", &fields, K::unknown_type, K::unknown_type, true},
        {"no field list", static_cast<const FIELDS*>(nullptr), K::unknown_type, K::unknown_type, false},
        {"values", std::vector<Value>{1, std::string("a")}, K::unknown_type, K::array_any_type, false},
        {"texts", std::vector<std::string>{"a"}, K::unknown_type, K::array_string_type, false},
        {"integers", std::vector<int>{1}, K::unknown_type, K::array_integer_type, false},
        {"booleans", std::vector<bool>{true}, K::unknown_type, K::array_boolean_type, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new analyzer for each case keeps a query or field list of an earlier case out of
        // vquery() and vfields().
        TYPE_ANALYZER analyzer;
        EXPECT_EQ(analyzer.analyze(c.v), c.kind);
        EXPECT_EQ(TYPE_ANALYZER::analyze_array(c.v), c.array_kind);
        EXPECT_EQ(analyzer.is_fields(c.v), c.is_fields);
        EXPECT_EQ(analyzer.vquery(), c.kind == K::query_type ? &query : nullptr);
        EXPECT_EQ(analyzer.vfields(), c.is_fields ? &fields : nullptr);
    }
}

TEST(TypeAnalyzer, HandsOutTheLastValueAsItsKind) {
    TYPE_ANALYZER analyzer;
    analyzer.analyze(std::string("abc"));
    EXPECT_EQ(analyzer.string_value(), "abc");
    // A text that is asked for as an integer is not parsed.
    EXPECT_EQ(analyzer.integer_value(), 0) << "another kind reads as its default";
    analyzer.analyze(DateTime{{2001, 5, 12}, {1, 2, 3, 4}});
    EXPECT_EQ(analyzer.datetime_value(), (DateTime{{2001, 5, 12}, {1, 2, 3, 4}}));
    // There is no conversion between kinds: even a timestamp gives no date, and the text analyzed
    // before it is gone.
    EXPECT_EQ(analyzer.date_value(), std::nullopt);
    EXPECT_EQ(analyzer.string_value(), std::nullopt);
    analyzer.analyze(-4);
    EXPECT_EQ(analyzer.integer_value(), -4);
    analyzer.analyze('z');
    EXPECT_EQ(analyzer.character_value(), 'z');
    analyzer.analyze(true);
    EXPECT_TRUE(analyzer.boolean_value());
    analyzer.analyze(0.5);
    EXPECT_EQ(analyzer.double_value(), 0.5);
    // A double is not narrowed, so 0.5 reads as 0 when asked for as a real, although a float could
    // hold it exactly.
    EXPECT_EQ(analyzer.real_value(), 0.0f);
    analyzer.analyze(0.25f);
    EXPECT_EQ(analyzer.real_value(), 0.25f);
    analyzer.analyze(Time{1, 2, 3, 0});
    EXPECT_EQ(analyzer.time_value(), (Time{1, 2, 3, 0}));
    analyzer.analyze(Date{1, 2, 3});
    EXPECT_EQ(analyzer.date_value(), (Date{1, 2, 3}));
    const auto blob = std::make_shared<BLOB>(1);
    analyzer.analyze(blob);
    // The shared pointers are compared, so the analyzer must return the same blob and not a copy
    // of its contents.
    EXPECT_EQ(analyzer.blob_value(), blob);
}

}  // namespace
