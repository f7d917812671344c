/*
 * Tests long values from the memory block up to the column field. The first tests check the
 * bounds, growth and ownership of BLOB, BLOB_EXTENSIBLE and CHUNK without a database. The
 * BlobField tests then script one row, move the statement to it and load the field; the bytes
 * themselves are pulled with SQLGetData when to_blob or get_blob asks for them. The driver counts
 * its calls, and these counts show how a value was cut into pieces and that a value already held
 * is not read again.
 */
#include "failure_text.h"
#include "fixed_type_catalog.h"
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "fields/blob_extensible.h"
#include "fields/blob_field.h"
#include "fields/chunk.h"
#include "fields/data_type_constants.h"
#include "odbc/database.h"
#include "odbc/simple_query.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"

#include <cstring>
#include <span>
#include <string>

namespace {

using K = DATA_TYPE_CONSTANTS;

TEST(Blob, ExtensibleBlobOverOutsideMemoryCannotGrow) {
    unsigned char bytes[4] = {1, 2, 3, 4};
    BLOB_EXTENSIBLE blob;
    blob.make_external(bytes, sizeof bytes);
    try {
        // The block belongs to the caller, so the blob may not reallocate it; the request has to
        // fail and leave the size as it was.
        blob.more(false);
        FAIL() << "an outside block grew";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(4) BLOB_EXTENSIBLE.more: memory is not allocated");
    }
    EXPECT_EQ(blob.size(), 4u);
}

TEST(Blob, MoveGrowsTheTargetAndMergeAppends) {
    BLOB source(5);
    std::memcpy(source.to_external(), "hello", 5);
    BLOB target(2);
    // Four bytes go from offset 1 of the source to offset 1 of the target. They end at 1 + 4 = 5,
    // so the target grows from two bytes to five.
    target.move(source, 1, 1, 4);
    EXPECT_EQ(target.size(), 5u);
    // Byte 0 of the target was never written, so the comparison starts behind it.
    EXPECT_EQ(target.to_string().substr(1), "ello");
    target.merge(source);
    EXPECT_EQ(target.size(), 10u);
    EXPECT_EQ(target.to_string().substr(5), "hello");
    const std::string before = target.to_string();
    EXPECT_THROW(target.move(source, 0, 3, 3), TarnFailure) << "the source has two bytes from there";
    // Offset 6 lies beyond the five bytes of the source, which is refused even when no bytes are
    // asked for.
    EXPECT_THROW(target.move(source, 0, 6, 0), TarnFailure);
    EXPECT_EQ(target.to_string(), before);
}

TEST(Blob, CopiesStayInsideTheBlobAndTheSource) {
    const std::string source = "xyz";
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(source.data()), source.size());
    const struct {
        std::size_t to;
        std::size_t n;
        // Null marks a copy that must be refused.
        const char* after;
    } cases[] = {
        {0, 3, "xyzd"}, {1, 3, "axyz"}, {4, 0, "abcd"},
        // Past the blob's end, past the source's end, or from beyond the blob: refused whole.
        {2, 3, nullptr}, {0, 4, nullptr}, {5, 0, nullptr},
    };
    // The blob has four bytes and the source three. Copying nothing to offset 4, exactly the end,
    // is allowed, but offset 5 is not; 2 + 3 = 5 overruns the blob, and 4 bytes overrun the
    // source.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to) + "+" + std::to_string(c.n));
        BLOB blob(4);
        std::memcpy(blob.to_external(), "abcd", 4);
        if (c.after) {
            blob.c_copy_memory(c.to, bytes, c.n);
            EXPECT_EQ(blob.to_string(), c.after);
        } else {
            EXPECT_EQ(failure_of([&] { blob.c_copy_memory(c.to, bytes, c.n); }), "(11) BLOB.c_copy_memory: out of range");
            // The range is checked before the first byte moves, so a refused copy leaves no
            // partial result.
            EXPECT_EQ(blob.to_string(), "abcd");
        }
    }
}

