#include "testing/interrupted_runs.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Enough files that most signals fall among the renames rather than in the start-up.
constexpr int folders = 10;
constexpr int files_per_folder = 40;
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

// The files below the folder that hold their old text and those that hold their new one; any
// other file but the run's report, a temporary one or one holding neither, is a failure.
struct TreeTexts {
    std::set<std::string> old_files;
    std::set<std::string> new_files;
};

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
            texts.old_files.insert(name);
        } else if (text == new_text(name)) {
            texts.new_files.insert(name);
        } else if (name != "textsweep.out") {
            ADD_FAILURE() << name << " holds neither its old text nor its new one";
        }
    }
    return texts;
}

// A run ended by a signal before it began leaves no report.
std::string report_in(const TempFolder& folder) {
    return std::filesystem::exists(folder.path("textsweep.out")) ? folder.read("textsweep.out") : "";
}

// The files a report names as replaced: a numbered file followed by its count of replacements.
std::set<std::string> named_as_replaced(const std::string& report) {
    std::set<std::string> named;
    std::istringstream lines(report);
    std::string numbered;
    for (std::string line; std::getline(lines, line); numbered = line) {
        const std::size_t colon = numbered.find(": ");
        if (line.ends_with(" replacement(s) made.") && colon != std::string::npos) named.insert(numbered.substr(colon + 2));
    }
    return named;
}

// The time a whole run of the replacement takes, once the folder it leaves has passed `check`.
std::chrono::steady_clock::duration whole_run_time(const std::vector<std::string>& arguments,
                                                   const std::function<void(const TempFolder&)>& check) {
    TempFolder done;
    write_tree(done);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = run_program(qn::testing::build_path(TEXTSWEEP), arguments, done.path(""));
    const auto run_time = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.exit_code, 0) << run.output << run.errors;
    check(done);
    return run_time;
}

const std::vector<std::string> replace_needles = {"-rf", "-no", "-s:needle", "-r:thread", "*.txt"};

}  // namespace

// SIGINT and SIGTERM at many points of a replacement across a few hundred files: after each,
// every file holds its old text or its new one, whole; no temporary file is left; and the program
// ended by the signal, unless it was done before the signal came.
TEST(TextsweepInterrupted, LeavesEachFileOldOrNewAndNothingElse) {
    const auto run_time = whole_run_time(replace_needles, [](const TempFolder& done) {
        EXPECT_EQ(texts_in(done).new_files.size(), static_cast<std::size_t>(files));
    });

    // The start-up takes about a third of a run; the points fall among the renames.
    run_interrupted(qn::testing::build_path(TEXTSWEEP), replace_needles, run_time, {0.35, 0.5, 0.65, 0.8},
                    write_tree, [](const TempFolder& folder) {
                        const TreeTexts texts = texts_in(folder);
                        EXPECT_EQ(texts.old_files.size() + texts.new_files.size(), static_cast<std::size_t>(files));
                    });
}

// The report an interrupted run writes, here to its output file as well as the screen, names
// every file it replaced and no other.
TEST(TextsweepInterrupted, ReportsEachFileItReplacedAndNoOther) {
    const std::vector<std::string> reported = {"-rf", "-fo", "-s:needle", "-r:thread", "*.txt"};
    const auto run_time = whole_run_time(reported, [](const TempFolder& done) {
        EXPECT_EQ(named_as_replaced(report_in(done)).size(), static_cast<std::size_t>(files));
    });

    std::size_t most_named = 0;
    run_interrupted(qn::testing::build_path(TEXTSWEEP), reported, run_time, {0.35, 0.5, 0.65, 0.8}, write_tree,
                    [&](const TempFolder& folder) {
                        const std::set<std::string> named = named_as_replaced(report_in(folder));
                        EXPECT_EQ(named, texts_in(folder).new_files);
                        if (named.size() < static_cast<std::size_t>(files)) most_named = std::max(most_named, named.size());
                    });
    EXPECT_GT(most_named, 0u) << "no interrupted run had replaced a file";
}
