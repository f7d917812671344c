/*
 * Runs SQL_PARSER and STRING_ACCUMULATOR over tables of short texts and compares what they leave
 * behind with the expected values. A parser method is called first, and its result is then read
 * back through last_string() and array(). One parser serves a whole table, so a call that kept
 * anything from the text before it would fail the next row. Refusals are caught by failure_of and
 * compared as whole messages, which makes the failure number, the method name and the wording part
 * of what is tested.
 */
#include "failure_text.h"

#include <gtest/gtest.h>

#include "sql/sql_parser.h"
#include "sql/string_accumulator.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Names between the delimiters become ? markers and are listed in order, so "{a, b}" gives "?,?"
// with the names a and b. Quoted text is copied untouched, and a quote left open is closed, as in
// "'open". Lower-case call, d and fn groups keep their braces, while "{CALL p}" is read as a name
// and loses its blank. A ? already in the text stays and is listed under the name "?", so the list
// has one entry for each marker.
TEST(SqlParser, ExposesNamedParametersAsMarkers) {
    const struct {
        const char* text;
        const char* rewritten;
        Names names;
    } cases[] = {
        {"select * from t", "select * from t", {}},
        {"select * from t where a = {x} and b = '{y}'", "select * from t where a = ? and b = '{y}'", {"x"}},
        {"where a = '{x}'", "where a = '{x}'", {}},
        {"'it''s'", "'it''s'", {}},
        {"{ a }", "?", {"a"}},
        {"x = {ab", "x = ?", {"ab"}},
        {"{a, b}", "?,?", {"a", "b"}},
        {"{a,b}", "?,?", {"a", "b"}},
        {"{a}{b}", "??", {"a", "b"}},
        {"{call p(?, ?)}", "{call p(?, ?)}", {"?", "?"}},
        {"{?= call f(?)}", "{?= call f(?)}", {"?", "?"}},
        {"{d '2001-02-03'}", "{d '2001-02-03'}", {}},
        {"{fn ucase(x)}", "{fn ucase(x)}", {}},
        {"{CALL p}", "?", {"CALLp"}},
        {"a = ?", "a = ?", {"?"}},
        {"'open", "'open'", {}},
    };
    SQL_PARSER parser;
    for (const auto& c : cases) {
        parser.expose_parameters(c.text, '{', '}');
        EXPECT_EQ(parser.last_string(), c.rewritten) << c.text;
        EXPECT_EQ(parser.array(), c.names) << c.text;
    }
}

// The place of the braces decides the message: "{}" ending the text is a general syntax error, but
// the same pair followed by more text is an empty parameter name. A brace opened inside another is
// refused even within a call group, as in "{?=call f({n})}".
TEST(SqlParser, RefusesMalformedParameterTexts) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{}", "general syntax error"},
        {"x = {a", "general syntax error"},
        {"a = {} and b", "empty parameter name"},
        {"a = { } and b", "bad parameter name"},
        {"{1a}", "bad parameter name"},
        {"{?=call f({n})}", "unexpected begin"},
        {"{a{b}}", "unexpected begin"},
        {"a } b", "unexpected end"},
        {"{a'b}", "unexpected quote"},
    };
    // The parser is used again after each refusal, so a throw must leave it fit for the next text.
    SQL_PARSER parser;
    for (const auto& c : cases) {
        EXPECT_EQ(failure_of([&] { parser.expose_parameters(c.text, '{', '}'); }),
                  std::string("(10) SQL_PARSER.expose_parameters: ") + c.message)
            << c.text;
    }
}

// A comma inside braces does not split, and the braced text is left out of the item: "a{x,y},b"
// gives a and b. last_string() still holds that text, with each brace turned into a blank. Nested
// braces and a lone closing brace get the same message.
TEST(SqlParser, SplitsItemListsOutsideBraces) {
    const struct {
        const char* text;
        Names items;
        const char* last;
        const char* failure;
    } cases[] = {
        {"a,b, c", {"a", "b", " c"}, "a,b, c", nullptr},
        {"a{x,y},b", {"a", "b"}, "a x,y ,b", nullptr},
        {"{a{b}}", {}, "", "brackets enclosing is not supported"},
        {"a}", {}, "", "brackets enclosing is not supported"},
        {"'a',b", {}, "", "?"},
    };
    SQL_PARSER parser;
    for (const auto& c : cases) {
        const std::string failure = failure_of([&] { parser.string_to_item_list(c.text); });
        if (c.failure) {
            // The prefix names string_to_list although string_to_item_list is called; the
            // comparison depends on that exact text.
            EXPECT_EQ(failure, std::string("(10) SQL_PARSER.string_to_list: ") + c.failure) << c.text;
            // After a refusal nothing is promised about the items or the last string, so those
            // columns are only fillers in failing rows.
            continue;
        }
        EXPECT_EQ(failure, "") << c.text;
        EXPECT_EQ(parser.array(), c.items) << c.text;
        EXPECT_EQ(parser.last_string(), c.last) << c.text;
    }
}

