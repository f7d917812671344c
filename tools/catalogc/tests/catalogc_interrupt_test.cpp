#include "testing/interrupted_runs.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Pair = std::pair<std::string, std::string>;

// Long enough that a signal finds catalogc at work, loading or writing.
std::string project(const std::string& text, int messages) {
    std::string lines;
    for (int n = 1; n <= messages; ++n)
        lines += "{X" + std::to_string(n) + "}<message_" + std::to_string(n) + ">@error: \"" + text + " %1\"\n";
    return lines;
}

Pair pair_in(const TempFolder& folder) { return {folder.read("p.msg"), folder.read("msg_code.e")}; }

// catalogc's message file and class made from the project, and how long that took.
std::pair<Pair, std::chrono::steady_clock::duration> made_from(const std::string& project_text) {
    TempFolder folder;
    folder.write("p.mtf", project_text);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = run_program(qn::testing::build_path(CATALOGC), {"-nologo", "p.mtf"}, folder.path(""));
    const auto taken = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return {pair_in(folder), taken};
}

}  // namespace

// SIGINT and SIGTERM at many points of a run: after each, the two files are both the old ones
// or both the new ones, whole; no temporary file is left; and the program ended by the signal,
// unless it was done before the signal came.
TEST(CatalogcInterrupted, LeavesTheOldPairOrTheNewOneAndNothingElse) {
    constexpr int messages = 12000;
    const Pair old_pair = made_from(project("old text", messages)).first;
    const std::string new_project = project("new text", messages);
    const auto made = made_from(new_project);
    const Pair& new_pair = made.first;
    ASSERT_NE(old_pair, new_pair);

    // Most of a run is loading; the later points fall among the writes and the renames.
    run_interrupted(
        qn::testing::build_path(CATALOGC), {"-nologo", "p.mtf"}, made.second, {0.3, 0.5, 0.65, 0.8, 0.9, 1.0},
        [&](const TempFolder& folder) {
            folder.write("p.mtf", new_project);
            folder.write("p.msg", old_pair.first);
            folder.write("msg_code.e", old_pair.second);
        },
        [&](const TempFolder& folder) {
            EXPECT_EQ(folder.entries(), (Names{"msg_code.e", "p.msg", "p.mtf"}));
            const Pair after = pair_in(folder);
            EXPECT_TRUE(after == old_pair || after == new_pair)
                << "message file " << (after.first == old_pair.first ? "old" : after.first == new_pair.first ? "new" : "broken")
                << ", class " << (after.second == old_pair.second ? "old" : after.second == new_pair.second ? "new" : "broken");
        });
}
