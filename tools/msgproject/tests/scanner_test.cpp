/*
 * Pins down how SCANNER moves over a list of lines. Lines and positions count from 1, empty lines
 * are skipped, and blanks around tokens are passed over. The tests cover token reading, texts with
 * nothing to read, and quoted strings, whose reading leaves the scanner on the same line.
 */
#include "msgproject/scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Scanner, ReadsTokensUpToSeparatorsAcrossBlanksAndEmptyLines) {
    SCANNER sc({"", "  key = value  ", "", "\t= x"});
    EXPECT_EQ(sc.line(), 2);
    EXPECT_EQ(sc.pos(), 1);
    sc.set_sep("=");
    EXPECT_EQ(sc.get_token(), "key");
    EXPECT_EQ(sc.pos(), 7);
    EXPECT_EQ(sc.cur_char(), '=');
    EXPECT_EQ(sc.get_token(), std::nullopt);
    EXPECT_EQ(sc.last_token(), std::nullopt);
    EXPECT_EQ(sc.pos(), 7);
    sc.next_pos();
    // A token that runs to the end of its line leaves the scanner on the next non-empty line.
    EXPECT_EQ(sc.get_token(), "value");
    EXPECT_EQ(sc.last_token(), "value");
    EXPECT_EQ(sc.line(), 4);
    EXPECT_EQ(sc.pos(), 1);
    // Asking for the character moves past the tab first, so the position goes from 1 to 2.
    EXPECT_EQ(sc.cur_char(), '=');
    EXPECT_EQ(sc.pos(), 2);
    sc.next_pos();
    EXPECT_EQ(sc.get_token(), "x");
    EXPECT_TRUE(sc.eof());
    EXPECT_EQ(sc.cur_char(), '\0');
    EXPECT_EQ(sc.get_token(), std::nullopt);
}

TEST(Scanner, IsAtTheEndOfATextWithoutNonEmptyLines) {
    const std::vector<std::vector<std::string>> texts = {{}, {""}, {"", ""}};
    for (const auto& text : texts) {
        SCANNER sc(text);
        EXPECT_TRUE(sc.eof());
        EXPECT_EQ(sc.line(), static_cast<int>(text.size()) + 1);
        EXPECT_EQ(sc.pos(), 1);
        EXPECT_EQ(sc.cur_char(), '\0');
    }
}

TEST(Scanner, ReadsAStringUpToItsFirstUnescapedQuote) {
    const struct {
        std::string line;
        std::optional<std::string> string;
        int pos;
    } cases[] = {
        {"\"\"", "", 3},
        {"\"abc\" x", "abc", 6},
        {"\"a%\"b\"", "a%\"b", 7},
        {"\"a%%\"b", "a%%", 6},
        {"\"a%", std::nullopt, 4},
        {"\"abc", std::nullopt, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The second line holds quotes too, so an unclosed string that read on across the line
        // break would show up here.
        SCANNER sc({c.line, "\"next line\""});
        EXPECT_EQ(sc.get_string(), c.string);
        EXPECT_EQ(sc.line(), 1);
        EXPECT_EQ(sc.pos(), c.pos);
    }
}

}  // namespace
