/*
 * Checks the count of line ends against the standard library's, and the numbering of lines in a
 * text that arrives window by window.
 */
#include "line_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(CountLineEnds, CountsAsStdCountDoes) {
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than a block", "a\nb\n"},
        {"a block and a byte", std::string(16, '\n') + "\n"},
        // Past 255 blocks the byte counters would wrap around.
        {"only line ends", std::string(16 * 1000 + 7, '\n')},
        {"sparse", [] {
             std::string bytes;
             // Lines of 1 to 37 bytes, so that line ends fall at ever different places within the
             // blocks.
             for (int i = 0; i < 5000; ++i) bytes += std::string(static_cast<std::size_t>(i % 37), 'x') + "\n";
             return bytes;
         }()},
        {"bytes with the high bit", std::string(40, '\x8a') + "\n" + std::string(40, '\xff')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The different starts shift the blocks against the bytes. The start is cut to the size
        // because substr throws when it lies past the end, as 1 would for the empty text.
        for (std::size_t from : {0, 1, 15}) {
            const std::string_view bytes = std::string_view(c.bytes).substr(std::min(from, c.bytes.size()));
            EXPECT_EQ(count_line_ends(bytes), static_cast<std::size_t>(std::ranges::count(bytes, '\n')));
        }
    }
}

TEST(LineNumbers, NumbersLinesAcrossWindows) {
    // Windows as a file read in parts gives them: whole lines each.
    const std::vector<std::string> windows = {"a\nbb\n\n", "c\r\n", "", "d\ne"};
    const struct {
        std::size_t window;
        std::size_t offset;
        std::uint64_t number;
    } asked[] = {{0, 0, 1}, {0, 2, 2}, {0, 2, 2}, {0, 5, 3}, {1, 0, 4}, {3, 2, 6}};
    LineNumbers numbers;
    std::size_t window = 0;
    for (const auto& a : asked) {
        SCOPED_TRACE(a.number);
        // Passes each window left behind once, in order. The first was already asked about up to
        // offset 5, and its line ends must still count only once.
        for (; window < a.window; ++window) numbers.pass(windows[window]);
        EXPECT_EQ(numbers.at(windows[window], a.offset), a.number);
    }
}

}  // namespace
