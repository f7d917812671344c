#include "testing/interrupted_runs.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Enough files that most signals fall among the renames rather than in the start-up.
constexpr int folders = 10;
constexpr int files_per_folder = 30;
constexpr int files = folders * files_per_folder;

std::string file_name(int folder, int file) {
    return "d" + std::to_string(folder) + "/f" + std::to_string(file) + ".txt";
}

// Each file different, so one put in another's place shows.
std::string text_of(const std::string& name, const std::string& word) {
    std::string text;
    for (int line = 0; line < 150; ++line) text += name + " line " + std::to_string(line) + ": a " + word + ", then more\n";
    return text;
}

std::string old_text(const std::string& name) { return text_of(name, "needle"); }

std::string new_text(const std::string& name) { return text_of(name, "thread"); }

void write_tree(const TempFolder& folder) {
    for (int d = 0; d < folders; ++d) {
        std::filesystem::create_directory(folder.path("d" + std::to_string(d)));
        for (int f = 0; f < files_per_folder; ++f) folder.write(file_name(d, f), old_text(file_name(d, f)));
    }
}

struct TreeTexts {
    int old_files = 0;
    int new_files = 0;
};

// How many files below the folder hold their old text and how many their new one; any other
// file, a temporary one or one holding neither, is a failure.
TreeTexts texts_in(const TempFolder& folder) {
    TreeTexts texts;
    const std::filesystem::path root = folder.path("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().lexically_relative(root).string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        if (entry.path().filename().string().starts_with(".")) {
            ADD_FAILURE() << name << " is a temporary file left behind";
        } else if (text == old_text(name)) {
            ++texts.old_files;
        } else if (text == new_text(name)) {
            ++texts.new_files;
        } else {
            ADD_FAILURE() << name << " holds neither its old text nor its new one";
        }
    }
    return texts;
}

const std::vector<std::string> replace_needles = {"-rf", "-no", "-s:needle", "-r:thread", "*.txt"};

}  // namespace

// SIGINT and SIGTERM at many points of a replacement across a few hundred files: after each,
// every file holds its old text or its new one, whole; no temporary file is left; and the program
// ended by the signal, unless it was done before the signal came.
TEST(TextsweepInterrupted, LeavesEachFileOldOrNewAndNothingElse) {
    TempFolder done;
    write_tree(done);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = run_program(qn::testing::build_path(TEXTSWEEP), replace_needles, done.path(""));
    const auto run_time = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(run.exit_code, 0) << run.output << run.errors;
    ASSERT_EQ(texts_in(done).new_files, files);

    // The start-up takes about a third of a run; the points fall among the renames.
    run_interrupted(qn::testing::build_path(TEXTSWEEP), replace_needles, run_time, {0.35, 0.5, 0.65, 0.8},
                    write_tree, [](const TempFolder& folder) {
                        const TreeTexts texts = texts_in(folder);
                        EXPECT_EQ(texts.old_files + texts.new_files, files);
                    });
}
