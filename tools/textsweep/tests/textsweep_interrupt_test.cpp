#include "testing/interrupted_runs.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

constexpr int folders = 20;
constexpr int files_per_folder = 50;

std::string file_name(int folder, int file) {
    return "d" + std::to_string(folder) + "/f" + std::to_string(file) + ".txt";
}

// Each file different, so one put in another's place shows.
std::string old_text(const std::string& name) {
    std::string text;
    for (int line = 0; line < 150; ++line) text += name + " line " + std::to_string(line) + ": a needle, then more\n";
    return text;
}

std::string new_text(const std::string& name) {
    std::string text = old_text(name);
    for (auto at = text.find("needle"); at != std::string::npos; at = text.find("needle", at)) text.replace(at, 6, "thread");
    return text;
}

void write_tree(const TempFolder& folder) {
    for (int d = 0; d < folders; ++d) {
        std::filesystem::create_directory(folder.path("d" + std::to_string(d)));
        for (int f = 0; f < files_per_folder; ++f) folder.write(file_name(d, f), old_text(file_name(d, f)));
    }
}

// Every file below the folder, hidden ones too, by its relative name.
std::map<std::string, std::string> tree_of(const TempFolder& folder) {
    std::map<std::string, std::string> tree;
    const std::filesystem::path root = folder.path("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        tree[entry.path().lexically_relative(root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return tree;
}

const std::vector<std::string> replace_needles = {"-rf", "-no", "-s:needle", "-r:thread", "*.txt"};

}  // namespace

// SIGINT and SIGTERM at many points of a replacement across a thousand files: after each, every
// file holds its old text or its new one, whole; no temporary file is left; and the program ended
// by the signal, unless it was done before the signal came.
TEST(TextsweepInterrupted, LeavesEachFileOldOrNewAndNothingElse) {
    TempFolder done;
    write_tree(done);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = run_program(qn::testing::build_path(TEXTSWEEP), replace_needles, done.path(""));
    const auto run_time = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(run.exit_code, 0) << run.output << run.errors;
    ASSERT_EQ(tree_of(done).size(), std::size_t{folders * files_per_folder});

    run_interrupted(qn::testing::build_path(TEXTSWEEP), replace_needles, run_time, {0.2, 0.45, 0.7, 0.95},
                    write_tree, [](const TempFolder& folder) {
                        int old_files = 0;
                        int new_files = 0;
                        for (const auto& [name, text] : tree_of(folder)) {
                            if (text == old_text(name)) {
                                ++old_files;
                            } else if (text == new_text(name)) {
                                ++new_files;
                            } else {
                                ADD_FAILURE() << name << " is neither the old file nor the new one";
                            }
                        }
                        EXPECT_EQ(old_files + new_files, folders * files_per_folder);
                    });
}
