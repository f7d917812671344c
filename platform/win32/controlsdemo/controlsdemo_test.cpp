#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "testing/png_image.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

namespace {

struct DemoRun {
    int status = -1;
    std::string output;
};

DemoRun run_demo() {
    DemoRun run;
    FILE* pipe = popen(qn::testing::build_path(CONTROLSDEMO).c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ControlsDemo, ScriptedUserFillsEveryControlAndOkReportsTheirStates) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", qn::testing::source_path(CONTROLS_SCRIPT).c_str());
    environment.set("WIN32_SNAPSHOT_DIR", folder.path("").c_str());

    const DemoRun run = run_demo();
    EXPECT_EQ(run.status, 0);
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

}  // namespace
