/*
 * Checks the search for several texts in a line, the set of characters that make up words and the
 * expansion of a replacement text. Positions and text indexes count from 1, and 0 means nothing
 * was found.
 */
#include "line_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(LineMatcher, FindsTheEarliestTextAndPrefersTheOneGivenFirst) {
    // In "cab", "ab" at 2 beats "b" at 3; in "ab", "a" and "ab" both start at 1, so the first
    // given wins. As a whole word, "cat" is passed over in "cat_1" and found at 7. The literal
    // "\xc8" stands apart from "cat" because "c" and "a" are hex digits and would join the escape.
    const struct {
        const char* line;
        Texts texts;
        bool whole_words;
        std::size_t start;
        std::size_t position;
        std::size_t found;
    } cases[] = {
        {"abcab", {"ab"}, false, 1, 1, 1},
        {"abcab", {"ab"}, false, 2, 4, 1},
        {"abcab", {"ab"}, false, 5, 0, 0},
        {"cab", {"ab", "b"}, false, 1, 2, 1},
        {"ab", {"b", "ab"}, false, 1, 1, 2},
        {"ab", {"a", "ab"}, false, 1, 1, 1},
        {"cat_1 cat.", {"cat"}, true, 1, 7, 1},
        {"cat_1 cat.", {"cat"}, false, 1, 1, 1},
        {"1cat", {"cat"}, true, 1, 0, 0},
        {"@cat", {"cat"}, true, 1, 0, 0},
        {"[cat]", {"cat"}, true, 1, 2, 1},
        {"cat\xc8", {"cat"}, true, 1, 0, 0},
        {"\xc8" "cat", {"cat"}, true, 1, 0, 0},
        {"abc", {""}, false, 1, 0, 0},
        {"abc", {"", "c"}, false, 1, 3, 2},
        {"ab", {"abc"}, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " from " + std::to_string(c.start));
        LineMatcher matcher(c.texts, c.whole_words);
        EXPECT_EQ(matcher.substrings_index(c.line, c.start), c.position);
        // Tells about the search just made, so it must be asked after it.
        EXPECT_EQ(matcher.found_item_index(), c.found);
    }
}

TEST(LineMatcher, TakesTheCharactersOfWordsAsListed) {
    // An int counter, since an unsigned char would wrap from 255 to 0 and the loop would never
    // end.
    for (int c = 0; c < 256; ++c) {
        // The range starts at '@', the character just before 'A'.
        const bool word = (c >= '0' && c <= '9') || (c >= '@' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
                          c >= 128;
        EXPECT_EQ(LineMatcher::word_char(static_cast<unsigned char>(c)), word) << c;
    }
}

TEST(LineMatcher, ExpandsAmpersandsAndBackslashesOnlyWhenAnAmpersandIsThere) {
    // "a\\b" has no ampersand and keeps its backslash, while in "\\a&&" the backslash goes and
    // each ampersand becomes the "x" that was found.
    const struct {
        const char* replacement;
        const char* result;
    } cases[] = {
        {"[&]", "[x]"},
        {"\\&", "&"},
        {"a\\b", "a\\b"},
        {"&\\\\", "x\\"},
        {"\\a&&", "axx"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(LineMatcher::evaluate_replacement("x", c.replacement), c.result);
    }
}

}  // namespace
