#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "CBinFile.h"
#include "CMemoryFile.h"
#include "CResourceFile.h"
#include "failures.h"
#include "testing/temp_folder.h"

namespace {

using loomstore::CBinFile;
using loomstore::CMemoryFile;
using loomstore::CResourceFile;
using loomstore::file_exception;

// The stream failure an operation raised, if any.
template <class Operation>
std::optional<file_exception> failure_of(Operation operation) {
    try {
        operation();
    } catch (const file_exception& failure) {
        return failure;
    }
    return std::nullopt;
}

int32_t code_of(const std::optional<file_exception>& failure) { return failure ? failure->code : -1; }

std::string bytes_of(const CMemoryFile& stream) { return {stream.Data(), stream.Length()}; }

TEST(MemoryFile, GrowsByCapacityPlusSizePlusIncrementWhenAWriteReachesTheCapacity) {
    // Capacity 8 and increment 8: the third write reaches 8 and grows the block to 8 + 1 + 8,
    // the fifth reaches 17 and grows it to 17 + 1 + 8, the last reaches 26.
    const struct {
        std::size_t size;
        bool grows;
    } writes[] = {{4, false}, {3, false}, {1, true}, {8, false}, {1, true}, {8, false}, {1, true}};
    CMemoryFile stream(8);
    std::string written;
    for (const auto& write : writes) {
        SCOPED_TRACE(written.size());
        const char* block = stream.Data();
        const std::string chunk(write.size, static_cast<char>('a' + written.size()));
        stream.Write(chunk.data(), chunk.size());
        written += chunk;
        EXPECT_EQ(stream.Data() != block, write.grows);
        EXPECT_EQ(bytes_of(stream), written + '\0');
    }
}

TEST(MemoryFile, BlockOfNoCapacityStillHoldsTheZeroByteItsLengthCounts) {
    // Sizes that fill whole heap chunks, so that a byte past the block belongs to the heap.
    for (const std::size_t size : {1u, 24u, 40u}) {
        SCOPED_TRACE(size);
        CMemoryFile stream(0);
        const std::string written(size, 'a');
        stream.Write(written.data(), written.size());
        ASSERT_EQ(stream.Length(), size + 1);
        stream.Seek(0);
        std::string read(stream.Length(), 'x');
        stream.Read(read.data(), read.size());
        EXPECT_EQ(read, written + '\0');
    }
}

TEST(MemoryFile, LengthCountsAZeroByteAfterTheFurthestWrite) {
    CMemoryFile stream(16);
    stream.Write("abc", 3);
    EXPECT_EQ(bytes_of(stream), std::string("abc\0", 4));
    stream.Seek(1);
    stream.Write("X", 1);
    EXPECT_EQ(bytes_of(stream), std::string("aXc\0", 4));
    stream.Seek(3);
    stream.Write("de", 2);
    EXPECT_EQ(bytes_of(stream), std::string("aXcde\0", 6));
}

TEST(MemoryFile, ReadsAndSeeksOnlyWithinItsData) {
    CMemoryFile stream(16);
    stream.Write("abc", 3);
    stream.Seek(0);
    char read[4];
    stream.Read(read, 4);
    EXPECT_EQ(std::string(read, 4), std::string("abc\0", 4));
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 1); })), file_exception::ShortRead);

    const struct {
        int64_t position;
        bool fails;
    } seeks[] = {{0, false}, {3, false}, {4, true}, {100, true}, {-1, true}};
    for (const auto& seek : seeks) {
        SCOPED_TRACE(seek.position);
        const auto failure = failure_of([&] { stream.Seek(seek.position); });
        EXPECT_EQ(code_of(failure), seek.fails ? file_exception::ShortRead : -1);
    }
}

TEST(MemoryFile, BorrowedBlockNeverGrows) {
    const struct {
        int64_t position;
        std::size_t size;
        bool fails;
    } writes[] = {{0, 7, false}, {0, 8, true}, {4, 3, false}, {4, 4, true}, {7, 1, true}};
    for (const auto& write : writes) {
        SCOPED_TRACE(testing::Message() << write.size << " bytes at " << write.position);
        char block[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
        CMemoryFile stream(block, sizeof block, 4);
        stream.Seek(write.position);
        const auto failure = failure_of([&] { stream.Write("zzzzzzzz", write.size); });
        EXPECT_EQ(code_of(failure), write.fails ? file_exception::ShortRead : -1);
        EXPECT_EQ(stream.Data(), block);
        EXPECT_EQ(std::string(block, sizeof block) == "12345678", write.fails);
    }
}

TEST(MemoryFile, BorrowedBlockReadsItsWholeSize) {
    char block[4] = {'w', 'x', 'y', 'z'};
    CMemoryFile stream(block, sizeof block, 4);
    char read[4];
    stream.Read(read, 4);
    EXPECT_EQ(std::string(read, 4), "wxyz");
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 1); })), file_exception::ShortRead);
}

TEST(ResourceFile, ReadsWithinItsDataAndIgnoresWrites) {
    const char data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    CResourceFile stream(data, sizeof data);
    char read[6];
    stream.Read(read, 4);
    EXPECT_EQ(std::string(read, 4), "abcd");
    EXPECT_FALSE(stream.IsEof());
    // A read that does not fit fails whole and leaves the cursor.
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 3); })), file_exception::ShortRead);
    stream.Write("zz", 2);
    stream.Read(read, 2);
    EXPECT_EQ(std::string(read, 2), "ef");
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 1); })), file_exception::ShortRead);
}

