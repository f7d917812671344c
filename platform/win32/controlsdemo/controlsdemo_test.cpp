#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/png_image.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

// The folder's path without the slash at its end.
std::string folder_path(const TempFolder& folder) {
    std::string path = folder.path("");
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The demo under the script, pictures in the folder, started by a shell that runs `limits`
// first, as a user's would.
ProgramRun run_demo(const TempFolder& folder, const std::string& limits = "") {
    const std::string script = qn::testing::source_path(CONTROLS_SCRIPT);
    const std::string command = limits + "WIN32_SCRIPT='" + script + "' WIN32_SNAPSHOT_DIR='" + folder_path(folder) +
                                "' exec '" + qn::testing::build_path(CONTROLSDEMO) + "'";
    return run_program("/bin/sh", {"-c", command}, folder.path(""));
}

TEST(ControlsDemo, ScriptedUserFillsEveryControlAndOkReportsTheirStates) {
    TempFolder folder;
    const ProgramRun run = run_demo(folder);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.output,
              "command 101 EN_CHANGE\n"
              "init done\n"
              "command 101 EN_CHANGE\n"
              "command 101 EN_CHANGE\n"
              "command 101 EN_CHANGE\n"
              "command 102 BN_CLICKED\n"
              "command 103 LBN_SELCHANGE\n"
              "command 104 CBN_SELCHANGE\n"
              "notify 105 NM_CLICK\n"
              "scroll 106 1 0\n"
              "scroll 106 8 0\n"
              "command 1 BN_CLICKED\n"
              "edit=Ann bold=0 list=2 combo=0 row=1 track=6\n"
              "result 1\n");
    EXPECT_GT(read_png(folder.path("controls.png")).width, 0);
}

// The picture taken before the first step is larger than the limit lets a file grow: it cannot
// be written, and the one an earlier run left stays whole.
TEST(ControlsDemo, ASnapshotPastTheFileSizeLimitKeepsTheEarlierPictureAndSaysWhy) {
    TempFolder folder;
    const std::string earlier(20000, 'p');
    folder.write("step-0001.png", earlier);

    const ProgramRun run = run_demo(folder, "ulimit -f 2; ");

    EXPECT_EQ(run.exit_code, 3) << run.errors;
    const std::string picture = folder_path(folder) + "/step-0001.png";
    EXPECT_NE(run.errors.find("win32: script line 2: snapshot step-0001: cannot write " + picture + ": File too large"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(folder.read("step-0001.png"), earlier);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"step-0001.png"});
}

}  // namespace
