/*
 * Checks the conversions between UTF-8 and UTF-16 text, with round trips, malformed input, counted
 * input, lists closed by two zeros, and null. The functions hand back blocks that the caller must
 * free, so results are put straight into a Block, which does so at the end of its scope.
 */
#include "loomrun/string_conversions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

template <typename Char>
using Block = std::unique_ptr<Char[], FreeDeleter>;

// The units up to and including the first two 0 units in a row.
std::u16string list_of(const char16_t* list) {
    std::u16string units;
    // For a, 0, b, 0, 0 the loop stops at index 4 with four units copied, and the return adds the
    // closing zero. The test of i > 0 keeps the look back from reading before the list.
    for (std::size_t i = 0; !(list[i] == 0 && i > 0 && list[i - 1] == 0); ++i) units += list[i];
    return units + u'\0';
}

struct RoundTrip {
    const char* name;
    std::string utf8;
    std::u16string wide;
};

const RoundTrip round_trips[] = {
    {"empty", "", u""},
    {"ASCII", "Customer list", u"Customer list"},
    {"two-byte characters, one unit each", "Grüße", u"Grüße"},
    {"beyond the BMP, two units", "a😀b", u"a😀b"},
    {"long text", std::string(70000, 'x'), std::u16string(70000, u'x')},
};

TEST(StringConversions, ConvertBothWaysWithTheTerminatorRightAfter) {
    for (const RoundTrip& c : round_trips) {
        SCOPED_TRACE(c.name);
        Block<char16_t> wide(utf8_to_wide(c.utf8.c_str()));
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(std::u16string(wide.get()), c.wide);
        EXPECT_EQ(wide[c.wide.size()], 0);

        Block<char> utf8(wide_to_utf8(c.wide.c_str()));
        EXPECT_EQ(std::string(utf8.get()), c.utf8);

        Block<char16_t> copy(dup_wide_string(c.wide.c_str()));
        // The copy must be a block of its own, since Block frees it while c.wide keeps its
        // storage.
        EXPECT_NE(copy.get(), c.wide.c_str());
        EXPECT_EQ(std::u16string(copy.get()), c.wide);
    }
}

TEST(StringConversions, MalformedInputBecomesReplacementCharacters) {
    // C3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it: C3 alone is
    // replaced and the bracket survives. FF occurs nowhere in valid UTF-8.
    Block<char16_t> wide(utf8_to_wide("a\xC3\x28z\xFF"));
    EXPECT_EQ(std::u16string(wide.get()), u"a\uFFFD(z\uFFFD");
    const char16_t lone_surrogate[] = {u'x', 0xD800, u'y', 0};
    Block<char> utf8(wide_to_utf8(lone_surrogate));
    EXPECT_EQ(std::string(utf8.get()), "x\xEF\xBF\xBDy");
}

TEST(StringConversions, CountedConversionTakesExactlyTheGivenUnits) {
    const char16_t text[] = {u'a', 0, u'ü', u'z', 0};
    int32_t bytes = -1;
    // The units a, 0 and ü give 1 + 1 + 2 = 4 bytes. The zero inside does not end the input, z
    // lies beyond the count, and the terminator, compared below as the fifth byte, is not counted.
    Block<char> utf8(wide_to_utf8_counted(text, 3, &bytes));
    ASSERT_EQ(bytes, 4);
    EXPECT_EQ(std::string(utf8.get(), 5), std::string("a\0\xC3\xBC\0", 5));
}

TEST(StringConversions, ListKeepsEveryTextAndTheClosingZero) {
    struct Case {
        const char* name;
        const char* list;
        std::u16string expected;
    };
    // The literal's own terminator supplies the last zero of a list, so "\0" is an empty one. The
    // expected strings need explicit lengths because they contain zeros.
    const Case cases[] = {
        {"two texts", "a\0b\0", std::u16string(u"a\0b\0\0", 5)},
        {"empty list", "\0", std::u16string(u"\0\0", 2)},
        {"filter of a dialog", "Text (*.txt)|*.txt|\0",
         std::u16string(u"Text (*.txt)|*.txt|\0\0", 21)},
        {"non-ASCII text", "Grüße\0*.txt\0", std::u16string(u"Grüße\0*.txt\0\0", 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block<char16_t> wide(utf8_list_to_wide(c.list));
        EXPECT_EQ(list_of(wide.get()), c.expected);
    }
}

TEST(StringConversions, NullGivesNullAndLeavesTheCountAlone) {
    EXPECT_EQ(utf8_to_wide(nullptr), nullptr);
    EXPECT_EQ(wide_to_utf8(nullptr), nullptr);
    EXPECT_EQ(utf8_list_to_wide(nullptr), nullptr);
    EXPECT_EQ(dup_wide_string(nullptr), nullptr);
    // A value no earlier call has set, so any write to the count would show.
    int32_t bytes = 17;
    EXPECT_EQ(wide_to_utf8_counted(nullptr, 3, &bytes), nullptr);
    EXPECT_EQ(bytes, 17);
}

}  // namespace
