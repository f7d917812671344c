#pragma once

#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

// Runs a program again and again, each time in a fresh folder that `prepare` fills, and sends it
// SIGINT or SIGTERM after each of `parts` of `run_time`, its usual run time; `check` then looks at
// the folder. Each run ends by its signal, or normally when it was done before the signal came,
// and at least one of them ends by its signal. A run done before its signal took at most that long,
// so the later parts are taken of that time: one slow measured run does not leave every signal
// after the end. The program starts as a user's shell starts it.
inline void run_interrupted(const std::string& program, const std::vector<std::string>& arguments,
                            std::chrono::steady_clock::duration run_time, std::initializer_list<double> parts,
                            const std::function<void(const TempFolder&)>& prepare,
                            const std::function<void(const TempFolder&)>& check) {
    int interrupted = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const double part : parts) {
            const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(run_time * part);
            SCOPED_TRACE(testing::Message() << strsignal(signal) << " after " << part << " of a run");
            TempFolder folder;
            prepare(folder);

            StartedProgram started(program, arguments, folder.path(""));
            std::this_thread::sleep_for(delay);
            started.send(signal);
            const ProgramRun run = started.finish();

            if (run.signal != 0) {
                EXPECT_EQ(run.signal, signal);
                ++interrupted;
            } else {
                EXPECT_EQ(run.exit_code, 0);
                run_time = delay;
            }
            check(folder);
        }
    }
    EXPECT_GT(interrupted, 0);
}
