/*
 * Checks how one connection attribute is parsed from text and printed, and how a database splits a
 * whole connection string into such attributes and writes back those with a value.
 */
#include <gtest/gtest.h>

#include "odbc/connection_attribute.h"
#include "odbc/database.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Choices = std::vector<std::string>;

TEST(ConnectionAttribute, ReadsKeywordLabelValueAndChoices) {
    // An empty value and no value differ: Database= gives an empty string, while a question mark,
    // a list in braces or a missing equals sign gives std::nullopt.
    const struct {
        const char* text;
        const char* keyword;
        std::optional<std::string> label;
        Choices choices;
        std::optional<std::string> value;
    } cases[] = {
        {"UID=me", "UID", std::nullopt, {}, "me"},
        {"Database=", "Database", std::nullopt, {}, ""},
        {"PWD:Password=?", "PWD", "Password", {}, std::nullopt},
        {"Mode:Open mode={read,write}", "Mode", "Open mode", {"read", "write"}, std::nullopt},
        {"DSN", "DSN", std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        CONNECTION_ATTRIBUTE attribute;
        attribute.from_string(c.text);
        EXPECT_EQ(attribute.keyword(), c.keyword) << c.text;
        EXPECT_EQ(attribute.label(), c.label) << c.text;
        EXPECT_EQ(attribute.choices(), c.choices) << c.text;
        EXPECT_EQ(attribute.value(), c.value) << c.text;
    }
}

TEST(ConnectionAttribute, PrintsItsPartsOnOneLine) {
    CONNECTION_ATTRIBUTE attribute;
    attribute.from_string("Mode:Open mode={read,write}");
    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    attribute.print_it();
    // The old buffer has to go back before out is destroyed, or std::cout would keep writing into
    // a dead stream.
    std::cout.rdbuf(old);
    EXPECT_EQ(out.str(), "Keyword >Mode<\tLabel >Open mode<\tChoices: read write ");
}

TEST(ConnectionAttribute, DatabaseKeepsTheAttributesThatHaveValues) {
    DATABASE database;
    database.parse_connect_attributes("DSN=t;;UID=me;PWD=?;Mode={a,b};");
    // The empty piece between the two semicolons is skipped, leaving DSN, UID, PWD and Mode. PWD
    // and Mode are stored without a value, so ca2s omits them.
    ASSERT_EQ(database.connect_attributes().size(), 4u);
    EXPECT_EQ(database.ca2s(), "DSN=t;UID=me;");
}

}  // namespace
