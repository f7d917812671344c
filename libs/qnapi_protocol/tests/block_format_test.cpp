/*
 * Tests the block reader and writer from both sides. Objects made by SampleFiller or by hand are
 * written and read back, to show that fields, sharing and array bounds survive. Blocks assembled
 * with BlockBytes, or cut short by truncated, then show what the reader accepts and what it
 * refuses with BlockError. The hand-made bodies must follow the order in which each class's fields
 * method visits its members, so a change there has to be repeated in these cases.
 */
#include "block_bytes.h"
#include "sample_objects.h"

#include "qnapi/block_format.h"
#include "qnapi/commands.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qnapi::BlockError;

// A block whose header claims only the first `length` bytes, in memory of exactly that size.
std::vector<std::byte> truncated(const std::vector<std::byte>& block, std::size_t length) {
    std::vector<std::byte> cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length));
    // Patches the length field, bytes 8 to 11, lowest byte first: a cut to 300 bytes stores 44, 1,
    // 0, 0. A cut inside the header patches only the length bytes that remain.
    for (std::size_t i = 8; i < 12 && i < length; ++i) cut[i] = std::byte{static_cast<std::uint8_t>(length >> (8 * (i - 8)))};
    return cut;
}

TEST(BlockFormat, EveryClassRoundTripsWithVoidsEmptyArraysAndFullArrays) {
    // Zero items gives arrays that are present but empty; two items also takes the reader from one
    // item to the next.
    for (const std::size_t array_count : {0u, 2u}) {
        for (const auto& name : block_class_names()) {
            SCOPED_TRACE(name + " with arrays of " + std::to_string(array_count));
            const auto original = SampleFiller(array_count).make(name);
            const auto block = qnapi::write_block(*original);
            const auto copy = qnapi::read_block(block);
            EXPECT_EQ(copy->block_class_name(), name);
            // Comparing the rewritten bytes checks the whole object graph at once, with no
            // comparison code for each class.
            EXPECT_EQ(qnapi::write_block(*copy), block);
        }
    }
    for (const auto& name : block_class_names()) {
        // The reader refuses a GUID whose data4 is void, so one with every reference void could
        // not make the round trip.
        if (name == "XLNK_GUID") continue;
        SCOPED_TRACE(name + " as made, every reference void");
        const auto original = qnapi::make_block_object(name);
        const auto block = qnapi::write_block(*original);
        EXPECT_EQ(qnapi::write_block(*qnapi::read_block(block)), block);
    }
}

TEST(BlockFormat, KeepsSharingClassesBoundsAndNonAsciiText) {
    // The same cls is reached from the command, both features, the ancestors and the generics, so
    // the copy must again hold one object in all those places.
    auto cls = std::make_shared<QNAPI_CLASS_DSC>("ZÄHLER [G]", "démo", 7);
    auto full = std::make_shared<QNAPI_FULL_CLASS_DSC>();
    full->features = qnapi::make_array<std::shared_ptr<QNAPI_FEATURE_DSC>>(
        {std::make_shared<QNAPI_FEATURE_DSC>("{<", cls), std::make_shared<QNAPI_FEATURE_DSC>("]not", cls)});
    full->ancestors = qnapi::make_array<std::shared_ptr<QNAPI_CLASS_DSC>>({cls, cls});
    // With two items the indexes run from -3 to -2, which shows that the lower bound is carried as
    // a signed number.
    full->ancestors->lower = -3;
    full->inh_features = qnapi::make_array<std::shared_ptr<QNAPI_FEATURE_DSC>>();
    full->factual_generics = qnapi::make_array<std::shared_ptr<QNAPI_TYPE_DSC>>(
        {cls, std::make_shared<QNAPI_TYPE_DSC>("INTEGER", 0), nullptr});
    // Shares the array itself, not just its items; the reader has to give both fields one array
    // again.
    full->creators = full->features;
    CMD_QNAPI_LOAD_CLASS command;
    command.cls = cls;
    command.ret = full;

    const auto copy = std::dynamic_pointer_cast<CMD_QNAPI_LOAD_CLASS>(qnapi::read_block(qnapi::write_block(command)));
    ASSERT_TRUE(copy);
    const auto& ret = *copy->ret;
    EXPECT_EQ(copy->cls->name, "ZÄHLER [G]");
    EXPECT_EQ(copy->cls->cluster, "démo");
    // Compares pointers, not contents: an equal but separate class descriptor would fail here.
    EXPECT_EQ(ret.features->items[0]->class_dsc, copy->cls);
    EXPECT_EQ(ret.features->items[1]->class_dsc, copy->cls);
    EXPECT_EQ(ret.ancestors->items[1], copy->cls);
    EXPECT_EQ(ret.ancestors->lower, -3);
    EXPECT_EQ(ret.creators, ret.features);
    ASSERT_TRUE(ret.inh_features);
    EXPECT_EQ(ret.inh_features->count(), 0u);
    // parents was never set and must come back void, unlike inh_features, which was set to an
    // empty array.
    EXPECT_FALSE(ret.parents);
    EXPECT_EQ(ret.factual_generics->items[0], copy->cls);
    // The items are declared as QNAPI_TYPE_DSC, yet item 0 is a class descriptor and item 1 a
    // plain type; each must keep its own class.
    EXPECT_EQ(ret.factual_generics->items[1]->block_class_name(), "QNAPI_TYPE_DSC");
    EXPECT_FALSE(ret.factual_generics->items[2]);
}

