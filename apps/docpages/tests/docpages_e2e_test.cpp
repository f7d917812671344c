#include "testing/program_run.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The staged docpages, run by a scripted user in an empty folder, with the staged pagesmith
// and sample repository beside it.
class Docpages : public ::testing::Test {
protected:
    Docpages() {
        fs::create_directory(folder.path("snap"));
        environment.set("QNHOST_REPOSITORY", nullptr);
        environment.set("QNHOST_FAIL", nullptr);
        environment.set("QN_BIN", bin.c_str());
        environment.set("QNHOST_LOG", folder.path("qn.log").c_str());
        environment.set("WIN32_SNAPSHOT_DIR", folder.path("snap").c_str());
    }

    ScriptedRun run(const std::string& script) const {
        return run_scripted(folder.path(""), "'" + bin + "/docpages'", script);
    }

    // The lines of a log that programs write on their own, once it holds the count of them and
    // the pages are there, or after 10 s.
    std::vector<std::string> log_once(const std::string& name, std::size_t count,
                                      const std::vector<std::string>& pages = {}) const {
        std::vector<std::string> lines;
        for (int tries = 0; tries < 200; ++tries) {
            lines = lines_of(folder.path(name));
            const bool written = std::ranges::all_of(pages, [&](const std::string& page) {
                return fs::exists(folder.path("html/" + page + "/index.html"));
            });
            if (lines.size() >= count && written) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }

    // Puts a stand-in for pagesmith where docpages looks for it: a script that runs `before`,
    // then waits until the test writes "release" (20 s at most) and runs `after`.
    void held_pagesmith(const std::string& before, const std::string& after) {
        fs::create_directory(folder.path("held"));
        folder.write("held/pagesmith",
                     "#!/bin/sh\n" + before +
                         "i=0\n"
                         "while [ ! -e release ] && [ $i -lt 2000 ]; do sleep 0.01; i=$((i + 1)); done\n" +
                         after,
                     0755);
        environment.set("QN_BIN", folder.path("held").c_str());
    }

    // The texts of the run's boxes, each captioned "docpages".
    static std::vector<std::string> box_texts(const ScriptedRun& done) {
        std::vector<std::string> texts;
        for (const auto& box : done.boxes) {
            EXPECT_EQ(box.caption, "docpages");
            texts.push_back(box.text);
        }
        return texts;
    }

    std::vector<std::string> service_lines_of_docpages() const {
        std::vector<std::string> lines;
        for (const std::string& line : lines_of(folder.path("qn.log")))
            if (line.starts_with("docpages ")) lines.push_back(line);
        return lines;
    }

    TempFolder folder;
    ScopedEnvironment environment;
    const std::string bin = qn::testing::build_path(QUILLON_BIN);
};

TEST_F(Docpages, StartsPagesmithOnAProjectAndALibrary) {
    const ScriptedRun done = run(
        "snapshot projects\n"
        "pick #100 \"demo\"\n"
        "click \"Generate HTML\"\n"
        "click \"Options ...\"\n"
        "snapshot options\n"
        "click \"Source code\"\n"
        "click \"Accept\"\n"
        "click \"Libraries\"\n"
        "snapshot libraries\n"
        "pick #101 \"base\"\n"
        "click \"Generate HTML\"\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);
    EXPECT_THAT(corerun_reports(done), IsEmpty());
    EXPECT_THAT(log_once("pagesmith.log", 2, {"demo", "base"}), UnorderedElementsAre("[/prj:demo] [/ref:short]", "[/prj:base] [/ref:source]"));
    EXPECT_THAT(folder.read("html/demo/index.html"), AllOf(HasSubstr("APPLICATION"), HasSubstr("COUNTER")));
    EXPECT_THAT(folder.read("html/base/index.html"), HasSubstr("LIST [G]"));
    EXPECT_THAT(service_lines_of_docpages(), ::testing::ElementsAre("docpages CMD_QNAPI_LOAD_REPOSITORY"));
    for (const char* snapshot : {"projects", "options", "libraries"}) {
        SCOPED_TRACE(snapshot);
        EXPECT_TRUE(fs::is_regular_file(folder.path(std::string("snap/") + snapshot + ".png")));
    }
}

TEST_F(Docpages, TwoPressesStartTwoRuns) {
    const ScriptedRun done = run(
        "pick #100 \"hello\"\n"
        "click \"Generate HTML\"\n"
        "click \"Generate HTML\"\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);
    EXPECT_THAT(log_once("pagesmith.log", 2), ::testing::ElementsAre("[/prj:hello] [/ref:short]", "[/prj:hello] [/ref:short]"));
}

// A run of pagesmith that fails is told in a box once it ends, with its exit status and the first
// line of its error output, and docpages ends with status 1; a run that works shows nothing.
TEST_F(Docpages, AFailedRunOfPagesmithIsToldInABox) {
    folder.write("html", "a file where the pages' folder goes\n");
    const ScriptedRun done = run(
        "pick #100 \"demo\"\n"
        "click \"Generate HTML\"\n"
        "wait 20000\n"
        "answer_box OK\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 1) << ::testing::PrintToString(done.errors);
    EXPECT_THAT(box_texts(done), ::testing::ElementsAre(AllOf(::testing::StartsWith("pagesmith ended with exit status 2.\\npagesmith: "),
                                                            HasSubstr("html/demo"))));
    EXPECT_THAT(corerun_reports(done), IsEmpty());
}

// A pagesmith that runs long holds nothing up: the window answers the next steps, a second press
// starts a second run beside the first, and docpages ends while both still run.
TEST_F(Docpages, PagesmithRunsOnWhileTheWindowGoesOn) {
    // The stand-in shares no output with docpages, which the run reads to its end.
    held_pagesmith("echo \"started $*\" >> runs.log\n", "echo \"ended $*\" >> runs.log\n");
    const ScriptedRun done = run(
        "pick #100 \"demo\"\n"
        "click \"Generate HTML\"\n"
        "click \"Generate HTML\"\n"
        "click \"Options ...\"\n"
        "click \"Source code\"\n"
        "click \"Accept\"\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);
    EXPECT_THAT(box_texts(done), IsEmpty());
    EXPECT_THAT(log_once("runs.log", 2), ::testing::ElementsAre("started /prj:demo /ref:short", "started /prj:demo /ref:short"))
        << "both run while docpages has ended";

    folder.write("release", "");
    EXPECT_THAT(log_once("runs.log", 4), ::testing::ElementsAre("started /prj:demo /ref:short", "started /prj:demo /ref:short",
                                                    "ended /prj:demo /ref:short", "ended /prj:demo /ref:short"));
}

// Closing docpages while pagesmith runs cuts none of its work short: pagesmith, whose log cannot
// be written, warns on the error output that docpages no longer reads and still writes its page.
TEST_F(Docpages, PagesmithFinishesAfterDocpagesHasEnded) {
    fs::create_directory(folder.path("pagesmith.log"));
    held_pagesmith("", "'" + bin + "/pagesmith' \"$@\"\necho \"pagesmith ended with $?\" >> runs.log\n");
    const ScriptedRun done = run(
        "pick #100 \"demo\"\n"
        "click \"Generate HTML\"\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 0) << ::testing::PrintToString(done.errors);

    folder.write("release", "");
    EXPECT_THAT(log_once("runs.log", 1, {"demo"}), ::testing::ElementsAre("pagesmith ended with 0"));
}

TEST_F(Docpages, APagesmithThatCannotStartIsToldInABox) {
    fs::create_directory(folder.path("no pagesmith"));
    environment.set("QN_BIN", folder.path("no pagesmith").c_str());
    const ScriptedRun done = run(
        "pick #100 \"demo\"\n"
        "click \"Generate HTML\"\n"
        "answer_box OK\n"
        "click \"Cancel\"\n");
    EXPECT_EQ(done.status, 1) << ::testing::PrintToString(done.errors);
    EXPECT_THAT(box_texts(done), ::testing::ElementsAre("Cannot start '\"" + folder.path("no pagesmith") +
                                                        "/pagesmith.exe\" /prj:demo /ref:short' (error 2)."));
}

// Without a selection of the listed kind the button stays disabled, and the scripted user,
// who cannot press it, stops the program.
TEST_F(Docpages, GenerateHtmlWaitsForASelectionOfTheListedKind) {
    const struct {
        const char* what;
        const char* repository;  // below the test's folder, or the sample
        const char* script;
    } cases[] = {
        {"nothing selected", nullptr, "click \"Generate HTML\"\n"},
        {"a project selected, libraries listed", nullptr,
         "pick #100 \"demo\"\nclick \"Libraries\"\nclick \"Generate HTML\"\n"},
        {"an empty repository", "empty", "click \"Libraries\"\nclick \"Generate HTML\"\n"},
        {"a missing repository", "missing", "click \"Generate HTML\"\n"},
    };
    fs::create_directory(folder.path("empty"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        environment.set("QNHOST_REPOSITORY", c.repository ? folder.path(c.repository).c_str() : nullptr);
        const ScriptedRun done = run(c.script);
        EXPECT_EQ(done.status, 3);
        EXPECT_THAT(done.errors, Contains(HasSubstr("\"Generate HTML\" is disabled")));
        EXPECT_THAT(corerun_reports(done), IsEmpty());
    }
    EXPECT_FALSE(fs::exists(folder.path("pagesmith.log")));
}

}  // namespace
