/*
 * Checks the SQL text that the statement builders put together and the parameter values they
 * collect beside it. Sections may be set in pieces or all at once with compose, and to_string
 * joins them in the order SQL needs. A value given as a parameter leaves a question mark in the
 * text and goes to params_values, so the marks and the values must stay in step. Except for the
 * last test, which needs a connection to learn how names are quoted, no data source is involved.
 */
#include "fixed_type_catalog.h"
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "builders/sql_delete.h"
#include "builders/sql_insert.h"
#include "builders/sql_select.h"
#include "builders/sql_update.h"
#include "fields/data_type_constants.h"
#include "fields/fields.h"
#include "odbc/database.h"

#include <functional>

namespace {

using K = DATA_TYPE_CONSTANTS;

TEST(SqlSelect, SectionsComposeTheText) {
    SQL_SELECT fresh;
    fresh.from_("orders");
    // With no columns chosen, the list becomes a star.
    EXPECT_EQ(fresh.to_string(), "SELECT * FROM orders");

    SQL_SELECT composed;
    // The empty condition adds no WHERE to the text.
    composed.compose("a,b", "t", "");
    EXPECT_EQ(composed.to_string(), "SELECT a,b FROM t");

    composed.where("x=1");
    composed.and_where("y=2");
    composed.or_where("z=3");
    // The conditions are strung together without brackets, so SQL reads them as (x=1 AND y=2) OR
    // z=3.
    EXPECT_EQ(composed.where_section(), "x=1 AND y=2 OR z=3");
    composed.order_by("a");
    EXPECT_EQ(composed.to_string(), "SELECT a,b FROM t WHERE x=1 AND y=2 OR z=3 ORDER BY a");

    SQL_SELECT distinct;
    distinct.select_distinct("a");
    distinct.from_("t");
    EXPECT_EQ(distinct.to_string(), "SELECT DISTINCT a FROM t");
    // A plain select takes back the DISTINCT set before; the table stays.
    distinct.select_("a");
    EXPECT_EQ(distinct.to_string(), "SELECT a FROM t");
    // The ORDER BY that composed carries is no clash. Only one in the statement that is asked
    // counts, as the next check shows.
    EXPECT_TRUE(distinct.no_union_clash(composed));
    distinct.order_by("a");
    EXPECT_FALSE(distinct.no_union_clash(composed));
}

// Each kind of statement answers by its own rule also when asked as a plain statement.
TEST(SqlBuilders, ReadinessIsEachStatementsOwn) {
    SIMPLE_QUERY plain;
    QUERY text;
    SQL_SELECT select;
    select.where("x=1");
    SQL_INSERT insert;
    insert.insert_into("t");
    SQL_UPDATE update;
    update.update("t");
    const struct {
        const char* what;
        // A reference to the base class makes the call go through the virtual method. It also
        // keeps the table tied to the objects, so the second loop sees the changes made in
        // between.
        const SIMPLE_QUERY& statement;
        bool ready_before;
        bool ready_after;
    } cases[] = {
        {"plain", plain, true, true},
        {"query", text, false, true},
        {"select", select, false, true},
        {"insert", insert, false, true},
        {"update", update, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A condition without a table, or a table without values, is not enough to run. The plain
        // statement has no text to wait for and is ready from the start.
        EXPECT_EQ(c.statement.is_ready_for_execution(), c.ready_before);
    }
    text.set("select 1");
    select.from_("t");
    insert.values({1});
    update.set_columns({"a"}, {1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.statement.is_ready_for_execution(), c.ready_after);
    }
}

TEST(SqlInsert, WithoutColumnsAndValuesOnlyNamesTheTable) {
    SQL_INSERT insert;
    insert.insert_into("t");
    EXPECT_EQ(insert.to_string(), "INSERT INTO t");
    insert.compose("t", "a,b", {1, std::string("x")});
    // The column list goes in as written, while each value becomes a mark; the values follow in
    // the same order.
    EXPECT_EQ(insert.to_string(), "INSERT INTO t (a,b) VALUES(?,?)");
    EXPECT_EQ(insert.params_values(), (std::vector<Value>{1, std::string("x")}));
}

TEST(SqlBuilders, AliasesNameTheTableLikeTheirOriginals) {
    const struct {
        const char* what;
        // Each case builds its own statement, so nothing set in one reaches the next. The last
        // case gives the condition before the table, and the text still comes out in SQL order.
        std::function<std::string()> build;
        const char* text;
    } cases[] = {
        {"insert", [] { SQL_INSERT q; q.insert("t"); return q.to_string(); }, "INSERT INTO t"},
        {"delete", [] { SQL_DELETE q; q.delete_("t"); q.where("a=1"); return q.to_string(); }, "DELETE FROM t WHERE a=1"},
        {"from", [] { SQL_DELETE q; q.where("a=1"); q.from_("t"); return q.to_string(); }, "DELETE FROM t WHERE a=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.build(), c.text);
    }
}

TEST(SqlDelete, ConditionFollowsTheTable) {
    SQL_DELETE remove;
    remove.compose("t", "a=1");
    // The condition given to compose counts as the first one, so this one is joined to it with OR.
    remove.or_where("a=2");
    EXPECT_EQ(remove.to_string(), "DELETE FROM t WHERE a=1 OR a=2");
}

TEST(QueryText, ValuesAsParametersLeaveMarkers) {
    QUERY query("select * from t where a =");
    query.append_parameter(5);
    EXPECT_EQ(query.to_string(), "select * from t where a =?");
    EXPECT_EQ(query.params_values(), std::vector<Value>{5});

    QUERY nothing("x");
    // A null is written into the text as a word with blanks around it. It gets no mark, and so no
    // value may be collected for it.
    nothing.append_parameter(Value{});
    EXPECT_EQ(nothing.to_string(), "x null ");
    EXPECT_TRUE(nothing.params_values().empty());

    QUERY list("in (");
    // The array call returns the query itself, which lets the closing bracket be added in the same
    // expression.
    list.append_array({1, 2, 3}, true).plus_text(")");
    EXPECT_EQ(list.to_string(), "in (?,?,?)");
    EXPECT_EQ(list.params_values().size(), 3u);

    QUERY literal("a = ");
    // Values added this way become part of the text as they are, without quotes and without a
    // mark.
    literal.plus_string(std::string("x")).plus_text(" and b = ").plus_string(2.5);
    EXPECT_EQ(literal.to_string(), "a = x and b = 2.5");
}

TEST(QueryText, ListsAndSubQueriesAppendTheirElements) {
    DATABASE database;
    const auto catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());
    FIELDS row(database, catalog);
    row.add(FIELDS::create_field(std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt,
                                                                    std::nullopt, "a", K::integer_type, 0, -1, 0,
                                                                    SQL_NULLABLE)));
    // The field list counts as a list of its values, so this single field gives one mark and the
    // value 4.
    row.field("a").put_integer(4);
    // A query with two parameters of its own, to show whether they travel along when it is put
    // into another.
    QUERY inner("b = ");
    inner.append_parameter(8);
    inner.plus_text(" and c = ");
    inner.append_parameter(std::string("x"));

    const struct {
        const char* what;
        TarnAny v;
        // Chooses between marks with collected values and plain text.
        bool as_parameter;
        std::string text;
        std::vector<Value> values;
    } cases[] = {
        {"characters", std::vector<char>{'p', 'q'}, true, "?,?", {'p', 'q'}},
        {"texts as literals", std::vector<std::string>{"a", "b"}, false, "a,b", {}},
        {"values with a null", std::vector<Value>{1, Value{}}, true, "?, null ", {1}},
        {"field list", &row, true, "?", {4}},
        {"sub-query", &inner, true, "b = ? and c = ?", {8, std::string("x")}},
        {"sub-query as text", &inner, false, "b = ? and c = ?", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QUERY query;
        // A fresh query takes each object. In the list with a null, two elements give one mark and
        // one value. The sub-query brings its text in both ways, but hands over its values 8 and
        // "x" only when it is added as a parameter.
        query.append_object(c.v, c.as_parameter);
        EXPECT_EQ(query.to_string(), c.text);
        EXPECT_EQ(query.params_values(), c.values);
    }
    EXPECT_EQ(QUERY::generalize_array(std::vector<double>{0.5, 1.0}), (std::vector<Value>{0.5, 1.0}));
    // Something that is not an array gives an empty list and no failure.
    EXPECT_TRUE(QUERY::generalize_array(5).empty());
}

TEST(QueryText, ValidObjectTypesAreFieldValuesOrListsWhereAllowed) {
    DATABASE database;
    const FIELDS fields(database, nullptr);
    const QUERY inner("select 1");
    const struct {
        const char* what;
        TarnAny v;
        bool plain, with_arrays;
    } cases[] = {
        {"integer", 5, true, true},
        {"blob", std::make_shared<BLOB>(1), true, true},
        {"null", Value{}, false, false},
        {"array", std::vector<int>{1, 2}, false, true},
        {"field list", &fields, false, true},
        {"sub-query", &inner, false, false},
    };
    // A single value is valid either way, and arrays and field lists only where arrays are
    // allowed. A null and a sub-query are refused in both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QUERY::valid_object_type(c.v, false), c.plain);
        EXPECT_EQ(QUERY::valid_object_type(c.v, true), c.with_arrays);
    }
    EXPECT_FALSE(QUERY().is_ready_for_preparing());
    EXPECT_TRUE(QUERY("select 1").is_ready_for_preparing());
}

TEST(QueryText, WhereRecordSelectsNullsAndTrimmedTexts) {
    DATABASE database;
    const auto catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());
    FIELDS row(database, catalog);
    const auto make = [&](const std::string& name, int kind) {
        return FIELDS::create_field(std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt,
                                                                       std::nullopt, name, kind, 0, 20, 0,
                                                                       SQL_NULLABLE));
    };
    row.add(make("a", K::integer_type));
    row.add(make("b", K::string_type));
    // Field "a" is left unset on purpose, so that it stays null.
    row.field("b").put_string("abc  ");
    QUERY query("DELETE FROM t");
    query.where_record(row);
    // A comparison with null is never true in SQL, so the null field needs IS NULL and takes no
    // parameter. Only "b" adds a value, without its trailing blanks.
    EXPECT_EQ(query.to_string(), "DELETE FROM t WHERE a IS NULL AND b = ?");
    EXPECT_EQ(query.params_values(), std::vector<Value>{std::string("abc")});
}

class SqlUpdate : public ScriptedDriverTest {};

TEST_F(SqlUpdate, ColumnNamesAreWrittenForTheConnectionsKind) {
    // The name has to be scripted before the connection is made, since the connection finds out
    // its kind from it.
    driver.string_info[SQL_DBMS_NAME] = "ACCESS";
    DATABASE access;
    access.connect("t", "", "");
    SQL_UPDATE update;
    update.attach(access);
    update.compose("t", {"my col", "b"}, {1, std::string("x")}, "k = 2");
    // Only the name with a blank is put in brackets; "b" is a plain identifier and stays bare.
    EXPECT_EQ(update.to_string(), "UPDATE t SET [my col] = ?,b = ? WHERE k = 2");
}

}  // namespace
