#include "coded_messages.h"
#include "textsweep.h"

#include "testing/current_folder.h"
#include "testing/failing_call.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// What a run of textsweep in the folder printed, and its exit code.
struct SweepRun {
    std::string output;
    int exit_code;
};

SweepRun run_textsweep(const TempFolder& folder, const Names& arguments) {
    const CurrentFolder current(folder.path(""));
    std::ostringstream output;
    std::streambuf* const standard_output = std::cout.rdbuf(output.rdbuf());
    std::vector<const char*> argv{"textsweep"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const TEXTSWEEP program(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(standard_output);
    return {output.str(), program.exit_code()};
}

}  // namespace

// One call fails for one of three files of a replacement: that file keeps its old text, is
// reported as not written back and gives the run a failed exit code; the others are replaced,
// and no temporary file is left. A write cut short or interrupted is completed.
TEST(TextsweepFailedReplace, KeepsTheFileWhoseWriteSyncOrRenameFailsAndReplacesTheOthers) {
    const std::string made_all = "inf02 needle thread\ninf04 1 a.txt\ninf05 1 \ninf04 2 b.txt\ninf05 1 \n"
                                 "inf04 3 c.txt\ninf05 1 \n";
    const auto b_failed = [](const std::string& step) {
        return "inf02 needle thread\ninf04 1 a.txt\ninf05 1 \ninf04 2 b.txt\n" + echoed("TOOL3", "b.txt", step) +
               "inf04 3 c.txt\ninf05 1 \n";
    };
    const struct {
        Call call;
        // The temporary file's name starts with ".b.txt."; a rename names the file itself. Names
        // are relative to the folder, as textsweep is given them, but for a descriptor's file.
        const char* path_part;
        int error;
        std::string output;
        int exit_code;
    } cases[] = {
        {Call::write, ".b.txt.", ENOSPC, b_failed("write"), 1},
        {Call::write, ".b.txt.", EDQUOT, b_failed("write"), 1},
        {Call::fsync, ".b.txt.", EIO, b_failed("sync"), 1},
        {Call::close, ".b.txt.", EIO, b_failed("write"), 1},
        {Call::rename, "b.txt", EIO, b_failed("rename"), 1},
        {Call::rename, "b.txt", EXDEV, b_failed("rename"), 1},
        {Call::open, ".b.txt.", EMFILE, b_failed("create"), 1},
        {Call::write, ".b.txt.", EINTR, made_all, 0},
        {Call::write, ".b.txt.", short_write, made_all, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << call_name(c.call) << " "
                                        << (c.error == short_write ? "cut short" : std::strerror(c.error)));
        TempFolder folder;
        write_message_file(folder);
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) folder.write(name, std::string(name) + " needle\n");
        SweepRun run{};
        {
            const FailingCall failing(c.call, c.path_part, c.error);
            run = run_textsweep(folder, {"-s:needle", "-r:thread", "a.txt", "b.txt", "c.txt"});
            EXPECT_TRUE(failing.happened());
        }

        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_EQ(folder.read("a.txt"), "a.txt thread\n");
        EXPECT_EQ(folder.read("b.txt"), c.exit_code == 0 ? "b.txt thread\n" : "b.txt needle\n");
        EXPECT_EQ(folder.read("c.txt"), "c.txt thread\n");
        EXPECT_EQ(folder.entries(), (Names{"a.txt", "b.txt", "c.txt", "textsweep.qnm"}));
    }
}