TEST(Blob, ReallocationKeepsTheBytesUpToTheSmallerSizeOfItsOwnBlockOnly) {
    BLOB blob(4);
    std::memcpy(blob.to_external(), "abcd", 4);
    blob.c_realloc_memory(2);
    EXPECT_EQ(blob.to_string(), "ab");
    // Shrinking to two bytes lost the "c" for good; growing again to three brings a zero byte in
    // its place.
    blob.c_realloc_memory(3);
    EXPECT_EQ(blob.size(), 3u);
    // The length is given because the text holds a zero byte, at which a plain C string would
    // stop.
    EXPECT_EQ(blob.to_string(), std::string("ab\0", 3));

    unsigned char outside[3] = {'u', 'v', 'w'};
    blob.make_external(outside, sizeof outside);
    EXPECT_EQ(failure_of([&] { blob.c_realloc_memory(8); }), "(4) BLOB.c_realloc_memory: memory is not allocated");
    // After the refusal the blob still points to the caller's block.
    EXPECT_EQ(blob.to_external(), outside);
    blob.resize(2);
    EXPECT_TRUE(blob.is_allocated()) << "a resize takes a copy of its own";
    EXPECT_EQ(blob.to_string(), "uv");
    // The block that was left behind keeps its third byte, since only the blob's copy became
    // shorter.
    EXPECT_EQ(outside[2], 'w');

    EXPECT_FALSE(BLOB::valid_size(-1));
    EXPECT_TRUE(BLOB::valid_size(0));
    EXPECT_TRUE(BLOB::valid_size(BLOB::default_max_storage_size));
}

TEST(Chunk, CloseMarksItClosedAndAllocateReplacesTheBuffer) {
    CHUNK chunk;
    // Closing a chunk that never had a buffer is allowed and gives the same mark, -1, as closing
    // one after use.
    chunk.close();
    EXPECT_EQ(chunk.max_size(), -1);
    chunk.allocate(8);
    chunk.set_length(3);
    chunk.allocate(16);
    EXPECT_EQ(chunk.max_size(), 16);
    // The length 3 belonged to the first buffer; a new buffer starts with no length.
    EXPECT_TRUE(chunk.is_null_length());
    chunk.close();
    EXPECT_EQ(chunk.max_size(), -1);
    EXPECT_EQ(chunk.at_data(), nullptr);
}

// A long column of the current row of a statement on the scripted driver.
class BlobField : public ScriptedDriverTest {
protected:
    // The order matters: the statement needs a connected database to attach to, and the field
    // needs the statement before it can load.
    void SetUp() override {
        ScriptedDriverTest::SetUp();
        database.connect("t", "", "");
        query.attach(database);
        field.set_query(&query);
        field.set_col_no(1);
    }
    // Makes one row with one column the current row; a void value stands for SQL NULL. Loading the
    // field does not yet call SQLGetData, so a test can count or script those calls afterwards.
    void fetch(const std::optional<std::string>& value) {
        driver.rows = {{value}};
        TARN_SERVER::api().sql_fetch(query.handler());
        field.load();
    }

    // Must stay above the field, whose initializer uses it: members are built in the order of
    // their declaration.
    const std::shared_ptr<const TypeCatalog> catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());
    DATABASE database;
    SIMPLE_QUERY query;
    BLOB_FIELD field{std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt,
                                                        "g", K::blob_ascii_type, SQL_LONGVARCHAR, -1, -1,
                                                        SQL_NULLABLE)};
};

// Text comes as characters, other long values as bytes; no byte is lost where pieces meet.
TEST_F(BlobField, ReadsALongValueInPortionsOf512) {
    std::string text;
    // The pattern repeats after 26 letters, which does not divide 512, so a byte lost or doubled
    // where two pieces meet shifts all that follows and shows up in the comparison.
    for (int i = 0; i < 1300; ++i) text += static_cast<char>('a' + i % 26);
    const struct {
        int kind;
        int sql_type;
        SQLSMALLINT c_type;
    } cases[] = {{K::blob_ascii_type, SQL_LONGVARCHAR, SQL_C_CHAR},
                 {K::blob_binary_type, SQL_LONGVARBINARY, SQL_C_BINARY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The counts are reset for each case, so that the numbers below belong to this value
        // alone.
        driver.calls.clear();
        driver.get_data_types.clear();
        BLOB_FIELD long_field{std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt,
                                                                 std::nullopt, "g", c.kind, c.sql_type, -1, -1,
                                                                 SQL_NULLABLE)};
        long_field.set_query(&query);
        long_field.set_col_no(1);
        driver.rows = {{text}};
        TARN_SERVER::api().sql_fetch(query.handler());
        long_field.load();
        const std::shared_ptr<BLOB> blob = long_field.to_blob();
        ASSERT_TRUE(blob);
        EXPECT_EQ(blob->size(), 1300u);
        EXPECT_EQ(blob->to_string(), text);
        EXPECT_TRUE(blob->end_of_data());
        // 1300 bytes take three calls: 512, 512 and the remaining 276, each with the C type that
        // fits the column.
        EXPECT_EQ(driver.get_data_types, std::vector<SQLSMALLINT>(3, c.c_type));
        // The second request is answered from the blob already read; the count stays at three.
        long_field.to_blob();
        EXPECT_EQ(driver.calls["SQLGetData"], 3);
    }
}

