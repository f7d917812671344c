/*
 * Misuses the function table in a child process and checks what strict mode writes to stderr. Each
 * case pairs a misuse with the expected report, or with null where the calls must stay silent. The
 * test sends the case through misuse_and_exit, which clears the report sink, runs the misuse and
 * exits with status 0, and the parent then matches the child's output.
 */
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Strict mode writes each finding on stderr, as one line starting "corerun:"; each case runs in
// a child process that exits normally, so the report at exit shows too.
struct ReportCase {
    const char* name;
    void (*misuse)(JNIEnv*);
    const char* report;  // a regular expression; null: no report at all
    friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

const ReportCase report_cases[] = {
    {"CallWhileExceptionPending",
     [](JNIEnv* env) {
         env->FindClass("NOSUCH");
         // The failed FindClass left its exception pending; the report names this later call and
         // quotes that exception's message.
         env->GetVersion();
     },
     "corerun: GetVersion called while an exception is pending: FindClass: no class NOSUCH\n"},
    {"ExceptionReleaseDeleteAndFrameCallsWhilePending",
     [](JNIEnv* env) {
         jstring string = env->NewStringUTF("s");
         const char* chars = env->GetStringUTFChars(string, nullptr);
         env->FindClass("NOSUCH");
         // From here to ExceptionClear the exception stays pending, and none of these calls may
         // draw a report.
         env->ExceptionCheck();
         env->ExceptionOccurred();
         env->ReleaseStringUTFChars(string, chars);
         env->DeleteLocalRef(string);
         env->PushLocalFrame(1);
         env->EnsureLocalCapacity(1);
         env->PopLocalFrame(nullptr);
         env->ExceptionClear();
     },
     nullptr},
    {"ObjectDestroyedWhileReferenced",
     [](JNIEnv* env) {
         auto sample = std::make_unique<Sample>();
         // The global reference is still held when the unique_ptr destroys the object at the end
         // of this lambda.
         env->NewGlobalRef(corerun::handle_of(*sample));
     },
     "corerun: SAMPLE \\(handle [0-9]+\\) destroyed while 1 global reference\\(s\\) hold it\n"},
    {"StaleHandleUsed",
     [](JNIEnv* env) {
         auto sample = std::make_unique<Sample>();
         jobject handle = corerun::handle_of(*sample);
         sample.reset();
         env->GetObjectClass(handle);
         env->ExceptionClear();
     },
     "corerun: GetObjectClass: stale handle [0-9]+ used\n"},
    {"GlobalReferenceReleasedTwice",
     [](JNIEnv* env) {
         static Sample sample;
         jobject global = env->NewGlobalRef(corerun::handle_of(sample));
         env->DeleteGlobalRef(global);
         env->DeleteGlobalRef(global);
     },
     "corerun: DeleteGlobalRef: double release of SAMPLE \\(handle [0-9]+\\)\n"},
    {"LocalReferenceReleasedTwice",
     [](JNIEnv* env) {
         jstring string = env->NewStringUTF("s");
         // This reference keeps the string alive past the first DeleteLocalRef, so the second
         // meets a live object it can name. The last call releases it through the same handle,
         // leaving nothing for the report at exit.
         env->NewGlobalRef(string);
         env->DeleteLocalRef(string);
         env->DeleteLocalRef(string);
         env->DeleteGlobalRef(string);
     },
     "corerun: DeleteLocalRef: double release of STRING \\(handle [0-9]+\\)\n"},
    {"CharsReleasedTwice",
     [](JNIEnv* env) {
         jstring string = env->NewStringUTF("s");
         const char* chars = env->GetStringUTFChars(string, nullptr);
         env->ReleaseStringUTFChars(string, chars);
         env->ReleaseStringUTFChars(string, chars);
     },
     "corerun: ReleaseStringUTFChars: double release of a buffer\n"},
    {"GlobalReferenceHeldAtExit",
     [](JNIEnv* env) {
         // Alive at exit, as a static would not be: statics die before the exit report.
         auto* sample = new Sample;
         env->NewGlobalRef(corerun::handle_of(*sample));
         // A class can be held as well as an object; its line is expected first although its
         // reference is taken second.
         env->NewGlobalRef(env->FindClass("SAMPLE"));
     },
     "corerun: 1 global reference\\(s\\) still held on class SAMPLE \\(handle [0-9]+\\)\n"
     "corerun: 1 global reference\\(s\\) still held on SAMPLE \\(handle [0-9]+\\)\n"},
};

class StrictModeReport : public testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override { register_sample_classes(); }
};

void misuse_and_exit(const ReportCase& c) {
    // An empty sink replaces any installed one and sends the reports to stderr, where EXPECT_EXIT
    // can read them.
    corerun::set_report_sink({});
    c.misuse(table());
    std::exit(0);
}

TEST_P(StrictModeReport, WritesOneLinePerFinding) {
    const ReportCase& c = GetParam();
    // MatchesRegex must cover the whole of stderr: the leading .* takes whatever comes first, and
    // nothing may follow the report.
    if (c.report != nullptr)
        EXPECT_EXIT(misuse_and_exit(c), testing::ExitedWithCode(0),
                    testing::MatchesRegex(std::string(".*") + c.report));
    else
        EXPECT_EXIT(misuse_and_exit(c), testing::ExitedWithCode(0),
                    testing::Not(testing::HasSubstr("corerun:")));
}

INSTANTIATE_TEST_SUITE_P(corerun, StrictModeReport, testing::ValuesIn(report_cases), CaseName{});

}  // namespace
