/*
 * Checks the conversions between UTF-8, UTF-16 and 8-bit text. Two tables carry most of the cases:
 * valid_text is converted in both directions, invalid_text is decoded to its replacements, and
 * is_utf8() has to accept the first and refuse the second. The remaining tests keep their own
 * cases for unpaired surrogates and for characters that do not fit into a byte.
 */
#include "text/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Encoded {
    // The entry with a NUL inside is built with an explicit length, because construction from a
    // plain literal stops at the first NUL.
    std::string utf8;
    std::u16string utf16;
};

// Every length of sequence at both ends of its range, and the two ends of the surrogate gap.
const std::vector<Encoded> valid_text = {
    {"", u""},
    {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"\x7F", u"\x7F"},
    {"\xC2\x80", u"\x80"},
    {"\xDF\xBF", u"\x7FF"},
    {"\xE0\xA0\x80", u"\x800"},
    {"\xED\x9F\xBF", u"\xD7FF"},
    {"\xEE\x80\x80", u"\xE000"},
    {"\xEF\xBF\xBF", u"\xFFFF"},
    {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
    {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80!", u"Gr\xF6\xDF" u"e \x20AC \xD83D\xDE00!"},
};

TEST(Utf, ConvertsValidTextBothWays) {
    for (const Encoded& text : valid_text) {
        SCOPED_TRACE(testing::PrintToString(text.utf8));
        // The loop variable does not hide the namespace: a name before :: is looked up among
        // namespaces and types only.
        EXPECT_EQ(text::utf8_to_utf16(text.utf8), text.utf16);
        EXPECT_EQ(text::utf16_to_utf8(text.utf16), text.utf8);
    }
}

// Each holds one invalid subsequence or more, and the UTF-16 it decodes to.
const struct {
    const char* why;
    // A hex escape takes in every hex digit that follows it, so literals are split before letters
    // such as A or b: "\xC3A" would be a single escape.
    std::string utf8;
    std::u16string utf16;
} invalid_text[] = {
    {"stray continuation bytes", "\x80\xBF", u"\xFFFD\xFFFD"},
    {"overlong two-byte NUL", "\xC0\x80", u"\xFFFD\xFFFD"},
    {"overlong two-byte letter", "\xC1\xBF", u"\xFFFD\xFFFD"},
    {"overlong three-byte form", "\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},
    {"overlong four-byte form", "\xF0\x80\x80\xAF", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"lead byte past F4", "\xF5\x80", u"\xFFFD\xFFFD"},
    {"byte FF", "a\xFF" "b", u"a\xFFFD" u"b"},
    {"two-byte sequence cut by a letter", "\xC3" "A", u"\xFFFD" u"A"},
    {"three-byte sequence cut by a letter", "\xE2\x82" "A", u"\xFFFD" u"A"},
    {"four-byte sequence cut by the end", "a\xF0\x9F\x98", u"a\xFFFD"},
    {"cut sequence before a valid one", "\xF0\x9F\xF0\x9F\x98\x80", u"\xFFFD\xD83D\xDE00"},
};

TEST(Utf8ToUtf16, ReplacesEachMaximalInvalidSubsequence) {
    for (const auto& c : invalid_text) {
        SCOPED_TRACE(c.why);
        // The number of replacements matters as well. E0 80 AF gives three, because 80 is refused
        // after E0 and neither 80 nor AF can start a sequence; E2 82 before "A" gives one for both
        // bytes.
        EXPECT_EQ(text::utf8_to_utf16(c.utf8), c.utf16);
    }
}

TEST(Utf16ToUtf8, ReplacesUnpairedSurrogates) {
    const struct {
        const char* why;
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {"high surrogate at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"high surrogate before a letter", u"\xD83Dx", "\xEF\xBF\xBDx"},
        {"low surrogate alone", u"\xDE00", "\xEF\xBF\xBD"},
        {"pair in the wrong order", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high surrogate before a pair", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    // In D83D D83D DE00 the first unit is replaced since another high surrogate follows it, while
    // the second still has to pair with DE00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(text::utf16_to_utf8(c.utf16), c.utf8);
    }
}

TEST(IsUtf8, HoldsForValidTextOnly) {
    for (const Encoded& text : valid_text) {
        SCOPED_TRACE(testing::PrintToString(text.utf8));
        EXPECT_TRUE(text::is_utf8(text.utf8));
    }
    // A replacement character written out is valid, unlike what decodes to one.
    EXPECT_TRUE(text::is_utf8("\xEF\xBF\xBD"));
    for (const auto& c : invalid_text) {
        SCOPED_TRACE(c.why);
        // Cases that are mostly well-formed, such as "a" FF "b", show that one bad byte is enough.
        EXPECT_FALSE(text::is_utf8(c.utf8));
    }
}

// Every byte, as 8-bit text, comes back from UTF-16 as the same byte.
TEST(Latin1, EveryByteSurvivesUtf16AndBack) {
    std::string bytes;
    // The counter is an int, since an 8-bit one would wrap after 255 and never reach 256.
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    const std::string utf8 = text::latin1_to_utf8(bytes);
    EXPECT_TRUE(text::is_utf8(utf8));
    // An empty optional compares unequal to a string, so this also checks that a value came back.
    EXPECT_EQ(text::utf8_to_latin1(text::utf16_to_utf8(text::utf8_to_utf16(utf8))), bytes);
    // Fixed bytes in addition to the round trip, which would also pass if both directions shared
    // an error. 7F is the last value that stays one byte; 80 becomes C2 80.
    EXPECT_EQ(text::latin1_to_utf8("Caf\xE9 \x7F\x80\xFF"), "Caf\xC3\xA9 \x7F\xC2\x80\xC3\xBF");
}

TEST(Latin1, RefusesCharactersWithoutAByte) {
    const struct {
        const char* why;
        std::string utf8;
    } cases[] = {
        {"U+0100", "a\xC4\x80"},
        {"the euro sign", "\xE2\x82\xAC"},
        {"a character beyond the BMP", "\xF0\x9F\x98\x80"},
        {"an invalid sequence", "a\xE9"},
    };
    // U+0100 is the first character past the byte range. The lone E9 is refused as a cut
    // three-byte sequence, although E9 would be a fine 8-bit character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(text::utf8_to_latin1(c.utf8), std::nullopt);
    }
}

}  // namespace
