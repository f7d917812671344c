/*
 * Tests how long handles keep working and which numbers they may have. A lifetime case produces a
 * handle by some sequence of frames, references and deletions; the test then uses it once and
 * expects either a normal answer or one exact exception and strict-mode report. The objects a case
 * makes for the program are owned by the fixture, so they outlast the function that made them. A
 * second suite checks that handles of each listed kind are positive and fit in a jint.
 */
#include "fixture_classes.hpp"
#include "sample_class.hpp"
#include "strict_reports.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kept = std::vector<std::unique_ptr<Sample>>;

// The vector is the owner; the returned handle does not keep the sample alive, so clearing the
// vector is how a case destroys it.
jobject kept_sample(Kept& kept) {
    return corerun::handle_of(*kept.emplace_back(std::make_unique<Sample>()));
}

// Objects the table makes live while a local reference in some frame, a global reference or
// the pending-exception slot holds them; program objects live as long as the program keeps
// them. A handle whose object is gone stays stale for good.
struct LifetimeCase {
    const char* name;
    jobject (*make)(JNIEnv*, Kept&);
    // Whether the handle must still be usable after make has returned.
    bool alive;
    // The handle is a global reference that the test releases afterwards.
    bool global = false;
    friend void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }
};

const LifetimeCase lifetime_cases[] = {
    {"ProgramObjectKept", [](JNIEnv*, Kept& kept) { return kept_sample(kept); }, true},
    {"ProgramObjectDestroyed",
     [](JNIEnv*, Kept& kept) {
         jobject handle = kept_sample(kept);
         kept.clear();
         return handle;
     },
     false},
    {"HandleNotReusedByTheNextObject",
     [](JNIEnv*, Kept& kept) {
         jobject handle = kept_sample(kept);
         kept.clear();
         // The first sample is already gone, so the new one may get the same memory. Its handle
         // must still be a larger number, or the old handle would silently mean the new object.
         EXPECT_GT(handle_int(kept_sample(kept)), handle_int(handle));
         return handle;
     },
     false},
    {"ProgramObjectOutlivesFrame",
     [](JNIEnv* env, Kept& kept) {
         env->PushLocalFrame(1);
         jobject handle = kept_sample(kept);
         // Popping the frame must not affect the sample, because the vector owns it and not the
         // frame.
         env->PopLocalFrame(nullptr);
         return handle;
     },
     true},
    {"StringOfPoppedFrame",
     [](JNIEnv* env, Kept&) -> jobject {
         env->PushLocalFrame(1);
         jstring string = env->NewStringUTF("local");
         // The string's only reference belonged to this frame, so popping it ends the string.
         env->PopLocalFrame(nullptr);
         return string;
     },
     false},
    {"StringCarriedOutOfFrame",
     [](JNIEnv* env, Kept&) {
         env->PushLocalFrame(1);
         jstring string = env->NewStringUTF("carried");
         // Passing the string to the pop moves it to the surrounding frame, so it survives
         // although the frame it was made in is gone.
         jobject carried = env->PopLocalFrame(string);
         EXPECT_TRUE(env->IsSameObject(carried, string));
         return carried;
     },
     true},
    {"StringCarriedThroughTwoFrames",
     [](JNIEnv* env, Kept&) {
         env->PushLocalFrame(1);
         env->PushLocalFrame(1);
         // The inner pop carries the string into the outer frame and the next one carries it into
         // the caller's, so being carried once must not use up the right to be carried again.
         jobject string = env->PopLocalFrame(env->NewStringUTF("carried"));
         return env->PopLocalFrame(string);
     },
     true},
    {"GloballyHeldStringOutlivesFrame",
     [](JNIEnv* env, Kept&) {
         env->PushLocalFrame(1);
         jobject global = env->NewGlobalRef(env->NewStringUTF("global"));
         // Drops the local reference from NewStringUTF; from here the global one alone holds the
         // string.
         env->PopLocalFrame(nullptr);
         return global;
     },
     true, true},
    {"StringAfterItsLastGlobalReference",
     [](JNIEnv* env, Kept&) {
         env->PushLocalFrame(1);
         jobject global = env->NewGlobalRef(env->NewStringUTF("global"));
         env->PopLocalFrame(nullptr);
         // The pop has already taken the local reference, so this removes the last holder.
         env->DeleteGlobalRef(global);
         return global;
     },
     false},
    {"StringAfterDeleteLocalRef",
     [](JNIEnv* env, Kept&) -> jobject {
         jstring string = env->NewStringUTF("deleted");
         env->DeleteLocalRef(string);
         return string;
     },
     false},
    {"StringWithASecondLocalReference",
     [](JNIEnv* env, Kept&) -> jobject {
         jstring string = env->NewStringUTF("twice");
         // Two local references now exist. The delete below takes away one of them, and the other
         // must keep the same handle usable.
         env->NewLocalRef(string);
         env->DeleteLocalRef(string);
         return string;
     },
     true},
    {"ArrayOfPoppedFrame",
     [](JNIEnv* env, Kept&) -> jobject {
         env->PushLocalFrame(1);
         jintArray array = env->NewIntArray(2);
         env->PopLocalFrame(nullptr);
         return array;
     },
     false},
    {"ClearedExceptionStillReferenced",
     [](JNIEnv* env, Kept&) -> jobject {
         // The class does not exist, so the lookup leaves an exception pending for the next line
         // to fetch.
         env->FindClass("NOSUCH");
         jthrowable exception = env->ExceptionOccurred();
         // Empties the pending slot only; the local reference from ExceptionOccurred still holds
         // the exception.
         env->ExceptionClear();
         return exception;
     },
     true},
    {"ClearedExceptionNeverReferenced",
     [](JNIEnv* env, Kept&) -> jobject {
         env->PushLocalFrame(1);
         env->FindClass("NOSUCH");
         jthrowable exception = env->ExceptionOccurred();
         // Ends the reference from ExceptionOccurred while the exception is still pending, so the
         // pending slot is the last holder until the clear below.
         env->PopLocalFrame(nullptr);
         env->ExceptionClear();
         return exception;
     },
     false},
};

