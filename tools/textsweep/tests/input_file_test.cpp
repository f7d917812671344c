#include "input_file.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <system_error>

namespace {

TEST(InputFile, ReadsEveryByteOfAFileLargerThanOneBlock) {
    TempFolder folder;
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) bytes += std::to_string(i) + (i % 7 ? "\n" : "\r\n");
    folder.write("big.txt", bytes);
    std::string buffer;
    InputFile input(folder.path("big.txt"));
    EXPECT_EQ(input.read_into(buffer), bytes);
    // The grown buffer serves the next file, whatever it held before.
    folder.write("small.txt", "small\n");
    EXPECT_EQ(InputFile(folder.path("small.txt")).read_into(buffer), "small\n");
}

TEST(InputFile, ThrowsWhenTheFileCannotBeOpened) {
    TempFolder folder;
    EXPECT_THROW(InputFile(folder.path("none.txt")), std::system_error);
}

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
        const bool readable = (c.mode & 0444) != 0 || ::geteuid() == 0;
        if (!readable) continue;
        EXPECT_EQ(InputFile(folder.path(name)).is_writable(), c.writable);
    }
}

TEST(InputFile, TakesANulByteInTheFirst64KibAsBinary) {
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