TEST(ResourceFile, SeeksOnlyBeforeItsEnd) {
    const char data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    const struct {
        int64_t position;
        bool fails;
    } seeks[] = {{0, false}, {5, false}, {6, true}, {7, true}, {-1, true}};
    for (const auto& seek : seeks) {
        SCOPED_TRACE(seek.position);
        CResourceFile stream(data, sizeof data);
        stream.Seek(2);
        const auto failure = failure_of([&] { stream.Seek(seek.position); });
        EXPECT_EQ(code_of(failure), seek.fails ? file_exception::ShortRead : -1);
        char next;
        stream.Read(&next, 1);
        EXPECT_EQ(next, data[seek.fails ? 2 : seek.position]);
    }
    CResourceFile empty(data, 0);
    EXPECT_TRUE(empty.IsEof());
}

TEST(TypedStream, WritesLittleEndianFields) {
    const struct {
        const char* why;
        void (*write)(CMemoryFile&);
        std::string bytes;
    } cases[] = {
        {"int", [](CMemoryFile& s) { s.WriteInt(0x01020304); }, std::string("\x04\x03\x02\x01", 4)},
        {"negative int", [](CMemoryFile& s) { s.WriteInt(-2); }, std::string("\xFE\xFF\xFF\xFF", 4)},
        {"char", [](CMemoryFile& s) { s.WriteChar('Z'); }, "Z"},
        {"byte flag takes the low byte", [](CMemoryFile& s) { s.WriteByteFlag(0x1FF); }, "\xFF"},
        {"byte flag of 256", [](CMemoryFile& s) { s.WriteByteFlag(256); }, std::string(1, '\0')},
        {"double", [](CMemoryFile& s) { s.WriteDouble(2.5); }, std::string("\0\0\0\0\0\0\x04\x40", 8)},
        {"absent string", [](CMemoryFile& s) { s.WriteString(nullptr); }, std::string("\xFF\xFF\xFF\xFF", 4)},
        {"empty string", [](CMemoryFile& s) { s.WriteString(""); }, std::string(4, '\0')},
        {"string", [](CMemoryFile& s) { s.WriteString("ab"); }, std::string("\x02\0\0\0ab", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CMemoryFile stream(4);
        c.write(stream);
        EXPECT_EQ(bytes_of(stream), c.bytes + '\0');
    }
}

TEST(TypedStream, ReadsFieldsAsWritten) {
    const std::string data = std::string("\xFF\x7F\x04\x03\x02\x01\xFE\xFF\xFF\xFF", 10) +
                             std::string("\0\0\0\0\0\0\x04\x40", 8) + "Z";
    CResourceFile stream(data.data(), data.size());
    EXPECT_EQ(stream.ReadByteFlag(), -1);
    EXPECT_EQ(stream.ReadByteFlag(), 127);
    EXPECT_EQ(stream.ReadInt(), 0x01020304);
    EXPECT_EQ(stream.ReadInt(), -2);
    EXPECT_EQ(stream.ReadDouble(), 2.5);
    EXPECT_EQ(stream.ReadChar(), 'Z');
    EXPECT_TRUE(stream.IsEof());
}

TEST(TypedStream, ReadsStringsOfAnyLengthTheDataHolds) {
    const struct {
        const char* why;
        int32_t length;
        std::size_t available;
        int32_t code;  // -1: no failure
    } cases[] = {
        {"absent", -1, 0, -1},
        {"any negative length is absent", -2, 10, -1},
        {"empty", 0, 0, -1},
        {"short", 3, 3, -1},
        {"longer than the scratch buffer", 4096, 4096, -1},
        {"much longer", 100000, 100000, -1},
        {"one byte more than the data", 4, 3, file_exception::StringTooLong},
        {"largest length", 0x7fffffff, 3, file_exception::StringTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string data(reinterpret_cast<const char*>(&c.length), sizeof c.length);
        data += std::string(c.available, 'q');
        CResourceFile stream(data.data(), data.size());
        const char* text = nullptr;
        const auto failure = failure_of([&] { text = stream.ReadString(); });
        EXPECT_EQ(code_of(failure), c.code);
        if (failure) continue;
        if (c.length < 0) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::string(text), std::string(static_cast<std::size_t>(c.length), 'q'));
        }
    }
}

TEST(BinFile, OpenFailureCarriesErrno) {
    TempFolder folder;
    folder.write("plain", "x");
    const struct {
        const char* why;
        std::string name;
        int error;
    } cases[] = {
        {"missing file", folder.path("missing.vlf"), ENOENT},
        {"missing folder", folder.path("missing/base.vlf"), ENOENT},
        {"file used as a folder", folder.path("plain/base.vlf"), ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto failure = failure_of([&] { CBinFile stream(c.name); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code, file_exception::Open);
        EXPECT_EQ(failure->error, c.error);
    }
}

TEST(BinFile, ReadsWholeFieldsOrFailsWithShortRead) {
    TempFolder folder;
    folder.write("data", "abcdef");
    CBinFile stream(folder.path("data"));
    char read[6];
    stream.Read(read, 4);
    EXPECT_EQ(std::string(read, 4), "abcd");
    EXPECT_FALSE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 3); })), file_exception::ShortRead);
    EXPECT_TRUE(stream.IsEof());
    stream.Seek(1);
    stream.Read(read, 2);
    EXPECT_EQ(std::string(read, 2), "bc");
}

TEST(BinFile, LeavesABorrowedDescriptorOpen) {
    TempFolder folder;
    const int fd = ::open(folder.path("out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    {
        CBinFile stream(fd, folder.path("out"));
        stream.WriteInt(0x01020304);
        stream.Flush();
    }
    EXPECT_EQ(::write(fd, "!", 1), 1);
    ::close(fd);
    EXPECT_EQ(folder.read("out"), std::string("\x04\x03\x02\x01!", 5));
}

}  // namespace
