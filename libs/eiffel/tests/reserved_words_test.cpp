/*
 * Checks the word lookup with a table of names in mixed case and of near misses.
 */
#include "eiffel/reserved_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReservedWords, AreFoundInAnyLetterCaseAndOnlyWhole) {
    // The near misses are a word with more after it ("ending", "end "), a cut word ("en") and the
    // empty name.
    const struct {
        const char* name;
        bool reserved;
    } cases[] = {
        {"end", true},       {"END", true},      {"Current", true},   {"class", true},   {"Result", true},
        {"Precursor", true}, {"indexing", true}, {"TUPLE", true},     {"xor", true},     {"agent", true},
        {"ending", false},   {"en", false},      {"make", false},     {"xlnk", false},   {"", false},
        {"end ", false},     {"Current_", false}, {"MAIN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eiffel::is_reserved_word(c.name), c.reserved);
    }
}

}  // namespace
