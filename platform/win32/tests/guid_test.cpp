/*
 * Checks how GUIDs are made, written as text and read back. The helpers turn new GUIDs into
 * strings, so that sequences can be compared and single digits inspected. The environment variable
 * WIN32_GUID_SEED decides whether the sequence is repeatable, and the tests set it before they ask
 * for GUIDs. The last test joins the three functions in a round trip.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "testing/scoped_environment.h"

namespace {

std::u16string text_of(const GUID& guid) {
    // The text has 38 characters: 32 digits, four hyphens and two braces. The terminator makes 39,
    // and the returned count includes it.
    char16_t text[39];
    EXPECT_EQ(StringFromGUID2(guid, text, 39), 39);
    return text;
}

std::vector<std::u16string> guids(int count) {
    std::vector<std::u16string> texts;
    for (int index = 0; index < count; ++index) {
        GUID guid;
        EXPECT_EQ(CoCreateGuid(&guid), S_OK);
        texts.push_back(text_of(guid));
    }
    return texts;
}

// Comparing bytes is sound because a GUID has no padding: 4 + 2 + 2 + 8 = 16.
bool same_guid(const GUID& left, const GUID& right) { return std::memcmp(&left, &right, sizeof left) == 0; }

// The digits run on from group to group, so a swapped field or byte shows in the text. The first
// two bytes of the array form the fourth group, 0123, and the other six form the last.
const GUID sample{0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};

TEST(CoCreateGuid, SeedFixesTheSequenceUntilItChanges) {
    ScopedEnvironment environment;
    environment.set("WIN32_GUID_SEED", "42");
    const auto first = guids(3);
    environment.set("WIN32_GUID_SEED", "43");
    const auto other = guids(3);
    // Going back to 42 must start its sequence from the beginning, not continue after the three
    // GUIDs already made.
    environment.set("WIN32_GUID_SEED", "42");
    EXPECT_EQ(guids(3), first);
    EXPECT_NE(other, first);
    EXPECT_EQ(std::set<std::u16string>(first.begin(), first.end()).size(), 3u);
}

TEST(CoCreateGuid, MakesRandomVersion4Guids) {
    ScopedEnvironment environment;
    // The cast is needed because a plain nullptr has a type of its own, and the list's element
    // type could then not be deduced.
    for (const char* seed : {"7", static_cast<const char*>(nullptr), "not a number"}) {
        SCOPED_TRACE(seed ? seed : "unset");
        environment.set("WIN32_GUID_SEED", seed);
        testing::internal::CaptureStderr();
        const auto texts = guids(64);
        const std::string report = testing::internal::GetCapturedStderr();
        // A seed that is no number must be reported on stderr, yet GUIDs are still made; a good
        // seed and an unset one stay silent.
        EXPECT_EQ(report.empty(), seed == nullptr || std::string(seed) == "7") << report;
        EXPECT_EQ(std::set<std::u16string>(texts.begin(), texts.end()).size(), texts.size());
        for (const auto& text : texts) {
            // The brace is at 0, and the hyphens at 9 and 14 put the version digit at 15. After
            // the hyphen at 19 comes the variant digit, whose top bits 10 allow 8, 9, A and B.
            EXPECT_EQ(text[15], u'4') << "version";
            EXPECT_NE(std::u16string(u"89AB").find(text[20]), std::u16string::npos) << "variant";
        }
    }
    EXPECT_EQ(CoCreateGuid(nullptr), E_INVALIDARG);
}

TEST(StringFromGUID2, WritesThirtyEightUpperCaseCharacters) {
    const struct {
        int room;
        int answer;
    } cases[] = {{39, 39}, {100, 39}, {38, 0}, {0, 0}};
    // Room for 38 is one short of the terminator, so the answer is 0 and the buffer keeps its
    // filling; nothing is cut off to fit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        std::u16string buffer(100, u'#');
        EXPECT_EQ(StringFromGUID2(sample, buffer.data(), c.room), c.answer);
        if (c.answer == 0) {
            EXPECT_EQ(buffer, std::u16string(100, u'#'));
            continue;
        }
        // Takes 39 characters to include the terminator in the comparison.
        EXPECT_EQ(buffer.substr(0, 39), std::u16string(u"{01234567-89AB-CDEF-0123-456789ABCDEF}") + u'\0');
    }
}

TEST(CLSIDFromString, ReadsOnlyTheBracedForm) {
    // Besides wrong lengths and digits, one text has the right 38 characters with its hyphens
    // misplaced, so a check of the length alone would not do. Lower-case digits are accepted.
    const struct {
        const char16_t* text;
        HRESULT result;
    } cases[] = {
        {u"{01234567-89AB-CDEF-0123-456789ABCDEF}", S_OK},
        {u"{01234567-89ab-cdef-0123-456789abcdef}", S_OK},
        {u"01234567-89AB-CDEF-0123-456789ABCDEF", CO_E_CLASSSTRING},
        {u"{01234567-89AB-CDEF-0123-456789ABCDE}", CO_E_CLASSSTRING},
        {u"{01234567-89AB-CDEF-0123-456789ABCDEF0}", CO_E_CLASSSTRING},
        {u"{01234567-89AB-CDEF-0123-456789ABCDEF} ", CO_E_CLASSSTRING},
        {u"{0123456789AB-CDEF-0123-456789ABCDEF-}", CO_E_CLASSSTRING},
        {u"{01234567-89AB-CDEF-0123-456789ABCDEG}", CO_E_CLASSSTRING},
        {u"{01234567-89AB-CDEF-0123-4567 9ABCDEF}", CO_E_CLASSSTRING},
        {u"(01234567-89AB-CDEF-0123-456789ABCDEF)", CO_E_CLASSSTRING},
        {u"Quillon.Application", CO_E_CLASSSTRING},
        {u"", CO_E_CLASSSTRING},
        {nullptr, CO_E_CLASSSTRING},
    };
    // Differs from sample in each field, so a failed call that wrote part of its result would be
    // noticed.
    const GUID untouched{0xAAAAAAAA, 0xBBBB, 0xCCCC, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const auto& c : cases) {
        // A string must not be built from null, so the last case gets a label of its own.
        SCOPED_TRACE(testing::PrintToString(c.text ? std::u16string(c.text) : u"(null)"));
        CLSID clsid = untouched;
        EXPECT_EQ(CLSIDFromString(c.text, &clsid), c.result);
        EXPECT_TRUE(same_guid(clsid, c.result == S_OK ? sample : untouched));
    }
    EXPECT_EQ(CLSIDFromString(u"{01234567-89AB-CDEF-0123-456789ABCDEF}", nullptr), E_INVALIDARG);
}

TEST(CLSIDFromString, ReadsBackWhatStringFromGUID2Wrote) {
    ScopedEnvironment environment;
    environment.set("WIN32_GUID_SEED", nullptr);
    for (int index = 0; index < 16; ++index) {
        GUID made;
        // Stops the test on failure, since made would hold no value to write or read.
        ASSERT_EQ(CoCreateGuid(&made), S_OK);
        CLSID read{};
        EXPECT_EQ(CLSIDFromString(text_of(made).c_str(), &read), S_OK);
        EXPECT_TRUE(same_guid(read, made));
    }
}

}  // namespace
