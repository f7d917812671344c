/*
 * Checks the conversions done when attributes are read and written through the table's typed field
 * functions. A read case picks an attribute and a getter and compares the answer with a number; a
 * write case stores through a setter and then inspects the C++ object itself. Both use the
 * fixture's two samples, and the field ID is looked up by attribute name just before the access.
 */
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>

namespace {

class FieldTest : public testing::Test {
protected:
    void SetUp() override {
        register_sample_classes();
        object = corerun::handle_of(sample);
        peer_object = corerun::handle_of(peer);
    }
    // Makes a conversion that leaves an exception pending fail its case, even when the value came
    // out right.
    void TearDown() override { EXPECT_FALSE(table()->ExceptionCheck()); }

    // gtest builds a new fixture object for each case, so a write in one case cannot change what
    // another one reads.
    Sample sample;
    Sample peer;
    jobject object = nullptr;
    jobject peer_object = nullptr;
};

using Reader = double (*)(JNIEnv*, jobject, jfieldID);

// The readers widen their results to double so that one function type serves the whole table. A
// double holds each jint and jfloat value exactly.
double as_int(JNIEnv* env, jobject o, jfieldID f) { return env->GetIntField(o, f); }
double as_boolean(JNIEnv* env, jobject o, jfieldID f) { return env->GetBooleanField(o, f); }
double as_char(JNIEnv* env, jobject o, jfieldID f) { return env->GetCharField(o, f); }
double as_byte(JNIEnv* env, jobject o, jfieldID f) { return env->GetByteField(o, f); }
// The cast is explicit because a jlong beyond 2^53 may lose its low digits in a double; the value
// tested here, -7, does not.
double as_long(JNIEnv* env, jobject o, jfieldID f) { return double(env->GetLongField(o, f)); }
double as_float(JNIEnv* env, jobject o, jfieldID f) { return env->GetFloatField(o, f); }
double as_double(JNIEnv* env, jobject o, jfieldID f) { return env->GetDoubleField(o, f); }

// Reads answer in the form the caller asks for, whatever the declared type.
struct ReadCase {
    const char* name;
    const char* attribute;
    Reader read;
    // Compared with ==, without a tolerance, so it has to be a value that survives the conversion
    // exactly, as 1.5 and 2.75 do even in a float.
    double expected;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

// The numbers are those of a fresh Sample, since no case writes before it reads. Character code
// 233 read as a signed byte is 233 - 256 = -23. Reading 2.75 as an int drops the fraction and
// gives 2, and a double too large for a jint gives the largest jint instead of wrapping. A boolean
// read of -7 gives 1, not the low byte of the number.
const ReadCase read_cases[] = {
    {"IntegerAsInt", "integer", as_int, -7},
    {"IntegerAsDouble", "integer", as_double, -7.0},
    {"IntegerAsLong", "integer", as_long, -7},
    {"IntegerAsBooleanIsOne", "integer", as_boolean, 1},
    {"BooleanAsInt", "boolean", as_int, 1},
    {"BooleanAsBoolean", "boolean", as_boolean, 1},
    {"CharacterAsIntGivesCode", "character", as_int, 233},
    {"CharacterAsChar", "character", as_char, 233},
    {"CharacterAsByte", "character", as_byte, -23},
    {"RealAsDouble", "real", as_double, 1.5},
    {"DoubleAsDouble", "dbl", as_double, 2.75},
    {"DoubleAsIntTruncates", "dbl", as_int, 2},
    {"DoubleAsFloat", "dbl", as_float, 2.75},
    {"LargeDoubleAsIntSaturates", "large", as_int, std::numeric_limits<jint>::max()},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from FieldTest.
class FieldRead : public FieldTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(FieldRead, ConvertsToTheFormAsked) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.read(table(), object, field_of(object, c.attribute)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(corerun, FieldRead, testing::ValuesIn(read_cases), CaseName{});

// Writes convert what the caller hands in to the declared type.
struct WriteCase {
    const char* name;
    const char* attribute;
    std::function<void(JNIEnv*, jobject object, jfieldID, jobject peer)> write;
    // Looks at the C++ members directly, so a mistake in the table's getters cannot hide one in
    // its setters.
    std::function<bool(const Sample&, const Sample& peer)> holds;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

// Narrowing differs by target type: 7.9 into an integer truncates to 7, while 0x141 into a
// character keeps the low byte 0x41, which is 'A'. Null also depends on the target: a string
// becomes empty, a reference becomes null.
const WriteCase write_cases[] = {
    {"IntegerFromInt", "integer",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetIntField(o, f, 9); },
     [](const Sample& s, const Sample&) { return s.integer == 9; }},
    {"IntegerFromDoubleTruncates", "integer",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetDoubleField(o, f, 7.9); },
     [](const Sample& s, const Sample&) { return s.integer == 7; }},
    {"IntegerFromHugeDoubleSaturates", "integer",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetDoubleField(o, f, -1e20); },
     [](const Sample& s, const Sample&) {
         // -1e20 lies far below the 32-bit range, so the nearest value that fits, -2147483648, is
         // expected.
         return s.integer == std::numeric_limits<std::int32_t>::min();
     }},
    {"BooleanFromBooleanZero", "boolean",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetBooleanField(o, f, 0); },
     [](const Sample& s, const Sample&) { return !s.boolean; }},
    {"BooleanFromAnyNonZeroInt", "boolean",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) {
         // Cleared first, so that a true value afterwards can only come from the second write.
         env->SetBooleanField(o, f, 0);
         // 256 is 0x100, whose low byte is zero: a conversion that looked at that byte alone would
         // store false.
         env->SetIntField(o, f, 256);
     },
     [](const Sample& s, const Sample&) { return s.boolean; }},
    {"CharacterFromIntKeepsLowByte", "character",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetIntField(o, f, 0x141); },
     [](const Sample& s, const Sample&) { return s.character == 'A'; }},
    {"CharacterFromChar", "character",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetCharField(o, f, 'B'); },
     [](const Sample& s, const Sample&) { return s.character == 'B'; }},
    {"RealFromDouble", "real",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetDoubleField(o, f, 0.25); },
     [](const Sample& s, const Sample&) { return s.real == 0.25f; }},
    {"DoubleFromInt", "dbl",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetIntField(o, f, 3); },
     [](const Sample& s, const Sample&) { return s.dbl == 3.0; }},
    {"StringFromIntHandleCopiesText", "text",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) {
         // The int setter receives the string's handle as a number; because the attribute is a
         // string, its text must arrive, not the number.
         env->SetIntField(o, f, handle_int(env->NewStringUTF("xyz")));
     },
     [](const Sample& s, const Sample&) { return s.text == "xyz"; }},
    {"StringFromObjectHandle", "text",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) {
         env->SetObjectField(o, f, env->NewStringUTF("q"));
     },
     [](const Sample& s, const Sample&) { return s.text == "q"; }},
    {"StringFromNullEmpties", "text",
     [](JNIEnv* env, jobject o, jfieldID f, jobject) { env->SetObjectField(o, f, nullptr); },
     [](const Sample& s, const Sample&) { return s.text.empty(); }},
    {"ReferenceFromIntHandle", "other",
     [](JNIEnv* env, jobject o, jfieldID f, jobject peer) {
         // The same int form on a reference attribute must resolve the handle to the C++ object,
         // which the check compares by address.
         env->SetIntField(o, f, handle_int(peer));
     },
     [](const Sample& s, const Sample& peer) { return s.other == &peer; }},
    {"ReferenceFromNullIsVoid", "other",
     [](JNIEnv* env, jobject o, jfieldID f, jobject peer) {
         // Stores a real reference first, so the null written next has something to replace.
         env->SetObjectField(o, f, peer);
         env->SetObjectField(o, f, nullptr);
     },
     [](const Sample& s, const Sample&) { return s.other == nullptr; }},
};

class FieldWrite : public FieldTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(FieldWrite, ConvertsToTheDeclaredType) {
    const WriteCase& c = GetParam();
    // The peer goes in as a handle here but as a C++ object to the check below, which lets
    // reference cases compare the two sides.
    c.write(table(), object, field_of(object, c.attribute), peer_object);
    EXPECT_TRUE(c.holds(sample, peer));
}

INSTANTIATE_TEST_SUITE_P(corerun, FieldWrite, testing::ValuesIn(write_cases), CaseName{});

}  // namespace