TEST(BlockFormat, RefusesEveryTruncationOfEveryClass) {
    for (const auto& name : block_class_names()) {
        SCOPED_TRACE(name);
        const auto block = qnapi::write_block(*SampleFiller(2).make(name));
        for (std::size_t length = 0; length < block.size(); ++length) {
            SCOPED_TRACE(length);
            const auto cut = truncated(block, length);
            // The header agrees with the shortened size, so from 12 bytes on a length mismatch
            // cannot be what stops the reader: it has to notice that the body ends too early,
            // wherever the cut falls.
            EXPECT_THROW(qnapi::read_block(cut), BlockError);
        }
    }
}

// Objects and arrays share one series of ids, starting at 1 and rising in the order they appear,
// so a root with id 2 is refused. A reference may name only something already complete: in
// CMD_TYPE_IS_CONFORM, reference 2 works once the type with id 2 is read, but reference 1 names
// the command still being read.
TEST(BlockFormat, ChecksEveryTagCountClassAndReference) {
    // The largest index an array may reach, 2147483647. Two items from beyond - 1 end exactly
    // there and pass; two items from beyond would end at 2147483648 and are refused.
    const std::uint32_t beyond = std::numeric_limits<std::int32_t>::max();
    // Many refused bodies stand beside a valid one that differs in a single detail, such as a
    // boolean of 1 and of 2, so a refusal can be traced to that detail.
    const struct {
        const char* what;
        // Holds everything after the header; block adds a correct one below, so only the body
        // decides the result.
        BlockBytes body;
        // True means only that reading does not throw; the values read are not compared here.
        bool valid;
    } cases[] = {
        {"a command with its field", BlockBytes().object(1, "CMD_QNAPI_CLOSE_PROJECT").int32(0), true},
        {"no object at the root", BlockBytes().int32(0), false},
        {"an unknown class", BlockBytes().object(1, "CMD_NOPE").int32(0), false},
        {"a field of another kind", BlockBytes().object(1, "CMD_QNAPI_CLOSE_PROJECT").boolean(0), false},
        {"a byte after the object", BlockBytes().object(1, "CMD_QNAPI_CLOSE_PROJECT").int32(0).u8(0), false},
        {"an id out of order", BlockBytes().object(2, "CMD_QNAPI_CLOSE_PROJECT").int32(0), false},
        {"a boolean of 1", BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(1).nothing(), true},
        {"a boolean of 2", BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(2).nothing(), false},
        {"a tag beyond the known",
         BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").u8(8).boolean(0).nothing(), false},
        {"a reference to a complete object",
         BlockBytes().object(1, "CMD_TYPE_IS_CONFORM").object(2, "QNAPI_TYPE_DSC").text("ANY").int32(0).reference(2).boolean(0),
         true},
        {"a reference to the object being read",
         BlockBytes().object(1, "CMD_TYPE_IS_CONFORM").object(2, "QNAPI_TYPE_DSC").text("ANY").int32(0).reference(1).boolean(0),
         false},
        {"a reference to a later id", BlockBytes().object(1, "CMD_QNAPI_LOAD_CLASS").reference(2).nothing(), false},
        {"a reference to id 0", BlockBytes().object(1, "CMD_QNAPI_LOAD_CLASS").reference(0).nothing(), false},
        {"a class where its heir is declared",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_CLASS").object(2, "QNAPI_TYPE_DSC").text("ANY").int32(0).nothing(), false},
        {"an heir where its class is declared",
         BlockBytes().object(1, "CMD_TYPE_IS_CONFORM").object(2, "QNAPI_CLASS_DSC").text("ANY").int32(0).text("base")
             .nothing().boolean(0),
         true},
        {"an object of a class that does not fit",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_PROJECT").text("demo").object(2, "QNAPI_CLUSTER_DSC").nothing().nothing().byte(0),
         false},
        {"an array where an object is declared",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_CLASS").array(2, 1, 0).nothing(), false},
        {"a shared array of one kind",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_LIBRARY").text("base").object(2, "QNAPI_LIBRARY_DSC").array(3, 1, 0).nothing(),
         true},
        {"a reference to an array of another kind",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_LIBRARY").text("base").object(2, "QNAPI_LIBRARY_DSC").array(3, 1, 0).reference(3),
         false},
        {"a reference to an array where an object is declared",
         BlockBytes().object(1, "CMD_QNAPI_LOAD_PROJECT").text("demo").object(2, "QNAPI_PROJECT_DSC").array(3, 1, 0).nothing()
             .reference(3).nothing().nothing(),
         false},
        {"an item of another kind",
         BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(0).array(2, 1, 1).int32(0), false},
        {"a count beyond the block",
         BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(0).array(2, 1, 1000), false},
        {"indexes up to the largest",
         BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(0).array(2, beyond - 1, 2).nothing().nothing(),
         true},
        {"indexes beyond 32 bits",
         BlockBytes().object(1, "CMD_GET_CLASS_FLAT_FORM").nothing().boolean(0).array(2, beyond, 2).nothing().nothing(),
         false},
        {"a string longer than the block", BlockBytes().object(1, "CMD_QNAPI_LOAD_PROJECT").u8(4).u32(100).u8('a'), false},
        {"a class name longer than the block", BlockBytes().u8(5).u32(1).u32(1000), false},
        {"a GUID", BlockBytes().object(1, "CMD_GET_CLASS_CLSID").nothing().object(2, "XLNK_GUID").int32(-1).int32(0xFFFF)
                       .int32(0).array(3, 1, 8).byte(1).byte(2).byte(3).byte(4).byte(5).byte(6).byte(7).byte(8),
         true},
        {"a GUID whose data2 exceeds 16 bits",
         BlockBytes().object(1, "CMD_GET_CLASS_CLSID").nothing().object(2, "XLNK_GUID").int32(0).int32(0x10000).int32(0)
             .array(3, 1, 8).byte(1).byte(2).byte(3).byte(4).byte(5).byte(6).byte(7).byte(8),
         false},
        {"a GUID of seven bytes",
         BlockBytes().object(1, "CMD_GET_CLASS_CLSID").nothing().object(2, "XLNK_GUID").int32(0).int32(0).int32(0)
             .array(3, 1, 7).byte(1).byte(2).byte(3).byte(4).byte(5).byte(6).byte(7),
         false},
        {"a GUID without data4",
         BlockBytes().object(1, "CMD_GET_CLASS_CLSID").nothing().object(2, "XLNK_GUID").int32(0).int32(0).int32(0).nothing(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto block = c.body.block();
        if (c.valid) {
            EXPECT_NO_THROW(qnapi::read_block(block));
        } else {
            // Another exception type would fail the test too: bad input has to surface as
            // BlockError.
            EXPECT_THROW(qnapi::read_block(block), BlockError);
        }
    }
}

TEST(BlockFormat, ChecksTheHeader) {
    // This body is 37 bytes: tag 1, id 4, name length 4, name 23, then 5 for the integer. With the
    // header the block has 49, so the wrong lengths below are 11, 48 and 50.
    const BlockBytes body = BlockBytes().object(1, "CMD_QNAPI_CLOSE_PROJECT").int32(0);
    const std::size_t size = body.block().size();
    const struct {
        const char* what;
        std::vector<std::byte> block;
        bool valid;
    } cases[] = {
        {"as written", body.block(), true},
        {"another magic", body.block("QNMC"), false},
        {"another version", body.block("QNMB", 2), false},
        {"a length shorter than the header", body.block("QNMB", 1, 11), false},
        {"a length short of the block", body.block("QNMB", 1, static_cast<std::int64_t>(size) - 1), false},
        {"a length beyond the block", body.block("QNMB", 1, static_cast<std::int64_t>(size) + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.valid) {
            EXPECT_NO_THROW(qnapi::read_block(c.block));
            // block_extent gets a bare pointer and takes the size from the header, so it is tried
            // only on the block whose length is true.
            EXPECT_EQ(qnapi::block_extent(c.block.data()).size(), size);
        } else {
            EXPECT_THROW(qnapi::read_block(c.block), BlockError);
        }
    }
    EXPECT_THROW(qnapi::block_extent(nullptr), BlockError);
}

}  // namespace
