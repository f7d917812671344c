/*
 * Checks which lines of a text the search for several texts stops at, and that the offset of each
 * such line, given to a line counter, yields the line's number.
 */
#include "candidate_lines.h"

#include "line_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Numbered = std::vector<std::pair<std::uint64_t, std::string>>;

TEST(CandidateLines, StopsOnlyAtLinesHoldingATextAndKeepsTheirNumbers) {
    const std::string bytes = "a\nxb\n\r\n\nc x\r\nyy\nx";
    const struct {
        const char* label;
        Texts texts;
        Numbered lines;
    } cases[] = {
        {"one text", {"x"}, {{2, "xb"}, {5, "c x"}, {7, "x"}}},
        {"several texts", {"c", "b"}, {{2, "xb"}, {5, "c x"}}},
        {"two hits in one line", {"y"}, {{6, "yy"}}},
        {"a line end in the text", {"b\n"}, {{2, "xb"}}},
        {"no hit", {"q"}, {}},
        {"an empty text", {""}, {}},
        {"the first line", {"a"}, {{1, "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CandidateLines lines(bytes, c.texts);
        LineNumbers numbers;
        Numbered found;
        while (lines.next()) found.emplace_back(numbers.at(bytes, lines.offset()), std::string(lines.line()));
        EXPECT_EQ(found, c.lines);
    }
}

}  // namespace
