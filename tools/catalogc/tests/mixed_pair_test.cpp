/*
 * Runs catalogc's MAKER inside the test process while chosen rename, link or unlink calls fail,
 * and checks its output against the files left in the folder. A table gives each case its failures
 * and the texts they lead to; one loop writes the old files, sets up the failures, runs and
 * compares. The output is taken apart from front to back, each part found by the length of the one
 * before it.
 */
#include "maker.h"

#include "testing/current_folder.h"
#include "testing/failing_call.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct Failure {
    Call call;
    const char* path_part;
    int error;
    // Which matching call fails, counted from 1. With 2 for the rename of p.msg, the new file
    // still goes in, and the rename that would bring the old one back fails.
    int nth = 1;
};

struct CatalogcRun {
    int exit_code;
    std::string output;
};

// catalogc run in this process, so that the calls it makes can fail.
CatalogcRun run_catalogc(const std::vector<const char*>& arguments) {
    std::ostringstream output;
    std::streambuf* const screen = std::cout.rdbuf(output.rdbuf());
    MAKER maker(static_cast<int>(arguments.size()), arguments.data());
    const int exit_code = maker.make();
    // Put back before `output` is destroyed, or std::cout would be left with a buffer that is
    // gone.
    std::cout.rdbuf(screen);
    return {exit_code, output.str()};
}

// The second rename of the pair fails, and so, in most cases, does its undo: the report says
// which file is new, which is old and where the old contents are, and nothing said there is
// taken away while the pair is mixed.
TEST(CatalogcMixedPair, TellsWhichFileIsNewWhichIsOldAndWhereTheOldContentsAre) {
    // Shared by all cases, as each fails the rename of msg_code.e with EXDEV.
    const std::string list_head = "Error MT1: Cannot rename file 'msg_code.e': Invalid cross-device link.\n";
    const struct {
        const char* label;
        bool old_texts;
        std::vector<Failure> failures;
        // The error of the failed undo; empty when the undo worked.
        std::string list_tail;
        std::string report;  // ends with the file that keeps the old texts, when one does
        bool kept = false;
    } cases[] = {
        {"the message file is put back", true, {{Call::rename, "msg_code.e", EXDEV}}, "",
         "Errors were found; no file was generated.\n"},
        {"the message file cannot be renamed back", true,
         {{Call::rename, "p.msg", EIO, 2}, {Call::rename, "msg_code.e", EXDEV}},
         "Error MT1: Cannot restore file 'p.msg': Input/output error.\n",
         "Errors were found; file 'p.msg' is new and file 'msg_code.e' is old, so the two do not match.\n"
         "The old contents of 'p.msg' are kept in '",
         true},
        {"no link to the old message file could be made", true,
         {{Call::link, ".p.msg.", EPERM}, {Call::rename, "msg_code.e", EXDEV}},
         "Error MT1: Cannot restore file 'p.msg': Operation not permitted.\n",
         "Errors were found; file 'p.msg' is new and file 'msg_code.e' is old, so the two do not match.\n"
         "The old contents of 'p.msg' could not be kept.\n"},
        {"a new message file cannot be removed again", false,
         {{Call::unlink, "p.msg", EBUSY}, {Call::rename, "msg_code.e", EXDEV}},
         "Error MT1: Cannot restore file 'p.msg': Device or resource busy.\n",
         "Errors were found; file 'p.msg' is new and file 'msg_code.e' is old, so the two do not match.\n"},
    };
    ScopedEnvironment environment;
    environment.set("QN_Data", nullptr);
    environment.set("QN_Bin", qn::testing::build_path(STAGED_DIR).c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const CurrentFolder current(folder.path(""));
        folder.write("p.mtf", "{X1}<a>@error: \"new text\"\n");
        // With no old p.msg, the undo has to remove the new file, so that case fails unlink.
        if (c.old_texts) folder.write("p.msg", "{X0}\t\"old text\"\n");
        folder.write("msg_code.e", "old class\n");
        // Set up after the old files are written, so that writing them cannot meet a failure or
        // count towards nth.
        std::vector<std::unique_ptr<FailingCall>> failing;
        for (const Failure& f : c.failures)
            failing.push_back(std::make_unique<FailingCall>(f.call, f.path_part, f.error, f.nth));

        const CatalogcRun run = run_catalogc({"catalogc", "-nologo", "p.mtf"});

        // If a planned failure never came, the case would have tested another path.
        for (const auto& call : failing) EXPECT_TRUE(call->happened());
        EXPECT_EQ(run.exit_code, 1);
        const std::string list = "\r100% processed" + std::string("\r") + std::string(77, ' ') + "\r" +
                                 "1 messages loaded from project file 'p.mtf'.\n" + list_head + c.list_tail;
        // Fatal, since the substr below needs an output at least as long as `list`.
        ASSERT_TRUE(run.output.starts_with(list)) << run.output;
        const std::string report = run.output.substr(list.size());
        // Only the start is compared, as the name of the kept file, known only after the run, may
        // follow.
        EXPECT_TRUE(report.starts_with(c.report)) << report;
        EXPECT_EQ(folder.read("msg_code.e"), "old class\n");
        // The error list goes to catalogc.out too.
        Names expected{"catalogc.out", "msg_code.e", "p.msg", "p.mtf"};
        if (c.report.ends_with("no file was generated.\n")) {
            EXPECT_EQ(report, c.report);
            EXPECT_EQ(folder.read("p.msg"), "{X0}\t\"old text\"\n");
        } else {
            EXPECT_EQ(folder.read("p.msg"), "{X1}\t\"new text\"\n");
        }
        if (c.kept) {
            ASSERT_TRUE(report.ends_with("'.\n")) << report;
            // Cuts the name out between the known start and the three characters checked above: a
            // rest of 13 characters, ".p.msg.abc'.\n", gives the 10 of ".p.msg.abc".
            const std::string kept = report.substr(c.report.size(), report.size() - c.report.size() - 3);
            EXPECT_TRUE(kept.starts_with(".p.msg.")) << kept;
            EXPECT_EQ(folder.read(kept), "{X0}\t\"old text\"\n");
            // Goes first because the lists are compared in order and a dot sorts before letters. A
            // case that keeps nothing expects no such file.
            expected.insert(expected.begin(), kept);
        } else {
            EXPECT_EQ(report, c.report);
        }
        EXPECT_EQ(folder.entries(), expected);
    }
}

}  // namespace