TEST_F(BlobField, AValueOfExactlyOnePortionTakesOneCall) {
    fetch(std::string(512, 'y'));
    EXPECT_EQ(field.to_blob()->size(), 512u);
    // A full portion alone does not prompt another call: the length reported by the driver already
    // tells that nothing is left.
    EXPECT_EQ(driver.calls["SQLGetData"], 1);
}

TEST_F(BlobField, ANullValueMakesTheFieldNull) {
    fetch(std::nullopt);
    EXPECT_EQ(field.to_blob(), nullptr);
    EXPECT_TRUE(field.is_null());
}

TEST_F(BlobField, ADriverErrorNamesTheReader) {
    fetch(std::string(600, 'z'));
    driver.returns["SQLGetData"] = {SQL_ERROR};
    driver.records = {{"S1000", "[x][y][z]broken", 1}};
    try {
        field.to_blob();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        // Searching backwards from position 0 can match only at the start, so this compares the
        // beginning of the message and leaves the rest open.
        EXPECT_EQ(std::string(failure.what()).rfind("(6) BLOB_FIELD.to_blob: 'sql_get_data'  [TARN] ODBC ERROR: S1000", 0),
                  0u);
    }
}

TEST_F(BlobField, ACopyNeverReadsFromTheStatement) {
    fetch(std::string(700, 'w'));
    const std::unique_ptr<FIELD> copy = field.duplicate();
    // The column has 700 bytes, yet the copy answers with one portion, because it does not ask the
    // driver for more.
    EXPECT_EQ(copy->to_blob()->size(), 512u);
    EXPECT_EQ(driver.calls["SQLGetData"], 0);
    const auto into = std::make_shared<BLOB_EXTENSIBLE>(BLOB_EXTENSIBLE::portion, K::blob_ascii_type);
    copy->get_blob(into);
    EXPECT_EQ(into->size(), 512u) << "a copy of the held bytes, nothing more";
    EXPECT_TRUE(into->end_of_data());
    // From now on the field holds the very blob it was given, not a copy of it.
    EXPECT_EQ(copy->to_blob(), into);
    EXPECT_EQ(driver.calls["SQLGetData"], 0);
}

// Every byte lands inside the caller's blob, and none is lost, whatever its size and offset.
TEST_F(BlobField, ReadingIntoTheCallersBlobKeepsTheWholeValue) {
    std::string text;
    for (int i = 0; i < 1300; ++i) text += static_cast<char>('a' + i % 26);
    // Makes a blob in which reading begins at the offset, so that the bytes before it are not part
    // of the value.
    const auto offset_at = [](std::size_t size, std::size_t offset) {
        auto blob = std::make_shared<BLOB_EXTENSIBLE>(size, K::blob_ascii_type);
        blob->set_offset(offset);
        return blob;
    };
    const struct {
        const char* what;
        std::shared_ptr<BLOB> into;
        std::size_t start;
        int calls;
    } cases[] = {
        {"growing", std::make_shared<BLOB_EXTENSIBLE>(BLOB_EXTENSIBLE::portion, K::blob_ascii_type), 0, 3},
        {"growing from an offset near its end", offset_at(2000, 1900), 1900, 3},
        {"small plain", std::make_shared<BLOB>(100), 0, 13},
        {"empty plain", std::make_shared<BLOB>(0), 0, 3},
    };
    // A plain blob of 100 bytes sets the size of the pieces: 1300 / 100 = 13 calls. An empty one
    // falls back to portions of 512 and needs three. The blob at offset 1900 of 2000 has 100 bytes
    // free but also needs three calls, so room for a whole portion is made first; a first piece of
    // 100 would have led to four calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.calls.clear();
        fetch(text);
        field.get_blob(c.into);
        // The value starts at the offset and the size is cut to its end: 1900 + 1300 = 3200 in the
        // second case.
        EXPECT_EQ(c.into->size(), c.start + text.size());
        EXPECT_EQ(c.into->to_string().substr(c.start), text);
        EXPECT_TRUE(c.into->end_of_data());
        EXPECT_EQ(field.to_blob(), c.into);
        EXPECT_EQ(driver.calls["SQLGetData"], c.calls);
    }
}

}  // namespace
