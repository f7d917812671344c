/*
 * Checks that calls made through the table are recorded one line each, in order. The same cases
 * run against two destinations: an in-memory recording that is started and stopped around the
 * calls, and a log file named by CORERUN_LOG. The file variant makes its calls in a child process,
 * then the parent reads the file back and compares its lines with the same expected list.
 */
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One line per call, in order: function, then class, member and signature where the call has
// them, then "-> null" when it answered null or left an exception.
struct RecordingCase {
    const char* name;
    void (*calls)(JNIEnv*, jobject sample);
    Lines lines;
    friend void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.name; }
};

const RecordingCase recording_cases[] = {
    {"AttributeLink",
     [](JNIEnv* env, jobject sample) {
         // Asked for in lower case on purpose: this line records the name as the caller passed it,
         // while later ones show the registered name SAMPLE.
         env->FindClass("sample");
         jclass sample_class = env->GetObjectClass(sample);
         // GetFieldID is an argument of the read, so it finishes first and its line comes first.
         env->GetIntField(sample, env->GetFieldID(sample_class, "integer", "I"));
     },
     {"FindClass sample", "GetObjectClass SAMPLE", "GetFieldID SAMPLE integer I",
      "GetIntField SAMPLE integer"}},
    {"LookupMiss",
     [](JNIEnv* env, jobject sample) {
         // The miss must show as "-> null" on the line of the lookup itself.
         env->GetMethodID(env->GetObjectClass(sample), "nosuch", "(C)V");
         env->ExceptionClear();
     },
     {"GetObjectClass SAMPLE", "GetMethodID SAMPLE nosuch (C)V -> null", "ExceptionClear"}},
    {"CallThatThrows",
     [](JNIEnv* env, jobject sample) {
         const jvalue no_arguments[32] = {};
         // A void call has no result to be null; the "-> null" expected for it comes from the
         // exception that the routine leaves pending.
         env->CallVoidMethodA(sample, env->GetMethodID(env->GetObjectClass(sample), "fail", "()V"),
                              no_arguments);
         env->ExceptionCheck();
         env->ExceptionClear();
     },
     {"GetObjectClass SAMPLE", "GetMethodID SAMPLE fail ()V", "CallVoidMethodA SAMPLE fail -> null",
      "ExceptionCheck", "ExceptionClear"}},
};

enum class Sink { memory, log_file };

void PrintTo(Sink sink, std::ostream* os) { *os << (sink == Sink::memory ? "memory" : "log file"); }

class Recording : public testing::TestWithParam<std::tuple<RecordingCase, Sink>> {
protected:
    void SetUp() override { register_sample_classes(); }
    Sample sample;
};

// CORERUN_LOG is read once per process, so the file is written by a fresh child process.
Lines recorded_in_log_file(const RecordingCase& c, jobject sample) {
    // In this style the child runs the test program afresh up to the exit statement instead of
    // continuing from a fork, so it has not yet read the variable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = testing::TempDir() + "corerun_recording_" + c.name + ".log";
    // Removes what an earlier run may have left, so that the lines read below come from this one.
    std::remove(path.c_str());
    // Has to be set before the child starts, because the child takes over the parent's
    // environment.
    setenv("CORERUN_LOG", path.c_str(), 1);
    // The child ends with code 0 right after the calls, so a crash or another exit code fails the
    // test even if some lines were written.
    EXPECT_EXIT(
        {
            c.calls(table(), sample);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // Unset again so that children started by later tests do not log to this path.
    unsetenv("CORERUN_LOG");
    Lines lines;
    std::ifstream log(path);
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    std::remove(path.c_str());
    return lines;
}

TEST_P(Recording, ListsCallsInOrder) {
    const auto& [c, sink] = GetParam();
    jobject object = corerun::handle_of(sample);
    if (sink == Sink::memory) {
        // Started just before the calls and stopped right after, so what happened during setup
        // stays out of the list.
        corerun::start_recording();
        c.calls(table(), object);
        EXPECT_EQ(corerun::stop_recording(), c.lines);
    } else {
        EXPECT_EQ(recorded_in_log_file(c, object), c.lines);
    }
}

// Each case runs once per sink and gtest needs unique test names, so the sink is appended:
// AttributeLink becomes AttributeLinkInMemory and AttributeLinkInLogFile.
std::string recording_name(const testing::TestParamInfo<Recording::ParamType>& info) {
    const auto& [c, sink] = info.param;
    return std::string(c.name) + (sink == Sink::memory ? "InMemory" : "InLogFile");
}

INSTANTIATE_TEST_SUITE_P(corerun, Recording,
                         testing::Combine(testing::ValuesIn(recording_cases),
                                          testing::Values(Sink::memory, Sink::log_file)),
                         recording_name);

}  // namespace
