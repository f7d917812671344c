/*
 * Checks that a file read through a buffer of fixed size comes out as windows of whole lines that
 * join up to the same bytes, that the buffer grows only for a line it cannot hold, and that a null
 * byte near the start marks the file as binary.
 */
#include "line_windows.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

// Gives whole lines of at least `size` bytes in all, going past it by less than one line.
std::string numbered_lines(std::size_t size, const char* end) {
    std::string bytes;
    for (int i = 0; bytes.size() < size; ++i) bytes += "line " + std::to_string(i) + end;
    return bytes;
}

TEST(LineWindows, CutsTheFileIntoWholeLinesInAKeptBuffer) {
    // At 196613 bytes this line does not fit into three buffers of 65536, so four are needed, the
    // 262144 bytes expected below as the last size reported.
    const std::string long_line(3 * buffer_size + 5, 'x');
    // The case with 65535 letters and a line end fills the buffer exactly and must not make it
    // grow.
    const struct {
        const char* label;
        std::string bytes;
        bool grows;
    } cases[] = {
        {"empty", "", false},
        {"one line without a line end", "abc", false},
        {"lines across several buffers", numbered_lines(5 * buffer_size, "\r\n"), false},
        {"no last line end", numbered_lines(2 * buffer_size, "\n") + "tail", false},
        {"a line end at the end of the buffer", std::string(buffer_size - 1, 'a') + "\n" + "b\n", false},
        {"a line longer than the buffer", "short\n" + long_line + "\nafter\n", true},
        {"a last line longer than the buffer", "short\n" + long_line, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.write("f.txt", c.bytes);
        InputFile input(folder.path("f.txt"));
        ReadBuffer buffer(buffer_size);
        std::vector<std::size_t> grown;
        std::string joined;
        {
            // The callback notes each size the buffer grows to; an empty list at the end means it
            // never grew.
            LineWindows windows(input, buffer, [&grown](std::size_t size) { grown.push_back(size); });
            EXPECT_FALSE(windows.is_binary());
            while (windows.next()) {
                const std::string_view window = windows.window();
                // An assertion that ends the test, because with empty windows `joined` would not
                // advance and the loop might never stop.
                ASSERT_FALSE(window.empty());
                // Holds only before the window is appended: `joined` is then as long as everything
                // ahead of this window.
                EXPECT_EQ(windows.offset(), joined.size());
                // Only the file's last line may come without its line end.
                if (joined.size() + window.size() < c.bytes.size()) {
                    EXPECT_EQ(window.back(), '\n');
                }
                joined += window;
                // Compared after appending, so the flag must be set on the window that completes
                // the file and on none before it.
                EXPECT_EQ(windows.is_last(), joined.size() == c.bytes.size());
            }
            // Asking again after the end must give false once more.
            EXPECT_FALSE(windows.next());
        }
        EXPECT_EQ(joined, c.bytes);
        EXPECT_EQ(!grown.empty(), c.grows);
        if (c.grows) {
            EXPECT_EQ(grown.back(), 4 * buffer_size);
        }
        // Looked at after the block has destroyed `windows`: even a buffer that grew must be back
        // at its first size, ready for the next file.
        EXPECT_EQ(buffer.size(), buffer_size);
    }
}

TEST(LineWindows, TellsATextFromItsFirst64Kib) {
    const struct {
        std::size_t nul_at;
        bool binary;
    } cases[] = {{0, true}, {64 * 1024 - 1, true}, {64 * 1024, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nul_at);
        TempFolder folder;
        std::string bytes = numbered_lines(3 * buffer_size, "\n");
        // Overwrites one byte of a file three buffers long. Offset 65535 is the last that counts;
        // at 65536 the null byte lies just past the first 64 KiB, and the file is taken as text.
        bytes[c.nul_at] = '\0';
        folder.write("f.dat", bytes);
        InputFile input(folder.path("f.dat"));
        ReadBuffer buffer(buffer_size);
        // Asked before any call of next, so the answer must be there once the object is made.
        EXPECT_EQ(LineWindows(input, buffer).is_binary(), c.binary);
    }
}

}  // namespace
