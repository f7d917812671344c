/*
 * Checks how a dotted name is split into qualifier, owner, container and name, how two names
 * compare, and how a comma-separated list of them is read. The rules helper builds the shared
 * attributes that say which parts exist, and parsed reads a text into a new name under them. A
 * part the rules leave out reads as std::nullopt, while a part they use but the text omits is an
 * empty string, which comparison treats as a wildcard.
 */
#include <gtest/gtest.h>

#include "odbc/tarn_failure.h"
#include "sql/composed_name.h"
#include "sql/composed_names_list.h"

#include <memory>
#include <string>

namespace {

constexpr int upper_case = 1;
constexpr int lower_case = 2;
constexpr int sensitive = 3;

// The constructor takes at_end before identifier_case, the reverse of the order here. Bool and int
// convert to each other silently, so swapping the two would still compile. A null separator is
// passed on as std::nullopt.
std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> rules(bool qualifier, bool owner, bool container, int identifier_case,
                                                      const char* separator = ".", bool at_end = false) {
    return std::make_shared<const COMPOSED_NAME_ATTRIBUTES>(qualifier, owner, container, at_end, identifier_case,
                                                            separator ? std::optional<std::string>(separator)
                                                                      : std::nullopt);
}

COMPOSED_NAME parsed(const std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES>& attributes, const std::string& text) {
    COMPOSED_NAME name(attributes);
    name.from_string(text);
    return name;
}

// In the third row the qualifier stands at the end behind a colon: O.T:DB splits into owner O,
// name T and qualifier DB, and folding gives o.t:db. In the fourth row qualifier and owner are
// used but not written, so to_string adds no separator for them.
TEST(ComposedName, ParsesByTheRulesAndCaseOfTheSource) {
    const struct {
        std::shared_ptr<const COMPOSED_NAME_ATTRIBUTES> attributes;
        const char* text;
        std::optional<std::string> qualifier, owner, container;
        const char* name;
        const char* back;
    } cases[] = {
        {rules(false, true, false, upper_case), "dbo.orders", std::nullopt, "DBO", std::nullopt, "ORDERS",
         "DBO.ORDERS"},
        {rules(true, true, true, sensitive), " q.o.T.F ", "q", "o", "T", "F", "q.o.T.F"},
        {rules(true, true, false, lower_case, ":", true), "O.T:DB", "db", "o", std::nullopt, "t", "o.t:db"},
        {rules(true, true, false, sensitive), "t", "", "", std::nullopt, "t", "t"},
        {rules(false, false, false, lower_case, nullptr), "Type", std::nullopt, std::nullopt, std::nullopt, "type",
         "type"},
    };
    for (const auto& c : cases) {
        const COMPOSED_NAME name = parsed(c.attributes, c.text);
        EXPECT_EQ(name.qualifier(), c.qualifier) << c.text;
        EXPECT_EQ(name.owner(), c.owner) << c.text;
        EXPECT_EQ(name.container(), c.container) << c.text;
        EXPECT_EQ(name.name(), c.name) << c.text;
        EXPECT_EQ(name.to_string(), c.back) << c.text;
        EXPECT_FALSE(name.alias_name()) << c.text;
    }
}

TEST(ComposedName, EmptyPartsAndStarMatchAnything) {
    const auto attributes = rules(false, true, true, sensitive);
    EXPECT_TRUE(parsed(attributes, "T").is_equal(parsed(attributes, "*")));
    // The text f leaves owner and container empty, so both match o and t. In the p.t.f case below
    // both owners are given and differ, which is enough to part the names.
    EXPECT_TRUE(parsed(attributes, "o.t.f").is_equal(parsed(attributes, "f")));
    EXPECT_TRUE(parsed(attributes, "o.t.f").is_equal(parsed(attributes, "*.t.f")));
    EXPECT_FALSE(parsed(attributes, "o.t.f").is_equal(parsed(attributes, "p.t.f")));
    EXPECT_FALSE(parsed(attributes, "F").is_equal(parsed(attributes, "f")));
}

TEST(ComposedName, OrdersByNameThenContainerThenOwner) {
    const auto attributes = rules(false, true, true, sensitive);
    EXPECT_LT(parsed(attributes, "o.a.f"), parsed(attributes, "o.b.f"));
    EXPECT_FALSE(parsed(attributes, "o.b.f") < parsed(attributes, "o.a.f"));
    // The name decides first: a sorts before b although the other parts, z.z against a.a, would
    // give the opposite order.
    EXPECT_LT(parsed(attributes, "z.z.a"), parsed(attributes, "a.a.b"));
    EXPECT_LT(parsed(attributes, "a.t.f"), parsed(attributes, "b.t.f"));
    // Plain string comparison would put the empty container before t; an empty part must not make
    // a name sort first.
    EXPECT_FALSE(parsed(attributes, "f") < parsed(attributes, "o.t.f"));
}

// A part one name has and the other lacks never matches, and orders neither first.
TEST(ComposedName, APartOnlyOneNameHasKeepsThemApart) {
    const COMPOSED_NAME owned = parsed(rules(false, true, false, sensitive), "o.t");
    const COMPOSED_NAME bare = parsed(rules(false, false, false, sensitive), "t");
    EXPECT_FALSE(owned.is_equal(bare));
    EXPECT_FALSE(bare.is_equal(owned));
    EXPECT_FALSE(owned < bare);
    EXPECT_FALSE(bare < owned);
    EXPECT_TRUE(bare.is_equal(parsed(rules(false, false, false, sensitive), "*")));
}

TEST(ComposedName, ParserFailuresLeaveFromString) {
    const auto attributes = rules(false, true, false, sensitive);
    COMPOSED_NAME name(attributes);
    // The first text ends where a name must follow, and the second has more parts than these rules
    // allow.
    for (const char* text : {"o.", "a.b.c.d"}) {
        EXPECT_THROW(name.from_string(text), TarnFailure) << text;
    }
}

TEST(ComposedName, ExpressionTagsAreExprAndADigit) {
    EXPECT_TRUE(COMPOSED_NAME::is_expression_tag("Expr1000"));
    EXPECT_FALSE(COMPOSED_NAME::is_expression_tag("Expr"));
    EXPECT_FALSE(COMPOSED_NAME::is_expression_tag("ExprX"));
}

// A copy takes the other name's rules with all its parts, also where its own rules had other
// parts, so no part is left over or missing for the rules it now has.
TEST(ComposedName, ACopyTakesTheRulesAndPartsOfTheOther) {
    const COMPOSED_NAME source = parsed(rules(true, true, true, sensitive), "q.o.t.n");
    // The target starts without qualifier and container, so the first copy has to add parts; the
    // later copy from m has to drop them again.
    COMPOSED_NAME name = parsed(rules(false, true, false, sensitive), "x.y");
    name.copy(source);
    EXPECT_EQ(name.attributes().count(), 4);
    EXPECT_EQ(name.qualifier(), "q");
    EXPECT_EQ(name.container(), "t");
    EXPECT_EQ(name.to_string(), "q.o.t.n");
    name.copy(parsed(rules(false, false, false, sensitive), "m"));
    EXPECT_EQ(name.owner(), std::nullopt);
    EXPECT_EQ(name.to_string(), "m");
}

TEST(ComposedNameAttributes, CountIsOnePlusTheUsedParts) {
    const struct {
        bool qualifier, owner, container;
        int count;
    } cases[] = {{false, false, false, 1}, {true, false, false, 2}, {false, true, true, 3}, {true, true, true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto attributes = rules(c.qualifier, c.owner, c.container, sensitive);
        EXPECT_EQ(attributes->count(), c.count);
        EXPECT_EQ(attributes->calc_count(), c.count);
    }
}

TEST(ComposedNamesList, ReadsEveryNameOfTheList) {
    const auto attributes = rules(false, true, false, upper_case);
    COMPOSED_NAMES_LIST list(attributes);
    list.from_string("  a.b, c ");
    ASSERT_EQ(list.count(), 2);
    // This compares shared pointers, so the list must hand back the very rules object it was made
    // with, not an equal one.
    EXPECT_EQ(list.attributes(), attributes);
    EXPECT_EQ(list.array().back().name(), "C");
    // Items are numbered from 1, while array counts from 0, so item(2) and array().back() are the
    // same entry.
    EXPECT_EQ(list.item(1).owner(), "A");
    EXPECT_EQ(list.item(2).name(), "C");
    EXPECT_EQ(list.to_string(), "A.B,C");
}

}  // namespace
