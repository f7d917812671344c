/*
 * Calls routines of a live Sample through the JNI function table and checks how arguments go in
 * and results come out. The fixture registers the classes and takes a handle of its own Sample
 * before each test. One suite sends the same seven values to take_all by three calling forms and
 * compares the text the routine leaves in sample.received; the other calls a routine or uses a
 * static feature and compares the answer as a double. A pending exception at the end fails the
 * test in either suite.
 */
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <ostream>

namespace {

class CallTest : public testing::Test {
protected:
    void SetUp() override {
        register_sample_classes();
        object = corerun::handle_of(sample);
    }
    // A lookup or call that fails can leave an exception pending, so this catches failures that
    // the compared value alone would hide, such as an expected zero.
    void TearDown() override { EXPECT_FALSE(table()->ExceptionCheck()); }

    Sample sample;
    jobject object = nullptr;
};

jint call_through_list(JNIEnv* env, jobject object, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    const jint result = env->CallIntMethodV(object, method, arguments);
    va_end(arguments);
    return result;
}

// Every form reads the arguments by the routine's declared kinds.
struct ArgumentCase {
    const char* name;
    void (*call)(JNIEnv*, jobject object, jmethodID, jstring text);
    friend void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }
};

const ArgumentCase argument_cases[] = {
    {"ArgumentBlock",
     [](JNIEnv* env, jobject o, jmethodID m, jstring text) {
         jvalue block[32] = {};
         block[0].i = -3;
         block[1].z = JNI_TRUE;
         // Only the low byte reaches the routine's char: 0x141 & 0xFF is 0x41, the A in the
         // expected text.
         block[2].c = 0x141;
         // The parameter is a float, yet the value goes in the d member, matching the double that
         // C++ promotes a float to in a variadic call.
         block[3].d = 0.5;
         block[4].d = 2.25;
         block[5].l = text;
         block[6].l = o;
         env->CallVoidMethodA(o, m, block);
     }},
    {"ArgumentList",
     [](JNIEnv* env, jobject o, jmethodID m, jstring text) {
         call_through_list(env, o, m, -3, 1, 0x141, 0.5, 2.25, text, o);
     }},
    {"VariableArguments",
     [](JNIEnv* env, jobject o, jmethodID m, jstring text) {
         env->CallIntMethod(o, m, -3, 1, 0x141, 0.5, 2.25, text, o);
     }},
};

class CallArguments : public CallTest, public testing::WithParamInterface<ArgumentCase> {};

TEST_P(CallArguments, AreReadByDeclaredKinds) {
    GetParam().call(table(), object, method_of(object, "take_all"), table()->NewStringUTF("Zoë"));
    EXPECT_EQ(sample.received, "-3 true A 0.500000 2.250000 Zoë self");
}

INSTANTIATE_TEST_SUITE_P(corerun, CallArguments, testing::ValuesIn(argument_cases), CaseName{});

// Results follow the form the caller chose.
struct ResultCase {
    const char* name;
    double (*call)(JNIEnv*, jobject object);
    // Each kind of answer fits here: comparisons give 1 or 0, and the numbers used are exact in a
    // double, so plain equality is enough.
    double expected;
    friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
};

const jvalue no_arguments[32] = {};

const ResultCase result_cases[] = {
    {"IntegerThroughInt",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallIntMethodA(o, method_of(o, "seven"), no_arguments);
     },
     7},
    {"IntegerThroughDouble",
     [](JNIEnv* env, jobject o) {
         return env->CallDoubleMethodA(o, method_of(o, "seven"), no_arguments);
     },
     7},
    {"IntegerThroughBooleanIsOne",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallBooleanMethodA(o, method_of(o, "seven"), no_arguments);
     },
     1},
    {"BooleanThroughInt",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallIntMethodA(o, method_of(o, "yes"), no_arguments);
     },
     1},
    {"CharacterThroughIntGivesCode",
     [](JNIEnv* env, jobject o) -> double {
         // The character is 0xE9, expected as 233; where char is signed, plain widening would give
         // -23.
         return env->CallIntMethodA(o, method_of(o, "letter"), no_arguments);
     },
     233},
    {"DoubleThroughDouble",
     [](JNIEnv* env, jobject o) {
         return env->CallDoubleMethodA(o, method_of(o, "half"), no_arguments);
     },
     0.5},
    {"DoubleThroughIntTruncates",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallIntMethodA(o, method_of(o, "half"), no_arguments);
     },
     0},
    {"ProcedureThroughIntIsZero",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallIntMethodA(o, method_of(o, "nothing"), no_arguments);
     },
     0},
    {"ProcedureThroughObjectIsNull",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallObjectMethodA(o, method_of(o, "nothing"), no_arguments) == nullptr;
     },
     1},
    {"ReferenceThroughObjectIsTheObject",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallObjectMethodA(o, method_of(o, "itself"), no_arguments) == o;
     },
     1},
    {"ReferenceThroughIntIsItsHandle",
     [](JNIEnv* env, jobject o) -> double {
         return env->CallIntMethodA(o, method_of(o, "itself"), no_arguments) == handle_int(o);
     },
     1},
    {"StringThroughIntIsANewString",
     [](JNIEnv* env, jobject o) -> double {
         // The int is the handle itself, so widening it back to pointer size gives a usable
         // jobject to read the text from.
         const jint string = env->CallIntMethodA(o, method_of(o, "name"), no_arguments);
         return text_of(reinterpret_cast<jobject>(static_cast<std::intptr_t>(string))) == "abc";
     },
     1},
    {"ThirtyOneArguments",
     [](JNIEnv* env, jobject o) -> double {
         jvalue block[32] = {};
         // Entries 0 to 30 hold 1 to 31, so the sum is 31 * 32 / 2 = 496; entry 31 stays zero.
         for (int i = 0; i < 31; ++i) block[i].i = i + 1;
         return env->CallIntMethodA(o, method_of(o, "sum"), block);
     },
     496},
    {"StaticRoutineThroughClass",
     [](JNIEnv* env, jobject o) -> double {
         jclass sample_class = env->GetObjectClass(o);
         jvalue block[32] = {};
         block[0].i = 21;
         return env->CallStaticIntMethodA(
             sample_class, env->GetStaticMethodID(sample_class, "twice", "()I"), block);
     },
     42},
    {"StaticAttributeThroughClass",
     [](JNIEnv* env, jobject o) -> double {
         jclass sample_class = env->GetObjectClass(o);
         jfieldID shared = env->GetStaticFieldID(sample_class, "shared", "I");
         // Sample::shared outlives the test, so the case sets it before reading and doesn't depend
         // on what ran earlier.
         env->SetStaticIntField(sample_class, shared, 4);
         return env->GetStaticIntField(sample_class, shared);
     },
     4},
};

class CallResult : public CallTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(CallResult, FollowsTheFormChosen) {
    EXPECT_EQ(GetParam().call(table(), object), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(corerun, CallResult, testing::ValuesIn(result_cases), CaseName{});

}  // namespace