class Lifetime : public testing::TestWithParam<LifetimeCase> {
protected:
    void SetUp() override { register_sample_classes(); }
    // global_ is set only for a live global handle, so a reference that a case has already deleted
    // is not deleted again here.
    void TearDown() override {
        if (global_ != nullptr) table()->DeleteGlobalRef(global_);
    }
    Kept kept_;
    jobject global_ = nullptr;
};

TEST_P(Lifetime, DecidesWhetherTheHandleStillServes) {
    JNIEnv* env = table();
    const LifetimeCase& c = GetParam();
    jobject handle = c.make(env, kept_);
    // Collection starts after the handle was made, so the count below covers only the single use
    // that follows.
    StrictReports reports;
    const bool served = env->GetObjectClass(handle) != nullptr;
    // Fetched before the branch because both outcomes are judged by it: a live handle must leave
    // no exception text.
    const std::string exception = take_exception();
    EXPECT_EQ(served, c.alive) << exception;
    if (c.alive) {
        EXPECT_EQ(exception, "");
        EXPECT_TRUE(reports.lines().empty());
        if (c.global) global_ = handle;
    } else {
        // For a handle numbered 17 the exception must read "GetObjectClass: stale handle 17" and
        // the report "corerun: GetObjectClass: stale handle 17 used".
        const std::string stale = "stale handle " + std::to_string(handle_int(handle));
        EXPECT_EQ(exception, "GetObjectClass: " + stale);
        // Stops the test here if the count is wrong, since the next line reads the first entry.
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_EQ(reports.lines()[0], "corerun: GetObjectClass: " + stale + " used");
    }
}

INSTANTIATE_TEST_SUITE_P(corerun, Lifetime, testing::ValuesIn(lifetime_cases), CaseName{});

// Every kind of handle fits in a jint, so the form runtime can pass it in 4 bytes.
struct HandleCase {
    const char* name;
    jobject (*make)(JNIEnv*, Customer&);
    friend void PrintTo(const HandleCase& c, std::ostream* os) { *os << c.name; }
};

const HandleCase handle_cases[] = {
    {"Class", [](JNIEnv* env, Customer&) -> jobject { return env->FindClass("CUSTOMER"); }},
    {"ProgramObject", [](JNIEnv*, Customer& customer) { return corerun::handle_of(customer); }},
    {"ArrayMember", [](JNIEnv*, Customer& customer) { return corerun::handle_of(customer.ids); }},
    {"String", [](JNIEnv* env, Customer&) -> jobject { return env->NewStringUTF("s"); }},
    {"NewArray", [](JNIEnv* env, Customer&) -> jobject { return env->NewIntArray(1); }},
    {"Exception",
     [](JNIEnv* env, Customer&) -> jobject {
         env->FindClass("NOSUCH");
         jthrowable exception = env->ExceptionOccurred();
         env->ExceptionClear();
         return exception;
     }},
};

class Handle : public testing::TestWithParam<HandleCase> {
protected:
    void SetUp() override { register_fixture_classes(); }
    // Owned by the fixture, so the customer and its array member are alive while their handles are
    // examined.
    Customer customer;
};

TEST_P(Handle, IsPositiveAndBelowTwoToThe31) {
    JNIEnv* env = table();
    jobject handle = GetParam().make(env, customer);
    // Compared as an unsigned number of pointer width, so on a 64-bit platform high bits are not
    // cut off before the check. Zero fails as null, and the largest value allowed is 2147483647.
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    EXPECT_GT(value, 0u);
    EXPECT_LE(value, static_cast<std::uintptr_t>(std::numeric_limits<jint>::max()));
    EXPECT_EQ(take_exception(), "");
}

INSTANTIATE_TEST_SUITE_P(corerun, Handle, testing::ValuesIn(handle_cases), CaseName{});

}  // namespace
