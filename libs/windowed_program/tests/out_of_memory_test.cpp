#include "windowed_program/out_of_memory.h"

#include "win32/user.h"

#include <corerun/corerun.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

namespace {

std::string message(const std::string& what) {
    return std::string(program_invocation_short_name) + ": cannot " + what + ": Cannot allocate memory";
}

// Says on standard error when the routine's work is unwound.
struct Work {
    ~Work() { std::fputs("work unwound\n", stderr); }
};

struct Grower : corerun::Object {
    void grow() {
        const Work work;
        throw std::bad_alloc();
    }
};

void register_grower() {
    static const bool registered = [] {
        corerun::define<Grower>("GROWER").routine("grow", &Grower::grow);
        return true;
    }();
    (void)registered;
}

}  // namespace

// Out of memory in the program's own start-up, the main body ends with the message in a box and
// status 1, or on standard error when the box cannot be shown (here: nobody answers it).
TEST(WindowedProgramOutOfMemory, StartUpEndsWithTheMessageAndStatusOne) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "the box is answered" : "the box is not answered");
        win32::user::start_test([](const std::string&) {});
        if (answered) win32::user::answer_box("OK");
        testing::internal::CaptureStderr();

        const int status = run_windowed_program("run the wizard", []() -> int { throw std::bad_alloc(); });

        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        const std::vector<win32::user::Box> boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, program_invocation_short_name);
        EXPECT_EQ(boxes[0].text, message("run the wizard"));
        EXPECT_EQ(errors, answered ? "" : message("run the wizard") + "\n");
    }
}

// A host routine that runs out of memory ends the program with status 1 and the message naming
// it, once its own work is unwound, instead of leaving a failure for the forms to show.
TEST(WindowedProgramOutOfMemory, AHostRoutineEndsTheProgramOnceItsWorkIsUnwound) {
    register_grower();
    EXPECT_EXIT(
        {
            win32::user::start_test([](const std::string&) {});
            end_on_out_of_memory_in_host_routines();
            Grower grower;
            JNIEnv* env = get_jni_table(0);
            const jobject object = corerun::handle_of(grower);
            const jvalue no_arguments[1] = {};
            env->CallVoidMethodA(object, env->GetMethodID(env->FindClass("GROWER"), "grow", "()V"), no_arguments);
            std::fputs("the program went on\n", stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "work unwound\n" + message("run GROWER.grow") + "\n");
}
