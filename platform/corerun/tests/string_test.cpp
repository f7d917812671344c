/*
 * Checks strings made through the function table: how UTF-8 and UTF-16 convert into each other,
 * and how long handed-out characters live. Two tables feed bytes or units in and compare the other
 * encoding, malformed input included. The third takes a buffer, lets its string go, then reads and
 * releases the buffer.
 */
#include "strict_reports.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Strings hold UTF-8 as given; the UTF-16 functions count malformed bytes as U+FFFD.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u16string units;
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

const Utf8Case utf8_cases[] = {
    {"Ascii", "abc", u"abc"},
    {"Empty", "", u""},
    {"TwoByteCharacters", "Grüße", u"Grüße"},
    {"CharacterOutsideTheBasicPlane", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"MalformedByteCountsAsReplacement", "a\xFFz", u"a\uFFFDz"},
    {"TruncatedSequenceCountsAsReplacement", "\xE2\x82", u"\uFFFD"},
};

class StringFromUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(StringFromUtf8, AnswersBothEncodings) {
    JNIEnv* env = table();
    const Utf8Case& c = GetParam();
    jstring string = env->NewStringUTF(c.bytes.c_str());
    // Counts bytes, not characters: Grüße is 7 bytes here but 5 units below.
    EXPECT_EQ(env->GetStringUTFLength(string), static_cast<jsize>(c.bytes.size()));
    EXPECT_EQ(text_of(string), c.bytes);
    // Stops the test on a mismatch, since the comparison below reads c.units.size() units from the
    // buffer.
    ASSERT_EQ(env->GetStringLength(string), static_cast<jsize>(c.units.size()));
    const jchar* units = env->GetStringChars(string, nullptr);
    EXPECT_EQ(std::u16string(units, units + c.units.size()), c.units);
    env->ReleaseStringChars(string, units);
}

INSTANTIATE_TEST_SUITE_P(corerun, StringFromUtf8, testing::ValuesIn(utf8_cases), CaseName{});

struct Utf16Case {
    const char* name;
    std::u16string units;
    std::string bytes;
    friend void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }
};

// The lone surrogate D800 comes out as U+FFFD, the bytes EF BF BD, and the x after it survives.
const Utf16Case utf16_cases[] = {
    {"TwoByteCharacters", u"Zoë", "Zoë"},
    {"SurrogatePair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"UnpairedSurrogateBecomesReplacement", u"\xD800x", "\xEF\xBF\xBDx"},
    {"Empty", u"", ""},
};

class StringFromUtf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(StringFromUtf16, HoldsUtf8) {
    JNIEnv* env = table();
    const Utf16Case& c = GetParam();
    // NewString takes jchar, which need not be the same type as char16_t, so the units are copied
    // one by one.
    const std::basic_string<jchar> units(c.units.begin(), c.units.end());
    jstring string = env->NewString(units.data(), static_cast<jsize>(units.size()));
    EXPECT_EQ(text_of(string), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(corerun, StringFromUtf16, testing::ValuesIn(utf16_cases), CaseName{});

// The characters handed out stay valid until released, even after their string is gone.
struct LeaseCase {
    const char* name;
    // Untyped pointers let one test body serve both char and jchar buffers; read and release cast
    // back to the type that take handed out.
    const void* (*take)(JNIEnv*, jstring);
    std::string (*read)(const void* chars);
    void (*release)(JNIEnv*, jstring, const void* chars);
    friend void PrintTo(const LeaseCase& c, std::ostream* os) { *os << c.name; }
};

const LeaseCase lease_cases[] = {
    {"Utf8Chars",
     [](JNIEnv* env, jstring string) -> const void* {
         return env->GetStringUTFChars(string, nullptr);
     },
     [](const void* chars) { return std::string(static_cast<const char*>(chars)); },
     [](JNIEnv* env, jstring string, const void* chars) {
         env->ReleaseStringUTFChars(string, static_cast<const char*>(chars));
     }},
    {"Utf16Chars",
     [](JNIEnv* env, jstring string) -> const void* {
         return env->GetStringChars(string, nullptr);
     },
     [](const void* chars) {
         const auto* units = static_cast<const jchar*>(chars);
         // The four units of "kept" are ASCII, so each narrows to a char unchanged.
         return std::string(units, units + 4);
     },
     [](JNIEnv* env, jstring string, const void* chars) {
         env->ReleaseStringChars(string, static_cast<const jchar*>(chars));
     }},
};

class StringChars : public testing::TestWithParam<LeaseCase> {};

TEST_P(StringChars, OutliveTheirString) {
    JNIEnv* env = table();
    const LeaseCase& c = GetParam();
    // The string's only reference belongs to this frame, so popping it ends the string while chars
    // is still held.
    env->PushLocalFrame(1);
    jstring string = env->NewStringUTF("kept");
    const void* chars = c.take(env, string);
    env->PopLocalFrame(nullptr);
    {
        // Collects the one report that using the stale handle causes. The block ends before the
        // buffer is read and released, so a report from those steps is not absorbed here.
        StrictReports reports;
        EXPECT_EQ(env->GetStringUTFLength(string), 0);
        EXPECT_NE(take_exception().find("stale handle"), std::string::npos);
        EXPECT_EQ(reports.lines().size(), 1u);
    }
    EXPECT_EQ(c.read(chars), "kept");
    c.release(env, string, chars);
}

INSTANTIATE_TEST_SUITE_P(corerun, StringChars, testing::ValuesIn(lease_cases), CaseName{});

}  // namespace
