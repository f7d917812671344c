/*
 * Checks the low-level helpers that write values into byte buffers and read them back, plus heap
 * blocks, CHUNK, bitmasks and name joining. Poke functions write to a span and pick functions read
 * from one, and both compare the room with what they need before touching a byte. Too little room
 * ends in failure 11 with the name of the refusing function. The helpers are static, so the
 * caller's buffer is the only thing a write and its read share.
 */
#include "failure_text.h"

#include <gtest/gtest.h>

#include "fields/chunk.h"
#include "fields/tarn_miscellaneous.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

using M = TARN_MISCELLANEOUS;

TEST(TarnMiscellaneous, ValuesReadBackWhatWasWritten) {
    std::vector<unsigned char> buffer(M::datetime_size);
    M::c_poke_real(buffer, 0.1f);
    EXPECT_EQ(M::c_pick_real(buffer), 0.1f);
    // The float is widened before it is stored, so it takes eight bytes and reads as the double
    // nearest to 0.1f, which is not the double 0.1.
    EXPECT_EQ(M::c_pick_double(buffer), static_cast<double>(0.1f)) << "a real travels as a double";

    const SQL_TIMESTAMP_STRUCT parts{2024, 2, 29, 23, 59, 58, 125000000};
    M::c_poke_datetime(buffer, parts);
    const SQL_TIMESTAMP_STRUCT back = M::c_pick_datetime(buffer);
    EXPECT_EQ(std::vector<int>({back.year, back.month, back.day, back.hour, back.minute, back.second}),
              std::vector<int>({2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(back.fraction, 125000000u);
    // The ODBC fraction counts nanoseconds and DateTime counts milliseconds: 125000000 / 1000000 =
    // 125.
    EXPECT_EQ(M::pick_datetime(buffer), (DateTime{{2024, 2, 29}, {23, 59, 58, 125}}));

    const std::vector<unsigned char> unterminated = {'a', 'b', 'c'};
    EXPECT_EQ(M::pick_string(unterminated), "abc") << "nothing is read beyond the buffer";
}

// The room in each case is too small for the call. Text needs one byte more than its length for
// the closing zero, so abc does not fit in 3. poke_time and pick_date report the datetime helper
// they go through, because a time or a date takes the full 16-byte timestamp.
TEST(TarnMiscellaneous, ShortBuffersAreRefusedUntouched) {
    const struct {
        const char* feature;
        std::size_t room;
        std::function<void(M::Bytes)> call;
    } cases[] = {
        {"c_poke_real", 7, [](M::Bytes at) { M::c_poke_real(at, 1.5f); }},
        {"c_poke_double", 7, [](M::Bytes at) { M::c_poke_double(at, 1.5); }},
        {"c_poke_integer", 4, [](M::Bytes at) { M::c_poke_integer(at, 1); }},
        {"c_poke_smallint", 1, [](M::Bytes at) { M::c_poke_smallint(at, 1); }},
        {"c_poke_boolean", 0, [](M::Bytes at) { M::c_poke_boolean(at, true); }},
        {"c_poke_datetime", 15, [](M::Bytes at) { M::poke_time(at, Time{1, 2, 3, 4}); }},
        {"poke_string", 3, [](M::Bytes at) { M::poke_string(at, "abc"); }},
        {"c_pick_real", 7, [](M::Bytes at) { M::c_pick_real(at); }},
        {"c_pick_datetime", 15, [](M::Bytes at) { M::pick_date(at); }},
        {"c_pick_character", 0, [](M::Bytes at) { M::c_pick_character(at); }},
        {"c_simple_copy_memory", 3,
         [](M::Bytes at) { M::c_simple_copy_memory(at, std::vector<unsigned char>(8, 1), 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        std::vector<unsigned char> buffer(32, 0xaa);
        // The span is cut from a larger buffer filled with 0xaa, so a write past the permitted
        // room would stay within owned memory and show up in the comparison below.
        EXPECT_EQ(failure_of([&] { c.call(M::Bytes(buffer).first(c.room)); }),
                  std::string("(11) TARN_MISCELLANEOUS.") + c.feature + ": out of range");
        EXPECT_EQ(buffer, std::vector<unsigned char>(32, 0xaa));
    }
}

TEST(TarnMiscellaneous, HeapBlocksAndCopies) {
    M::HeapBlock block = M::c_alloc_memory(4);
    const M::Bytes bytes(block.get(), 4);
    // A new block is filled with zeros, which is why the fourth byte is still 0 after three are
    // copied.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), std::vector<unsigned char>(4, 0));
    const std::vector<unsigned char> source = {1, 2, 3, 4, 5};
    M::c_simple_copy_memory(bytes, source, 3);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), (std::vector<unsigned char>{1, 2, 3, 0}));
    EXPECT_EQ(failure_of([&] { M::c_simple_copy_memory(bytes, source, 5); }),
              "(11) TARN_MISCELLANEOUS.c_simple_copy_memory: out of range");
    // Frees the memory and sets the block to null. The span bytes points to freed memory from here
    // on and must not be used.
    M::c_free_memory(block);
    EXPECT_EQ(block, nullptr);

    CHUNK chunk;
    chunk.allocate(6);
    EXPECT_EQ(chunk.data().size(), 6u);
    chunk.close();
    EXPECT_TRUE(chunk.data().empty()) << "a closed buffer takes nothing";
}

// A mask fits when it is below 2 to the power of bits: 255 fits in 8 bits and 256 does not. A
// negative mask is accepted, and a width of 64, more than an int has, must work as well.
TEST(TarnMiscellaneous, BitmasksFitTheirBits) {
    const struct {
        int mask, bits;
        bool valid;
    } cases[] = {
        {0, 0, true},    {1, 0, false},   {255, 8, true}, {256, 8, false},
        {-1, 4, true},   {std::numeric_limits<int>::max(), 31, true},
        {std::numeric_limits<int>::max(), 30, false}, {7, 64, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " in " + std::to_string(c.bits));
        EXPECT_EQ(M::valid_bitmask(c.mask, c.bits), c.valid);
    }
    EXPECT_TRUE(M::c_is_bit_set(0b1010, 0b0010));
    EXPECT_FALSE(M::c_is_bit_set(0b1010, 0b0101));
}

TEST(TarnMiscellaneous, NamesAreJoinedInOrder) {
    // A missing part adds nothing and does not end the joining.
    EXPECT_EQ(M::conc({"VARCHAR (", "20", std::nullopt, ")"}), "VARCHAR (20)");
    EXPECT_EQ(M::generate_name("cache", ".rec"), "cache.rec");
}

}  // namespace
