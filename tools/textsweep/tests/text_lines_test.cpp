/*
 * Checks how bytes are split into lines, each with its text, offset and number, by walking them
 * once and comparing the whole list.
 */
#include "text_lines.h"

#include "line_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string text;
    // Counts the bytes dropped from the texts too: in "a\r\n\r\nb\r\n" the line "b" starts at 5,
    // after "a", two CRs and two line feeds.
    std::size_t offset;
    std::uint64_t number;

    friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> lines_of(std::string_view bytes) {
    std::vector<Line> lines;
    TextLines walk(bytes);
    // One counter serves the whole walk, so it is asked at rising offsets.
    LineNumbers numbers;
    while (walk.next()) lines.push_back({std::string(walk.line()), walk.offset(), numbers.at(bytes, walk.offset())});
    return lines;
}

TEST(TextLines, SplitsAtLineFeedsAndDropsTheCarriageReturnBeforeThem) {
    const struct {
        const char* label;
        std::string bytes;
        std::vector<Line> lines;
    } cases[] = {
        {"empty", "", {}},
        {"LF", "a\nbc\n", {{"a", 0, 1}, {"bc", 2, 2}}},
        {"CR LF", "a\r\n\r\nb\r\n", {{"a", 0, 1}, {"", 3, 2}, {"b", 5, 3}}},
        {"no last line end", "a\nb", {{"a", 0, 1}, {"b", 2, 2}}},
        {"lone CR", "a\rb\r", {{"a\rb\r", 0, 1}}},
        {"empty lines", "\n\n", {{"", 0, 1}, {"", 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(lines_of(c.bytes), c.lines);
    }
}

}  // namespace
