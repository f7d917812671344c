/*
 * Checks find_text against std::string_view::find, which supplies the expected answer, so no
 * offsets are written down here. The first test takes chosen edge cases, and the second tries
 * random texts from every start.
 */
#include "text_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

TEST(FindText, AnswersAsStringFindDoes) {
    const struct {
        const char* label;
        std::string bytes;
        std::string text;
        // May lie past the end: 41 in 40 bytes finds nothing, while an empty text is found at 40,
        // the end itself.
        std::size_t from;
    } cases[] = {
        {"at the start", "needle and more bytes than one block holds", "needle", 0},
        {"at the very end", std::string(40, 'x') + "needle", "needle", 0},
        {"first and last bytes without the middle", std::string(20, 'x') + "nxxxxe" + std::string(20, 'x') + "needle", "needle", 0},
        {"after from", "needle " + std::string(30, 'x') + " needle", "needle", 1},
        {"from past the end", std::string(40, 'x'), "xx", 41},
        {"from at the end", std::string(40, 'x'), "", 40},
        {"none", std::string(100, 'n'), "ne", 0},
        {"two bytes", std::string(33, 'a') + "ab", "ab", 0},
        {"one byte", std::string(33, 'a') + "b", "b", 0},
        {"an empty text", "abc", "", 2},
        {"longer than the bytes", "short", "longer than short", 0},
        {"overlapping", std::string(50, 'a'), "aaa", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(find_text(c.bytes, c.text, c.from), std::string_view(c.bytes).find(c.text, c.from));
    }
}

// Few letters, so that first and last bytes often match where the text does not.
TEST(FindText, FindsEveryOccurrenceInRandomText) {
    // A fixed seed repeats the same rounds in each run of a build, so a failure can be reproduced.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> letter('a', 'd');
    // The bytes may be as short as one, so some texts are longer than what they are searched in.
    std::uniform_int_distribution<std::size_t> length(2, 7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(1 + random() % 300, ' ');
        for (char& c : bytes) c = static_cast<char>(letter(random));
        std::string text(length(random), ' ');
        for (char& c : text) c = static_cast<char>(letter(random));
        SCOPED_TRACE(bytes + " / " + text);
        // Includes the start at the end of the bytes, where nothing is left to match.
        for (std::size_t from = 0; from <= bytes.size(); ++from)
            ASSERT_EQ(find_text(bytes, text, from), std::string_view(bytes).find(text, from)) << from;
    }
}

}  // namespace