// Every output starts as "-", which tells a part that was not written from one that was set to
// empty. For "  t  " the owner comes back empty because it was asked for and is absent, the
// qualifier keeps its "-", and the name loses its blanks.
TEST(SqlParser, ParsesComposedNamesByTheUsedParts) {
    struct Parts {
        std::string qualifier = "-", owner = "-", container = "-", name;
    };
    const struct {
        const char* text;
        bool qualifier, owner, container;
        const char* separator;
        bool at_end;
        Parts parts;
    } cases[] = {
        {"q.o.t.n", true, true, true, ".", false, {"q", "o", "t", "n"}},
        {"o.t", true, true, false, ".", false, {"-", "o", "-", "t"}},
        {"  t  ", true, true, false, ".", false, {"-", "", "-", "t"}},
        {"o.t:q", true, true, false, ":", true, {"q", "o", "-", "t"}},
        {"q:o.t", true, true, false, ":", false, {"q", "o", "-", "t"}},
        {"x.o.t", false, true, false, nullptr, false, {"-", "o", "-", "t"}},
    };
    SQL_PARSER parser;
    for (const auto& c : cases) {
        Parts parts;
        // The name is always wanted, so it counts as one and each requested part adds one:
        // "q.o.t.n" gives 1 + 1 + 1 + 1 = 4.
        const int count = 1 + c.qualifier + c.owner + c.container;
        // A null separator has to become nullopt here, since a std::string cannot be built from a
        // null pointer.
        const auto separator = c.separator ? std::optional<std::string>(c.separator) : std::nullopt;
        parser.string_to_composed_name(c.text, count, c.qualifier ? &parts.qualifier : nullptr,
                                       c.owner ? &parts.owner : nullptr, c.container ? &parts.container : nullptr,
                                       parts.name, separator, c.at_end);
        EXPECT_EQ(parts.qualifier, c.parts.qualifier) << c.text;
        EXPECT_EQ(parts.name, c.parts.name) << c.text;
        EXPECT_EQ(parts.owner, c.parts.owner) << c.text;
        EXPECT_EQ(parts.container, c.parts.container) << c.text;
    }
}

TEST(SqlParser, RefusesComposedNamesWithTooManyPartsOrNoName) {
    SQL_PARSER parser;
    std::string owner, name;
    EXPECT_EQ(failure_of([&] { parser.string_to_composed_name("a.b.c.d", 2, nullptr, &owner, nullptr, name, std::nullopt, false); }),
              "(10) SQL_PARSER.string_to_composed_name: too many parts");
    EXPECT_EQ(failure_of([&] { parser.string_to_composed_name("o.", 2, nullptr, &owner, nullptr, name, std::nullopt, false); }),
              "(10) SQL_PARSER.string_to_composed_name: name is empty");
}

// A missing part (nullopt) and an empty one differ. An empty owner after a qualifier keeps its
// place, giving "db..t", but with nothing before it and a container after it, it vanishes, giving
// "tab.f". With at_end set, the qualifier moves behind the name after its own separator, as in
// "o.t:q".
TEST(SqlParser, ComposesNamesByTheSameRules) {
    const struct {
        std::optional<std::string> qualifier, owner, container;
        const char* name;
        const char* separator;
        bool at_end;
        const char* text;
    } cases[] = {
        {"db", "", std::nullopt, "t", ".", false, "db..t"},
        {"db", "", std::nullopt, "t", ":", true, ".t:db"},
        {"q", "o", std::nullopt, "t", ":", true, "o.t:q"},
        {"", "", "tab", "f", ".", false, "tab.f"},
        {std::nullopt, "o", "tab", "f", ".", false, "o.tab.f"},
        {std::nullopt, std::nullopt, std::nullopt, "n", ".", false, "n"},
    };
    SQL_PARSER parser;
    for (const auto& c : cases) {
        parser.composed_name_to_string(c.qualifier, c.owner, c.container, c.name, c.separator, c.at_end);
        EXPECT_EQ(parser.last_string(), c.text);
    }
}

// A run counts once another character follows it, so the blank closing "a ### b ##### " is what
// makes the answer 5. Quoted runs are skipped: the four in '####' lose to the two outside.
TEST(SqlParser, CountsTheLongestRunOfACharacterOutsideLiterals) {
    const struct {
        const char* text;
        int run;
    } cases[] = {
        {"a ## b # c", 2},
        {"a '####' ## b", 2},
        {"a ### b ##### ", 5},
        // A run that ends the text is not counted.
        {"a # b ####", 1},
        {"none here", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SQL_PARSER::max_duplication_of_character(c.text, '#'), c.run);
    }
}

// An accumulator starts with one piece in state 1, and next() hands the current state on to the
// piece it opens. Here 2 is set once and reaches all three pieces, until the last is changed to 3.
TEST(StringAccumulator, NewPiecesInheritThePreviousTag) {
    STRING_ACCUMULATOR acc;
    EXPECT_EQ(acc.count(), 1);
    EXPECT_EQ(acc.current_state(), 1);
    acc.set_state(2);
    acc.add('a');
    acc.next();
    acc.add('b');
    acc.next();
    acc.set_state(3);
    // Positions count from one: the states are 2, 2, 3, so counting from zero would give 3 here.
    EXPECT_EQ(acc.state(2), 2);
    EXPECT_EQ(acc.having_state(2), (Names{"a", "b"}));
    EXPECT_EQ(acc.count_state(3), 1);
    EXPECT_EQ(acc.strings(), (Names{"a", "b", ""}));
    EXPECT_EQ(acc.states(), (std::vector<int>{2, 2, 3}));
    // reset() goes back to the first piece and drops nothing, so the next() after it steps onto
    // the existing second piece and the count stays 3.
    acc.reset();
    EXPECT_EQ(acc.current_string(), "a");
    acc.next();
    EXPECT_EQ(acc.count(), 3);
}

}  // namespace
