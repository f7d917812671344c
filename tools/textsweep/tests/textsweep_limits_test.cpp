#include "coded_messages.h"
#include "textsweep_runs.h"

#include "testing/deep_folders.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Messages as the shipped message file words them, with the line breaks of their wrapping taken
// out: the break goes before a blank, which then begins the next line.
std::string unwrapped(std::string text) {
    for (std::size_t at = 0; (at = text.find("\n ", at)) != std::string::npos;) text.erase(at, 1);
    return text;
}

// The names of the folder's entries that begin with a dot: temporary files left behind.
Names hidden_entries(const std::filesystem::path& folder) {
    Names hidden;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".")) hidden.push_back(entry.path().string());
    }
    return hidden;
}

// A line far longer than the memory the shell leaves the program, between two that fit. On one
// processor, the files are worked on in turn, so the others never meet the lack of memory.
TEST(TextsweepLimits, TellsTheFileThatNeedsMoreMemoryThanItHasAndWorksOnTheOthers) {
#if defined(QN_PROGRAM_NEEDS_ADDRESS_SPACE)
    GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than the limit leaves";
#endif
    const std::string big = std::string(20 << 20, 'x') + "\n";
    const std::string no_memory = "Cannot allocate memory";
    const struct {
        Names arguments;
        std::string output;
        const char* a_txt;
    } cases[] = {
        {{"-s:x", "-r:y", "a.txt", "big.txt", "c.txt"},
         "inf02 x y\ninf04 1 a.txt\ninf05 1 \n" + echoed("TOOL5", "big.txt", no_memory) + "inf04 2 c.txt\ninf05 1 \n",
         "y a\n"},
        {{"-s:x", "a.txt", "big.txt", "c.txt"},
         "inf03 x \ninf06 1 a.txt\ninf07 1 1\n" + echoed("TOOL5", "big.txt", no_memory) + "inf06 2 c.txt\ninf07 1 1\n",
         "x a\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        TempFolder folder;
        write_message_file(folder);
        folder.write("a.txt", "x a\n");
        folder.write("big.txt", big);
        folder.write("c.txt", "x c\n");

        const ProgramRun run =
            run_textsweep_after("ulimit -v 40960", folder, c.arguments, {"/usr/bin/taskset", "-c", one_processor()});

        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(folder.read("a.txt"), c.a_txt);
        EXPECT_TRUE(folder.read("big.txt") == big);
        EXPECT_EQ(folder.entries(), (Names{"a.txt", "big.txt", "c.txt", "textsweep.qnm"}));
    }
}

// With no descriptor to spare, every file fails, each with its message and the system's reason,
// and none is changed.
TEST(TextsweepLimits, GivesTheReasonForEachFileItCannotOpenForWantOfDescriptors) {
#if defined(QN_PROGRAM_NEEDS_DESCRIPTORS)
    GTEST_SKIP() << "the sanitizer's runtime needs descriptors beyond the limit";
#endif
    TempFolder folder;
    std::filesystem::create_directory(folder.path("sub"));
    Names files;
    for (int i = 0; i < 8; ++i) {
        for (const char* place : {"", "sub/"}) {
            files.push_back(place + std::string("f") + std::to_string(i) + ".txt");
            folder.write(files.back(), "x\n");
        }
    }

    const ProgramRun run = run_textsweep_after("ulimit -n 4", folder, {"-rf", "-s:x", "-r:y", "*.txt"});

    EXPECT_EQ(run.exit_code, 1);
    const std::string output = unwrapped(run.output);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const bool refused = output.find("Error TOOL4: Cannot open file '" + file + "': Too many open files.") !=
                             std::string::npos;
        const bool not_written = output.find("Error TOOL3: Cannot write back or close file '" + file +
                                             "' (cannot create it: Too many open files).") != std::string::npos;
        EXPECT_TRUE(refused != not_written) << output;
        EXPECT_EQ(folder.read(file), "x\n");
    }
    EXPECT_EQ(hidden_entries(folder.path("")), Names{});
}

// The output file takes what the size limit lets it hold; the failure is told once, with its
// reason: with the report on the screen, or on standard error when -no keeps it off the screen.
TEST(TextsweepLimits, TellsOnceThatItsOutputFileCannotBeWrittenAndKeepsToNo) {
    std::string lines;
    for (int i = 0; i < 3000; ++i) lines += "x\n";
    const std::string failure =
        "Error TOOL3: Cannot write back or close file 'textsweep.out' (cannot write it: File too large).";
    // The screen takes messages wrapped before the last blank within 75 characters.
    const std::string wrapped =
        "Error TOOL3: Cannot write back or close file 'textsweep.out' (cannot write\n it: File too large).";
    TempFolder whole;
    whole.write("f.txt", lines);
    const std::string report = run_textsweep(whole, {"-s:x", "f.txt"}).output;
    const struct {
        Names arguments;
        std::string output;
        std::string errors;
    } cases[] = {
        {{"-fo", "-no", "-s:x", "f.txt"}, "", failure + "\n"},
        {{"-fo", "-s:x", "f.txt"}, report + "\n" + wrapped + "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        TempFolder folder;
        folder.write("f.txt", lines);

        const ProgramRun run = run_textsweep_after("ulimit -f 16", folder, c.arguments);

        EXPECT_EQ(run.exit_code, 1);
        EXPECT_TRUE(run.output == c.output) << run.output.substr(0, 200);
        EXPECT_EQ(run.errors, c.errors);
        const std::string kept = folder.read("textsweep.out");
        EXPECT_LT(kept.size(), report.size());
        EXPECT_TRUE(report.starts_with(kept));
    }
}

// Files whose paths pass PATH_MAX are listed, searched, replaced and deleted like any other,
// under their whole path.
TEST(TextsweepLimits, ReachesFilesBelowPathMax) {
    TempFolder folder;
    write_message_file(folder);
    const std::string deep = make_deep_folders(folder.path(""), 24, 200);
    ASSERT_GT(deep.size(), 4096u);
    const std::string low = deep + "/low.txt";
    const struct {
        Names arguments;
        std::string output;
        std::string low_txt;
    } cases[] = {
        {{"-rf", "-l", "*.txt"}, "inf06 1 top.txt\ninf06 2 " + low + "\n", "x\n"},
        {{"-rf", "-s:x", "*.txt"}, "inf03 x \ninf06 1 top.txt\ninf07 1 1\ninf06 2 " + low + "\ninf07 1 1\n", "x\n"},
        {{"-rf", "-s:x", "-r:y", "*.txt"},
         "inf02 x y\ninf04 1 top.txt\ninf05 1 \ninf04 2 " + low + "\ninf05 1 \n", "y\n"},
        {{"-rf", "-d", "low.txt"}, "inf01  \ninf08 " + low + " \ninf10  \n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        folder.write("top.txt", "x\n");
        write_deep_file(folder.path(""), deep, "low.txt", "x\n");

        const ProgramRun run = run_textsweep(folder, c.arguments);

        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.output, c.output);
        if (c.low_txt.empty()) {
            EXPECT_THROW(read_deep_file(folder.path(""), deep, "low.txt"), std::system_error);
        } else {
            EXPECT_EQ(read_deep_file(folder.path(""), deep, "low.txt"), c.low_txt);
        }
    }
    EXPECT_EQ(hidden_entries(folder.path("")), Names{});
}

}  // namespace
