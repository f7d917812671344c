/*
 * Checks line reading and line writing in memory, without files on disk. The table test runs texts
 * with LF, CRLF, mixed and missing line ends through lines_of. The writing test passes its result
 * back through lines_of, so both directions must agree.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/text_lines.h"

namespace {

// Collects lines until read_line returns false; an empty text gives an empty vector, not one empty
// line.
std::vector<std::string> lines_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; files::read_line(in, line);) lines.push_back(line);
    return lines;
}

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(TextLines, ReadsLfAndCrLfLinesAlike) {
    // Long enough to show that line length has no small fixed limit.
    const std::string long_line(100000, 'x');
    const LinesCase cases[] = {
        {"lf", "a\nb\n", {"a", "b"}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc", {"a", "b", "c"}},
        {"no final end", "a\r\nb", {"a", "b"}},
        {"blank lines", "\r\n\n", {"", ""}},
        {"lone cr kept inside", "a\rb\r\n", {"a\rb"}},
        {"only the last cr dropped", "a\r\r\n", {"a\r"}},
        {"empty text", "", {}},
        {"long line", long_line + "\r\n", {long_line}},
    };
    for (const LinesCase& c : cases) EXPECT_EQ(lines_of(c.text), c.lines) << c.name;
}

TEST(TextLines, WritesCrLfAfterEachLine) {
    std::string text;
    files::append_crlf_line(text, "first");
    files::append_crlf_line(text, "");
    files::append_crlf_line(text, "last");
    EXPECT_EQ(text, "first\r\n\r\nlast\r\n");
    EXPECT_EQ(lines_of(text), (std::vector<std::string>{"first", "", "last"}));
}

}  // namespace
