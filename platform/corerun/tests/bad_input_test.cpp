/*
 * Runs calls that must fail and checks both halves of the outcome: an answer of zero and a pending
 * exception with the right text. Each case is a function that makes one faulty call on a sample
 * object and reduces the result, or the change it should not have made, to one integer. A single
 * test body runs them all, so a new fault needs only a new row whose function gives 0 when nothing
 * happened.
 */
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Gives the cases an array of doubles, for calls that expect another item type.
jobject weights_of(JNIEnv* env, jobject o) {
    return env->GetObjectField(o, field_of(o, "weights"));
}

// Passed where the arguments are not what is being tested, so that a missing block cannot be the
// fault that gets reported.
const jvalue no_arguments[32] = {};

// A call that fails answers null, 0 or nothing, changes nothing and leaves an exception naming
// the function and the fault (or the feature and what it threw).
struct BadInputCase {
    const char* name;
    // Answers what the call answered, or what it changed.
    std::intptr_t (*call)(JNIEnv*, Sample&, jobject object);
    // Only a part of the message is given, which leaves out text such as handle numbers that
    // differ from run to run.
    const char* exception;
    friend void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }
};

const BadInputCase bad_input_cases[] = {
    {"NullObject",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         return env->GetIntField(nullptr, field_of(o, "integer"));
     },
     "GetIntField: null handle"},
    {"ValueAboveHandleRange",
     [](JNIEnv* env, Sample&, jobject) {
         // 2147483648 is one more than the largest jint, so it cannot be a handle that also has to
         // fit the Int form.
         return reinterpret_cast<std::intptr_t>(
             env->GetObjectClass(reinterpret_cast<jobject>(std::uintptr_t{1} << 31)));
     },
     "GetObjectClass: no handle: 2147483648"},
    {"HandleNeverGivenOut",
     [](JNIEnv* env, Sample&, jobject) {
         // This number does fit a jint, unlike the one before; it fails because no object was
         // given it.
         return reinterpret_cast<std::intptr_t>(
             env->GetObjectClass(reinterpret_cast<jobject>(std::uintptr_t{0x7FFFFFF0})));
     },
     "GetObjectClass: no handle: 2147483632"},
    {"ClassWhereObjectExpected",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // The field id is valid here, so the class handle in the object's place is the only
         // fault.
         return env->GetIntField(env->GetObjectClass(o), field_of(o, "integer"));
     },
     "GetIntField: handle"},
    {"ObjectWhereClassExpected",
     [](JNIEnv* env, Sample&, jobject o) {
         return reinterpret_cast<std::intptr_t>(
             env->GetFieldID(static_cast<jclass>(o), "integer", "I"));
     },
     "is a SAMPLE object, not a class"},
    {"UnknownClass",
     [](JNIEnv* env, Sample&, jobject) {
         return reinterpret_cast<std::intptr_t>(env->FindClass("ARRAY[INTEGER]"));
     },
     "FindClass: no class ARRAY[INTEGER]"},
    {"UnknownAttribute",
     [](JNIEnv*, Sample&, jobject o) {
         return reinterpret_cast<std::intptr_t>(field_of(o, "nosuch"));
     },
     "GetFieldID: SAMPLE has no attribute nosuch"},
    {"UnknownRoutine",
     [](JNIEnv*, Sample&, jobject o) {
         return reinterpret_cast<std::intptr_t>(method_of(o, "nosuch"));
     },
     "GetMethodID: SAMPLE has no routine nosuch"},
    {"AttributeOfAnotherLineage",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // The object is static so that it outlives the call, as its handle is used to obtain the
         // id. The id itself is genuine but belongs to a class that SAMPLE does not descend from.
         static Unrelated unrelated;
         return env->GetIntField(o, field_of(corerun::handle_of(unrelated), "count"));
     },
     "GetIntField: SAMPLE has no attribute UNRELATED.count"},
    {"ForgedFieldId",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // An invented id has to be recognised as unknown and reported, not followed as a pointer.
         return env->GetIntField(o, reinterpret_cast<jfieldID>(std::uintptr_t{0x7777777}));
     },
     "GetIntField: no such attribute id"},
    {"StaticRoutineOnAnObject",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // The id comes from a successful static lookup; the refusal happens only when it is used
         // with an instance call.
         jmethodID twice = env->GetStaticMethodID(env->GetObjectClass(o), "twice", "()I");
         return env->CallIntMethodA(o, twice, no_arguments);
     },
     "CallIntMethodA: SAMPLE.twice is static"},
    {"ObjectFormOfInteger",
     [](JNIEnv* env, Sample&, jobject o) {
         return reinterpret_cast<std::intptr_t>(env->GetObjectField(o, field_of(o, "integer")));
     },
     "GetObjectField: INTEGER value does not go through the Object form"},
    {"DoubleFormOfString",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // The comparison turns any non-zero double into 1. Returning the double directly would
         // cut 0.5 down to 0 and hide a wrong answer.
         return env->GetDoubleField(o, field_of(o, "text")) != 0;
     },
     "GetDoubleField: STRING value does not go through the Double form"},
    {"ObjectHandedToInteger",
     [](JNIEnv* env, Sample& s, jobject o) -> std::intptr_t {
         env->SetObjectField(o, field_of(o, "integer"), o);
         // The sample's integer is -7 beforehand, so this gives 0 only if the refused assignment
         // left it alone.
         return s.integer != -7;
     },
     "SetObjectField: handles do not give INTEGER values"},
    {"NonConformingReference",
     [](JNIEnv* env, Sample& s, jobject o) -> std::intptr_t {
         // The string's handle is valid and the Int form may carry it, so the call gets as far as
         // the conformance check against the attribute's class.
         env->SetIntField(o, field_of(o, "other"), handle_int(env->NewStringUTF("x")));
         return s.other != nullptr;
     },
     "SAMPLE.other: STRING object does not conform to SAMPLE"},
    {"NonStringForString",
     [](JNIEnv* env, Sample& s, jobject o) -> std::intptr_t {
         env->SetIntField(o, field_of(o, "text"), handle_int(o));
         // As with the integer, the starting text "abc" must survive the refused assignment.
         return s.text != "abc";
     },
     "SetIntField: handle"},
    {"ReadOnlyAttribute",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         env->SetIntField(o, field_of(o, "read_only"), 1);
         // There is no value to compare for this attribute, so the case rests on the exception
         // alone.
         return 0;
     },
     "SetIntField: SAMPLE.read_only is read-only"},
    {"GetterThrows",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // Faults raised inside a feature are reported under class and feature name, not under the
         // name of the table function.
         return env->GetIntField(o, field_of(o, "broken"));
     },
     "SAMPLE.broken: no value"},
    {"SetterThrows",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         env->SetIntField(o, field_of(o, "broken"), 1);
         return 0;
     },
     "SAMPLE.broken: no place"},
    {"RoutineThrows",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         return env->CallIntMethodA(o, method_of(o, "fail"), no_arguments);
     },
     "SAMPLE.fail: refused"},
    {"RoutineThrowsNoException",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         // Covers a routine that throws something without a message of its own, for which a fixed
         // text is reported.
         return env->CallIntMethodA(o, method_of(o, "fail_oddly"), no_arguments);
     },
     "SAMPLE.fail_oddly: unknown exception"},
    {"NoArgumentBlock",
     [](JNIEnv* env, Sample& s, jobject o) -> std::intptr_t {
         env->CallVoidMethodA(o, method_of(o, "take_all"), nullptr);
         // Anything received would show that the routine ran in spite of the missing block.
         return !s.received.empty();
     },
     "CallVoidMethodA: no argument block"},
    {"StringFunctionOnNonString",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         return env->GetStringUTFLength(static_cast<jstring>(o));
     },
     "GetStringUTFLength: handle"},
    {"NullText",
     [](JNIEnv* env, Sample&, jobject) {
         return reinterpret_cast<std::intptr_t>(env->NewStringUTF(nullptr));
     },
     "NewStringUTF: no text"},
    {"NegativeArrayLength",
     [](JNIEnv* env, Sample&, jobject) {
         return reinterpret_cast<std::intptr_t>(env->NewIntArray(-1));
     },
     "NewIntArray: length -1"},
    {"ArrayFunctionOnNonArray",
     [](JNIEnv* env, Sample&, jobject o) -> std::intptr_t {
         return env->GetArrayLength(static_cast<jarray>(o));
     },
     "GetArrayLength: SAMPLE object is no array"},
    {"IntFunctionOnDoubleArray",
     [](JNIEnv* env, Sample&, jobject o) {
         // The handle does name an array, so this reaches the check of the item type, past the one
         // for being an array.
         return reinterpret_cast<std::intptr_t>(
             env->GetIntArrayElements(static_cast<jintArray>(weights_of(env, o)), nullptr));
     },
     "GetIntArrayElements: ARRAY[_DOUBLE] object is no ARRAY[_INTEGER]"},
    {"DoubleItemsAreNoObjects",
     [](JNIEnv* env, Sample&, jobject o) {
         return reinterpret_cast<std::intptr_t>(
             env->GetObjectArrayElement(static_cast<jobjectArray>(weights_of(env, o)), 0));
     },
     "GetObjectArrayElement: the items are no objects"},
    {"ItemPastTheEnd",
     [](JNIEnv* env, Sample&, jobject o) {
         // The single item is treated as a region of length 1, hence "2 + 1". The array also holds
         // doubles, as in the case before, so this message shows that the position is checked
         // ahead of the item type.
         return reinterpret_cast<std::intptr_t>(
             env->GetObjectArrayElement(static_cast<jobjectArray>(weights_of(env, o)), 2));
     },
     "GetObjectArrayElement: region 2 + 1 outside the 2 items"},
    {"PopWithoutFrame",
     [](JNIEnv* env, Sample&, jobject) {
         return reinterpret_cast<std::intptr_t>(env->PopLocalFrame(nullptr));
     },
     "PopLocalFrame: no local frame to pop"},
};

class BadInput : public testing::TestWithParam<BadInputCase> {
protected:
    // Must come before the test body, which needs a handle for the sample.
    void SetUp() override { register_sample_classes(); }
    Sample sample;
};

TEST_P(BadInput, AnswersNothingAndLeavesAnException) {
    const BadInputCase& c = GetParam();
    // The call is completed and judged first; the exception it left behind is collected
    // afterwards.
    EXPECT_EQ(c.call(table(), sample, corerun::handle_of(sample)), 0);
    EXPECT_NE(take_exception().find(c.exception), std::string::npos) << c.exception;
}

INSTANTIATE_TEST_SUITE_P(corerun, BadInput, testing::ValuesIn(bad_input_cases), CaseName{});

}  // namespace
