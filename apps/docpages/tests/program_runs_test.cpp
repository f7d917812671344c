#include "program_runs.h"

#include "testing/current_folder.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// Runs whose failures are noted instead of shown.
class Runs : public ::testing::Test {
protected:
    // Checks until every run was seen ending, or for 20 s.
    void check_until_ended() {
        for (int tries = 0; runs.running() > 0 && tries < 2000; ++tries) {
            runs.check();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(runs.running(), 0u) << "a run never ended";
    }

    // A shell in the test's folder running the script.
    std::string shell(const std::string& script) const {
        return "/bin/sh -c \"cd '" + folder.path("") + "' && " + script + "\"";
    }

    TempFolder folder;
    std::vector<std::string> told;
    ProgramRuns runs{"pagesmith", [this](const std::string& failure) { told.push_back(failure); }};
};

// What is told of a run once it ended: its status and first error line, or nothing when it
// ended well. A run that writes much to its error output ends all the same: the pipe is
// emptied as it goes.
TEST_F(Runs, TellEachFailedEndWithItsFirstErrorLine) {
    const struct {
        const char* what;
        std::string script;
        std::vector<std::string> told;
    } cases[] = {
        {"two lines, then status 3", "echo first >&2; echo second >&2; exit 3", {"pagesmith ended with exit status 3.\nfirst"}},
        {"no error output", "exit 4", {"pagesmith ended with exit status 4."}},
        {"CR LF line end", "printf 'first\\r\\nsecond' >&2; exit 1", {"pagesmith ended with exit status 1.\nfirst"}},
        {"a megabyte of error output, then status 5", "yes line | head -c 1000000 >&2; exit 5",
         {"pagesmith ended with exit status 5.\nline"}},
        {"a megabyte of error output, then status 0", "yes line | head -c 1000000 >&2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        runs.start(shell(c.script));
        check_until_ended();
        EXPECT_EQ(told, c.told);
    }
}

TEST_F(Runs, AProgramThatCannotStartIsToldAtOnce) {
    const std::string line = "\"" + folder.path("no such/pagesmith.exe") + "\" /prj:demo /ref:short";
    runs.start(line);
    EXPECT_EQ(runs.running(), 0u);
    EXPECT_THAT(told, ElementsAre("Cannot start '" + line + "' (error 2)."));
}

// Starting and checking never wait: two runs held by a file that is not there yet both run,
// and both are told once the file lets them end.
TEST_F(Runs, StartAndCheckNeverWait) {
    const std::string held = shell("while [ ! -e release ]; do sleep 0.01; done; echo released >&2; exit 6");
    runs.start(held);
    runs.start(held);
    runs.check();
    EXPECT_EQ(runs.running(), 2u);
    EXPECT_THAT(told, IsEmpty());

    folder.write("release", "");
    check_until_ended();
    EXPECT_THAT(told, ElementsAre("pagesmith ended with exit status 6.\nreleased", "pagesmith ended with exit status 6.\nreleased"));
}

// Runs still going when the list goes keep running.
TEST_F(Runs, OutliveTheirList) {
    {
        ProgramRuns going{"pagesmith", [this](const std::string& failure) { told.push_back(failure); }};
        going.start(shell("while [ ! -e release ]; do sleep 0.01; done; echo done > ending; mv ending ended"));
    }
    folder.write("release", "");
    for (int tries = 0; !fs::exists(folder.path("ended")) && tries < 2000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.read("ended"), "done\n");
    EXPECT_THAT(told, IsEmpty());
}

// The real pagesmith, in a folder whose name holds a blank, gets the name with blanks as one
// argument and logs it; it then fails to load it, and its status and first error line are told.
TEST_F(Runs, QuotedWordsReachPagesmithWholeAndItsFailureIsTold) {
    fs::create_directories(folder.path("my qn/bin"));
    fs::create_symlink(qn::testing::build_path(PAGESMITH), folder.path("my qn/bin/pagesmith"));
    ScopedEnvironment environment;
    environment.set("QNHOST_REPOSITORY", folder.path("").c_str());
    const CurrentFolder current(folder.path(""));

    runs.start("\"" + folder.path("my qn/bin/pagesmith.exe") + "\" \"/prj:my \\\"new\\\" proj\" /ref:source");
    check_until_ended();
    EXPECT_EQ(folder.read("pagesmith.log"), "[/prj:my \"new\" proj] [/ref:source]\n");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], StartsWith("pagesmith ended with exit status 2.\npagesmith: "));
    EXPECT_EQ(told[0].find('\n'), told[0].rfind('\n')) << "one line of its error output";
}

}  // namespace
