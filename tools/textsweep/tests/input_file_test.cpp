/*
 * Checks reading a file in order and at a given place, the error for a missing file, the test for
 * write permission and the telling of binary from text. Each test that needs a file writes it into
 * a temporary folder of its own.
 */
#include "input_file.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <system_error>

namespace {

TEST(InputFile, ReadsUntilTheBufferIsFullOrTheFileEnds) {
    TempFolder folder;
    std::string bytes;
    // The running numbers make the bytes differ from place to place, so a read from a wrong
    // position shows. Every seventh line ends in "\r\n".
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) bytes += std::to_string(i) + (i % 7 ? "\n" : "\r\n");
    folder.write("big.txt", bytes);
    InputFile input(folder.path("big.txt"));
    std::string buffer(2 * 1024 * 1024, '\0');
    ASSERT_EQ(input.read(buffer.data(), buffer.size()), buffer.size());
    EXPECT_EQ(buffer, bytes.substr(0, buffer.size()));
    // A read elsewhere leaves the position of the next read where it was.
    std::string middle(10, '\0');
    ASSERT_EQ(input.read_at(1000, middle.data(), middle.size()), middle.size());
    EXPECT_EQ(middle, bytes.substr(1000, 10));
    // The file is a little over 3 MiB and the buffer 2 MiB, so the second read comes up short by
    // about 1 MiB. Past `rest` the buffer still holds bytes of the first read, hence the
    // comparison of the front only.
    const std::size_t rest = bytes.size() - buffer.size();
    ASSERT_EQ(input.read(buffer.data(), buffer.size()), rest);
    EXPECT_EQ(buffer.substr(0, rest), bytes.substr(bytes.size() - rest));
    EXPECT_EQ(input.read(buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(input.read_at(bytes.size() - 3, middle.data(), middle.size()), 3u);
}

TEST(InputFile, ThrowsWhenTheFileCannotBeOpened) {
    TempFolder folder;
    EXPECT_THROW(InputFile(folder.path("none.txt")), std::system_error);
}

// Mode 0444 must count as not writable even when the test runs as root, who could write to the
// file all the same.
TEST(InputFile, CountsAFileWithoutWriteBitsAsNotWritable) {
    TempFolder folder;
    const struct {
        mode_t mode;
        bool writable;
    } cases[] = {{0644, true}, {0200, true}, {0444, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string name = "f" + std::to_string(c.mode);
        folder.write(name, "x", c.mode);
        // Only root can open the file of mode 0200, which has no read bits; for other users that
        // case is skipped.
        const bool readable = (c.mode & 0444) != 0 || ::geteuid() == 0;
        if (!readable) continue;
        EXPECT_EQ(InputFile(folder.path(name)).is_writable(), c.writable);
    }
}

TEST(InputFile, TakesANulByteInTheFirst64KibAsBinary) {
    // The length 3 is given because a string made from the bare literal would end at its null
    // byte. The last two cases put the null byte at offset 65535, the last one looked at, and at
    // 65536, the first one beyond.
    const struct {
        std::string bytes;
        bool binary;
    } cases[] = {
        {"text\n", false},
        {std::string("a\0b", 3), true},
        {std::string(64 * 1024 - 1, 'a') + '\0', true},
        {std::string(64 * 1024, 'a') + '\0', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(is_binary(c.bytes), c.binary);
    }
}

}  // namespace
