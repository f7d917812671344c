/*
 * Pins down the edges of the store's streams: growth of memory blocks, limits of borrowed and
 * resource data, the byte layout of typed fields, and buffering in files. The tests move bytes
 * through a stream and compare them with the expected ones, on disk too where a file is involved.
 * Failures are thrown as file_exception; failure_of catches them and code_of reduces them to a
 * number, so that tables can list the expected outcome.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CBinFile.h"
#include "CMemoryFile.h"
#include "CResourceFile.h"
#include "failures.h"
#include "testing/file_size_limit.h"
#include "testing/temp_folder.h"

namespace {

using loomstore::CAbstrFile;
using loomstore::CBinFile;
using loomstore::CMemoryFile;
using loomstore::CResourceFile;
using loomstore::file_exception;

// The stream failure an operation raised, if any.
template <class Operation>
std::optional<file_exception> failure_of(Operation operation) {
    // Only stream failures are caught; another exception passes through and fails the test.
    try {
        operation();
    } catch (const file_exception& failure) {
        return failure;
    }
    return std::nullopt;
}

// -1 stands for success, which works as long as no failure code has that value.
int32_t code_of(const std::optional<file_exception>& failure) { return failure ? failure->code : -1; }

// Length counts the zero byte after the data, so the result ends in '\0' and expected values have
// to include it.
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
        // Taken before the write, because growth shows here only as a changed block address.
        const char* block = stream.Data();
        // The letter follows the offset, from 'a' at 0 to 'z' at 25, so bytes lost or misplaced
        // when the block moves show up in the comparison.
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
        // Filled with 'x' so that the final zero can only come from the stream.
        std::string read(stream.Length(), 'x');
        stream.Read(read.data(), read.size());
        EXPECT_EQ(read, written + '\0');
    }
}

TEST(MemoryFile, LengthCountsAZeroByteAfterTheFurthestWrite) {
    CMemoryFile stream(16);
    stream.Write("abc", 3);
    EXPECT_EQ(bytes_of(stream), std::string("abc\0", 4));
    // Writing inside the data leaves the length at 4. The write at 3 then replaces the zero byte
    // and ends at 5, so the length becomes 5 + 1 = 6.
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
    // Three bytes were written, but the zero byte after them can be read too, so a read of 4 fits
    // and ends exactly at the end.
    stream.Read(read, 4);
    EXPECT_EQ(std::string(read, 4), std::string("abc\0", 4));
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 1); })), file_exception::ShortRead);

    // With a length of 4, position 3 is the zero byte and the last valid target. Position 4 is
    // refused, although the read above left the cursor there.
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

TEST(MemoryFile, BlockTheStreamDoesNotOwnIsLeftToTheCallerAsLastGrown) {
    // Declared outside the inner scope so that it outlives the stream. The block is released with
    // free, so it has to come from the malloc family.
    std::unique_ptr<char, decltype(&std::free)> block(nullptr, &std::free);
    {
        CMemoryFile stream(4, false);
        stream.Write("abcdefgh", 8);
        // Fetched after the write: eight bytes do not fit a capacity of 4, so the block has grown
        // and an earlier pointer could be stale.
        block.reset(stream.Data());
    }
    EXPECT_EQ(std::string(block.get(), 9), std::string("abcdefgh\0", 9));
}

TEST(MemoryFile, BorrowedBlockNeverGrows) {
    // A write fails once position plus size reaches the block's 8 bytes, as a place is kept for
    // the zero byte: 4 + 3 = 7 passes, while 4 + 4 and 7 + 1 fail.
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
        // A refused write must leave the block as it was, with no part of it copied, and an
        // accepted one must change it.
        EXPECT_EQ(std::string(block, sizeof block) == "12345678", write.fails);
    }
}

TEST(MemoryFile, BorrowedBlockReadsItsWholeSize) {
    char block[4] = {'w', 'x', 'y', 'z'};
    CMemoryFile stream(block, sizeof block, 4);
    char read[4];
    // Reading may use the full size, unlike writing, which stops one byte short: no zero byte is
    // set aside in data that was handed in.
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
    // The write neither fails nor moves the cursor, so the next read still returns "ef".
    stream.Write("zz", 2);
    stream.Read(read, 2);
    EXPECT_EQ(std::string(read, 2), "ef");
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(code_of(failure_of([&] { stream.Read(read, 1); })), file_exception::ShortRead);
}

TEST(ResourceFile, SeeksOnlyBeforeItsEnd) {
    const char data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // Position 5 is the last byte. Position 6, the end itself, is refused as a target, although
    // reading can bring the cursor there.
    const struct {
        int64_t position;
        bool fails;
    } seeks[] = {{0, false}, {5, false}, {6, true}, {7, true}, {-1, true}};
    for (const auto& seek : seeks) {
        SCOPED_TRACE(seek.position);
        CResourceFile stream(data, sizeof data);
        // Starts away from 0, so that a failed seek that moved the cursor would show: the next
        // byte must still be 'c', at index 2.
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
    // A string is its length as an int, then its bytes without a terminator; an absent one has
    // length -1 and so stays distinct from an empty one. Literals containing zero bytes need an
    // explicit size, or std::string would stop at the first zero.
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
        // The extra zero is the one a memory stream counts after its data, not part of the field.
        EXPECT_EQ(bytes_of(stream), c.bytes + '\0');
    }
}

TEST(TypedStream, ReadsFieldsAsWritten) {
    // The fields follow each other without padding: two flags, ints at offsets 2 and 6, a double
    // at 10 and a char at 18. Flags are sign-extended, so 0xFF reads as -1 and 0x7F as 127.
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
    // The length is checked against the bytes left, so 4 with only 3 available fails as
    // StringTooLong, not ShortRead. Any negative length means an absent string, whatever follows
    // it.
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
        // Copies the int as it lies in memory, which matches the stream's format on a
        // little-endian host.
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
    // Two bytes were left for a read of three. Unlike a resource stream, which keeps its cursor, a
    // file stream is then at its end, and a Seek makes it usable again.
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
        // The int must leave the buffer before the direct write below, or "!" would not follow it
        // in the file.
        stream.Flush();
    }
    // Succeeds only if destroying the stream left the descriptor open.
    EXPECT_EQ(::write(fd, "!", 1), 1);
    ::close(fd);
    EXPECT_EQ(folder.read("out"), std::string("\x04\x03\x02\x01!", 5));
}

// A stream writing a new file of that name, over a descriptor the test holds.
class WrittenFile {
public:
    WrittenFile(const TempFolder& folder, const std::string& name, int flags = O_WRONLY)
        : path(folder.path(name)), fd(::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, 0644)) {}
    // Closes the descriptor the stream borrows, so declare the stream after this object, to be
    // destroyed before it.
    ~WrittenFile() { ::close(fd); }

    // Must stay ahead of fd: members are initialised in this order, and opening fd uses path.
    const std::string path;
    const int fd;
};

// 13 bytes a record, so that records straddle the 64 KiB blocks the stream reads and writes
// in, then a string larger than a block, which bypasses the buffer both ways.
TEST(BinFile, FieldsAcrossBlocksReadBackAsWritten) {
    // Record 5041 starts at 5041 * 13 = 65533, three bytes before the first 64 KiB block ends, so
    // its int is split between two blocks.
    constexpr int32_t records = 40000;
    const std::string large(150 * 1024, 'L');
    TempFolder folder;
    {
        WrittenFile file(folder, "data");
        CBinFile out(file.fd, file.path);
        for (int32_t i = 0; i < records; ++i) {
            out.WriteInt(i);
            out.WriteByteFlag(i);
            out.WriteDouble(i / 4.0);
        }
        out.WriteString(large.c_str());
        out.WriteString("end");
        out.Flush();
    }
    ASSERT_EQ(folder.read("data").size(), records * 13u + 4 + large.size() + 4 + 3);

    CBinFile in(folder.path("data"));
    for (int32_t i = 0; i < records; ++i) {
        ASSERT_EQ(in.ReadInt(), i);
        // The flag keeps only the low byte, read as signed: 200 comes back as -56.
        ASSERT_EQ(in.ReadByteFlag(), static_cast<int8_t>(i));
        ASSERT_EQ(in.ReadDouble(), i / 4.0);
    }
    EXPECT_EQ(in.ReadString(), large);
    // Counts what the caller has not yet read, whether buffered or not: the length and text of
    // "end".
    EXPECT_EQ(in.Remaining(), 4 + 3);
    EXPECT_STREQ(in.ReadString(), "end");
    EXPECT_TRUE(in.IsEof());
}

// The stream of a new file gathers 1 MiB blocks: 13-byte records straddle them, a string
// larger than a block goes straight out after the gathered bytes, and a short tail follows.
TEST(BinFile, ANewFileKeepsFieldsAcrossItsLargerBlocks) {
    // Record 80659 starts at 1048567, nine bytes before the first 1 MiB block ends, so its double
    // is split after four bytes.
    constexpr int32_t records = 200000;
    const std::string large(1536 * 1024, 'L');
    TempFolder folder;
    std::string expected;
    {
        WrittenFile file(folder, "data");
        CBinFile out(file.fd, file.path, CBinFile::NewFile{});
        for (int32_t i = 0; i < records; ++i) {
            out.WriteInt(i);
            out.WriteByteFlag(i);
            out.WriteDouble(i / 4.0);
            const double value = i / 4.0;
            const char flag = static_cast<char>(i & 0xFF);
            // Builds the expected file independently of the stream, in the same order: int, low
            // byte of the flag, double.
            expected.append(reinterpret_cast<const char*>(&i), sizeof i).append(1, flag);
            expected.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
        out.WriteString(large.c_str());
        out.WriteString("end");
        out.Flush();
    }
    const int32_t large_length = static_cast<int32_t>(large.size());
    expected.append(reinterpret_cast<const char*>(&large_length), 4).append(large);
    expected.append(std::string("\x03\0\0\0end", 7));
    // Compared as a bool so that a mismatch does not print megabytes of data.
    EXPECT_TRUE(folder.read("data") == expected);
}

// Each file holds `before` bytes read field by field, then a tail the next field does not fit.
TEST(BinFile, ReadsOfACutFileFailAtTheCut) {
    // In the double case 65530 + 6 is exactly 65536, so six of the eight bytes are there when the
    // file ends. In the string case the length field itself straddles that boundary and announces
    // 100 bytes where five follow.
    const struct {
        const char* why;
        std::size_t before;
        std::string tail;
        void (*read)(CAbstrFile&);
        int32_t code;
    } cases[] = {
        {"int cut after some blocks", 70000 * 4, "\x01\x02", [](CAbstrFile& s) { s.ReadInt(); }, file_exception::ShortRead},
        {"double cut across the end of a block", 65530, "123456", [](CAbstrFile& s) { s.ReadDouble(); },
         file_exception::ShortRead},
        {"string longer than the rest of the file", 65534, std::string("\x64\0\0\0", 4) + "short",
         [](CAbstrFile& s) { s.ReadString(); }, file_exception::StringTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        folder.write("data", std::string(c.before, '\0') + c.tail);
        CBinFile in(folder.path("data"));
        // Two flags a turn, which needs an even count in before, as the cases have.
        for (std::size_t read = 0; read < c.before; read += 2) ASSERT_EQ(in.ReadByteFlag() + in.ReadByteFlag(), 0);
        const auto failure = failure_of([&] { c.read(in); });
        EXPECT_EQ(code_of(failure), c.code);
    }
}

// The size is known from the opening, but the end is where a read finds it: a file cut
// meanwhile fails where it now ends, and no byte past it comes from the buffer.
TEST(BinFile, FileCutAfterOpeningFailsWhereItNowEnds) {
    TempFolder folder;
    std::string ints;
    for (int32_t i = 0; i < 100000; ++i) ints.append(reinterpret_cast<const char*>(&i), sizeof i);
    folder.write("data", ints);
    CBinFile in(folder.path("data"));
    // This first read happens before the cut, so the stream may already hold buffered data when
    // the file shrinks.
    ASSERT_EQ(in.ReadInt(), 0);
    ASSERT_EQ(::truncate(folder.path("data").c_str(), 50000 * 4), 0);
    // Still based on the size at opening: 400000 bytes less the four read, although the file now
    // has 200000.
    EXPECT_EQ(in.Remaining(), 99999 * 4);
    for (int32_t i = 1; i < 50000; ++i) ASSERT_EQ(in.ReadInt(), i);
    EXPECT_EQ(code_of(failure_of([&] { in.ReadInt(); })), file_exception::ShortRead);
}

// Fields gather in the buffer, so a failed write shows when the buffer goes out: at Flush, or
// at a field too large to gather, which goes out at once.
TEST(BinFile, WriteFailureSurfacesWhenTheBufferGoesOut) {
    TempFolder folder;
    WrittenFile file(folder, "out");
    const FileSizeLimit limit(1000);
    CBinFile out(file.fd, file.path);
    for (int32_t i = 0; i < 1000; ++i) out.WriteInt(i);
    // The 4000 bytes fit in the buffer, so nothing has reached the file and the limit has not been
    // met yet.
    EXPECT_EQ(folder.read("out").size(), 0u);

    const auto flushed = failure_of([&] { out.Flush(); });
    ASSERT_TRUE(flushed);
    EXPECT_EQ(flushed->code, file_exception::Write);
    EXPECT_EQ(flushed->error, EFBIG);
    EXPECT_EQ(flushed->file, file.path);
    // The part below the limit was written before the failure, so a failed Flush can leave a
    // partial file.
    EXPECT_EQ(folder.read("out").size(), 1000u);

    const std::string large(100000, 'L');
    // 100000 bytes exceed the 64 KiB buffer, so the failure comes from Write itself, without a
    // Flush.
    const auto written = failure_of([&] { out.Write(large.data(), large.size()); });
    EXPECT_EQ(code_of(written), file_exception::Write);
    EXPECT_EQ(written ? written->error : 0, EFBIG);
}

TEST(BinFile, WritesAfterReadsLandWhereTheReadsEnded) {
    TempFolder folder;
    folder.write("data", "abcdefgh");
    // Opened without truncation, so the eight bytes written above remain to be read.
    WrittenFile file(folder, "data", O_RDWR);
    CBinFile stream(file.fd, file.path);
    char read[10];
    stream.Read(read, 3);
    EXPECT_EQ(std::string(read, 3), "abc");
    // The stream may have buffered more than the three bytes asked for, yet the write must land at
    // offset 3, replacing "de", which leaves "fgh" as the remaining 3.
    stream.Write("XY", 2);
    EXPECT_EQ(stream.Remaining(), 3);
    stream.Read(read, 3);
    EXPECT_EQ(std::string(read, 3), "fgh");
    // Written at the end, so the file grows from 8 to 10 bytes.
    stream.Write("ij", 2);
    EXPECT_TRUE(stream.IsEof());
    stream.Seek(0);
    EXPECT_EQ(stream.Remaining(), 10);
    stream.Read(read, 10);
    EXPECT_EQ(std::string(read, 10), "abcXYfghij");
    // No Flush was called: going back to read has already sent the pending bytes to the file.
    EXPECT_EQ(folder.read("data"), "abcXYfghij");
}

}  // namespace
