#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const std::string sqlbatch_description =
    "arguments\n"
    "dsn_key : once_switch [string] \"DSN\"\n"
    "uid_key : once_switch [string] \"UID\"\n"
    "pwd_key : once_switch [string] \"PWD\"\n"
    "script_key : list_switch [file] \"Script\" <expand_wildcards, name_with_directory>\n"
    "separator_key : once_switch [character] \"Sep\" = (';')\n"
    "echo_key : simple_switch \"Echo\"\n"
    "help_key : simple_switch \"Help\"\n";

const std::string written = "Class OPTIONS_SERVER was written to file 'opt_ser.e'.\n";
const std::string no_files = "\nError OGU02: No option description file was given.\n";

std::string golden_sqlbatch() {
    std::ifstream in(qn::testing::source_path(GOLDEN_DIR) + "/sqlbatch.e", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Outcome {
    int exit_code;
    std::string output;
};

// Runs the staged optgen in `folder`; its standard output is kept apart from the folder.
Outcome run_optgen(const TempFolder& folder, const std::string& arguments) {
    std::string out = folder.path("");
    out.replace(out.size() - 1, 1, ".stdout");
    const std::string command = "cd '" + folder.path("") + "' && '" + qn::testing::build_path(OPTGEN) + "' " + arguments + " >'" + out + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(Optgen, WritesTheClassOfADescriptionGivenAnyWay) {
    TempFolder folder;
    folder.write("sqlbatch.opt", sqlbatch_description);
    folder.write("r", "-nologo\nsqlbatch.opt\n");
    const std::string read = "File 'sqlbatch.opt' read; 7 switch definitions in all.\n";
    const struct {
        std::string arguments;
        std::string output;
    } cases[] = {
        {"-nologo sqlbatch.opt", read + written},
        {"-nologo '" + folder.path("sqlbatch.opt") + "'",
         "File '" + folder.path("sqlbatch.opt") + "' read; 7 switch definitions in all.\n" + written},
        {"@r", read + written},
        {"/NOLOGO '*.opt'", read + written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::filesystem::remove(folder.path("opt_ser.e"));
        const Outcome run = run_optgen(folder, c.arguments);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(folder.read("opt_ser.e"), golden_sqlbatch());
        EXPECT_EQ(folder.entries(), (Names{"opt_ser.e", "r", "sqlbatch.opt"}));
    }
}

TEST(Optgen, ListsDescriptionErrorsInItsOutputFileAndWritesNoClass) {
    TempFolder folder;
    folder.write("bad.opt", "arguments\narg : simple_switch \"x\"\n");
    const Outcome run = run_optgen(folder, "-nologo bad.opt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "\nError OG8: 'arg' is a reserved name.\n"
                          "File 'bad.opt' read; 0 switch definitions in all.\n");
    EXPECT_EQ(folder.read("optgen.out"), "Error OG8: 'arg' is a reserved name.\n");
    EXPECT_EQ(folder.entries(), (Names{"bad.opt", "optgen.out"}));
}

TEST(Optgen, StopsAtCommandLineErrorsWithoutWritingAnything) {
    TempFolder folder;
    folder.write("x.opt", "arguments\n");
    std::filesystem::create_directory(folder.path("dir.opt"));
    const struct {
        std::string arguments;
        int exit_code;
        std::string output;
    } cases[] = {
        {"", 1, "optgen version 1.3\n" + no_files},
        {"-x x.opt", 1, "optgen version 1.3\n\nError OGU01: Unknown option: \"x\"\n"},
        // An unknown switch leaves -nologo unread too.
        {"-nologo -fo:1", 1, "optgen version 1.3\n\nError OGU01: Unknown option: \"fo\"\n"},
        {"-nologo missing.opt", 1, no_files},
        {"-nologo '*.none'", 1, no_files},
        {"-nologo @missing", 1, no_files},
        {"-nologo @", 1, no_files},
        {"-help", 0, "optgen version 1.3\nUsage: optgen [-fo] [-help] [-nologo] description-file ...\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = run_optgen(folder, c.arguments);
        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(folder.entries(), (Names{"dir.opt", "x.opt"}));
    }
}

TEST(Optgen, StopsLoadingAtTheFirstFileWithAnError) {
    TempFolder folder;
    folder.write("a.opt", "arguments\nsep : simple_switch \"a\"\n");
    folder.write("b.opt", "arguments\nsep : simple_switch \"b\"\n");
    folder.write("c.opt", "arguments\nc : simple_switch \"c\"\n");
    std::filesystem::create_directory(folder.path("dir.opt"));
    const Outcome twice = run_optgen(folder, "-nologo a.opt b.opt c.opt");
    EXPECT_EQ(twice.exit_code, 1);
    EXPECT_EQ(twice.output, "File 'a.opt' read; 1 switch definitions in all.\n"
                            "\nError OG5: Variable name 'sep' is used twice.\n"
                            "File 'b.opt' read; 1 switch definitions in all.\n");
    EXPECT_EQ(folder.read("optgen.out"), "Error OG5: Variable name 'sep' is used twice.\n");
    std::filesystem::remove(folder.path("optgen.out"));

    const Outcome unreadable = run_optgen(folder, "-nologo dir.opt c.opt");
    EXPECT_EQ(unreadable.exit_code, 1);
    EXPECT_EQ(unreadable.output, "\nError OG1: Cannot open file 'dir.opt': Is a directory.\n");
    EXPECT_EQ(folder.read("optgen.out"), "Error OG1: Cannot open file 'dir.opt': Is a directory.\n");
    EXPECT_EQ(folder.entries(), (Names{"a.opt", "b.opt", "c.opt", "dir.opt", "optgen.out"}));
}

TEST(Optgen, CopiesItsMessagesToTheOutputFileWithFo) {
    TempFolder folder;
    folder.write("c.opt", "arguments\nc : simple_switch \"c\"\n");
    const Outcome run = run_optgen(folder, "-fo c.opt");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "optgen version 1.3\nFile 'c.opt' read; 1 switch definitions in all.\n" + written);
    EXPECT_EQ(folder.read("optgen.out"), "File 'c.opt' read; 1 switch definitions in all.\n" + written);
}

TEST(Optgen, KeepsNoHalfWrittenClassWhenTheClassCannotBeWritten) {
    TempFolder folder;
    folder.write("c.opt", "arguments\nc : simple_switch \"c\"\n");
    std::filesystem::create_directory(folder.path("opt_ser.e"));
    const Outcome run = run_optgen(folder, "-nologo c.opt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "File 'c.opt' read; 1 switch definitions in all.\n"
                          "\nError OG1: Cannot create file 'opt_ser.e': Is a directory.\n");
    EXPECT_EQ(folder.entries(), (Names{"c.opt", "opt_ser.e", "optgen.out"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("opt_ser.e")));
}

}  // namespace
