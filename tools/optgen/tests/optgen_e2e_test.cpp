/*
 * Runs the built optgen as a separate process and checks what its user sees: the exit code, the
 * console output and the files left in the folder. Each test fills a temporary folder with
 * descriptions; run_optgen starts the program there through the shell and returns an Outcome. The
 * class goes to opt_ser.e, and messages also go to optgen.out when loading or writing fails or -fo
 * is given. Listing the folder afterwards shows that nothing else was written.
 */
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

// Seven entries, the number that the message about the read file must give.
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
// On the console a line feed goes before each error; the first error in optgen.out has none.
const std::string no_files = "\nError OGU02: No option description file was given.\n";

std::string golden_sqlbatch() {
    std::ifstream in(qn::testing::source_path(GOLDEN_DIR) + "/sqlbatch.e", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Outcome {
    // -1 if the shell that runs the program did not exit normally.
    int exit_code;
    std::string output;
};

// Runs the staged optgen in `folder`; its standard output is kept apart from the folder.
Outcome run_optgen(const TempFolder& folder, const std::string& arguments) {
    std::string out = folder.path("");
    // The path of the folder itself ends in a slash. Replacing it puts the output beside the
    // folder, /tmp/x/ becoming /tmp/x.stdout, so that entries() does not list it.
    out.replace(out.size() - 1, 1, ".stdout");
    // The arguments go to the shell as they are, so each case quotes its own patterns and paths.
    // 2>&1 comes after the redirection so that error output lands in the same file.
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
    // A response file with one argument per line, used by the @r case.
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
    // The quoted '*.opt' reaches the program unexpanded, so the program itself has to find the
    // file. That case also gives the switch with a slash and in capitals.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Without this, a class left by the previous case could pass for the one expected now.
        std::filesystem::remove(folder.path("opt_ser.e"));
        const Outcome run = run_optgen(folder, c.arguments);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(folder.read("opt_ser.e"), golden_sqlbatch());
        // optgen.out is absent: without an error and without -fo it is not created.
        EXPECT_EQ(folder.entries(), (Names{"opt_ser.e", "r", "sqlbatch.opt"}));
    }
}

TEST(Optgen, ListsDescriptionErrorsInItsOutputFileAndWritesNoClass) {
    TempFolder folder;
    folder.write("bad.opt", "arguments\narg : simple_switch \"x\"\n");
    const Outcome run = run_optgen(folder, "-nologo bad.opt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "\nError OG8: 'arg' at line 2 is a reserved name.\n"
                          "File 'bad.opt' read; 0 switch definitions in all.\n");
    // The count of definitions goes to the console only; without -fo the output file gets just the
    // error.
    EXPECT_EQ(folder.read("optgen.out"), "Error OG8: 'arg' at line 2 is a reserved name.\n");
    EXPECT_EQ(folder.entries(), (Names{"bad.opt", "optgen.out"}));
}

// What the class could not hold or declare is an error that names the line; no class is written.
TEST(Optgen, WritesNoClassThatCouldNotCompile) {
    const struct {
        const char* label;
        std::string entry;
        std::string error;
        int definitions;  // an entry whose values failed is kept with the values before them
    } cases[] = {
        {"an integer beyond 32 bits", "n : list_switch [integer] \"N\" {1, 4294967296}",
         "Error OG9: Column 45, line 3: allowed value 4294967296 is not accepted.", 2},
        {"a real beyond a double", "r : once_switch [real] \"R\" = (1e999)",
         "Error OG10: Column 36, line 3: initial value 1e999 is not accepted.", 2},
        {"an Eiffel keyword", "end : simple_switch \"e\"", "Error OG8: 'end' at line 3 is a reserved name.", 1},
        {"a feature of the class", "make : simple_switch \"m\"", "Error OG8: 'make' at line 3 is a reserved name.", 1},
    };
    // The column is where the scanner stands after the refused item. In the first case 4294967296
    // fills columns 35 to 44, so the message says 45, the place of the "}".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.write("d.opt", "arguments\na : simple_switch \"a\"\n" + c.entry + "\n");
        const Outcome run = run_optgen(folder, "-nologo d.opt");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.output, "\n" + c.error + "\nFile 'd.opt' read; " + std::to_string(c.definitions) +
                                  " switch definitions in all.\n");
        EXPECT_EQ(folder.entries(), (Names{"d.opt", "optgen.out"}));
    }
}

// A quote inside a string or character value is part of the value; the class writes it as an
// Eiffel escape, so that the manifest text ends where the value does.
TEST(Optgen, WritesQuotesInsideValuesAsEiffelEscapes) {
    TempFolder folder;
    folder.write("d.opt", "arguments\n"
                          "s : once_switch [string] \"S\" {\"x\"y\", \"a%\"b\", \"50%\"} = (\"x\"y\")\n"
                          "c : list_switch [character] \"C\" {''', '%', 'a'} = (''')\n");
    const Outcome run = run_optgen(folder, "-nologo d.opt");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string generated = folder.read("opt_ser.e");
    // x"y becomes x%"y and 50% becomes 50%%, but the quote in a%"b already has its percent sign
    // and stays as it is. Among the characters, ''' becomes '%'' and '%' becomes '%%'. The class
    // ends its lines with carriage return and line feed.
    for (const std::string line : {"      s := \"x%\"y\"\r\n", "      c := <<'%''>>\r\n",
                                   "         s := cmd_line.once_value (arr, <<\"x%\"y\", \"a%\"b\", \"50%%\">>, \"S\")\r\n",
                                   "         c := cmd_line.char_value (arr, <<'%'', '%%', 'a'>>)\r\n"})
        EXPECT_NE(generated.find(line), std::string::npos) << line << "\nin\n" << generated;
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
    // The cases can share one folder because none of them may write a file, not even optgen.out.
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
    // b.opt repeats the variable name of a.opt, though not its switch name. The total stays at 1,
    // and c.opt is not read.
    const Outcome twice = run_optgen(folder, "-nologo a.opt b.opt c.opt");
    EXPECT_EQ(twice.exit_code, 1);
    EXPECT_EQ(twice.output, "File 'a.opt' read; 1 switch definitions in all.\n"
                            "\nError OG5: Variable name 'sep' is used twice.\n"
                            "File 'b.opt' read; 1 switch definitions in all.\n");
    EXPECT_EQ(folder.read("optgen.out"), "Error OG5: Variable name 'sep' is used twice.\n");
    // Removed so that the file checked after the second run can only come from that run.
    std::filesystem::remove(folder.path("optgen.out"));

    // A file that cannot be opened gives no count line. The builder would accept further loads
    // after such a failure; it is the program that stops before c.opt.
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
    // The version line appears on the console only and is not copied.
    EXPECT_EQ(folder.read("optgen.out"), "File 'c.opt' read; 1 switch definitions in all.\n" + written);
}

TEST(Optgen, KeepsNoHalfWrittenClassWhenTheClassCannotBeWritten) {
    TempFolder folder;
    folder.write("c.opt", "arguments\nc : simple_switch \"c\"\n");
    // A directory that has the name of the class file makes the write fail whatever rights the
    // user has.
    std::filesystem::create_directory(folder.path("opt_ser.e"));
    const Outcome run = run_optgen(folder, "-nologo c.opt");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.output, "File 'c.opt' read; 1 switch definitions in all.\n"
                          "\nError OG1: Cannot create file 'opt_ser.e': Is a directory.\n");
    EXPECT_EQ(folder.entries(), (Names{"c.opt", "opt_ser.e", "optgen.out"}));
    // No partial file may end up inside the directory either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("opt_ser.e")));
}

// A byte-order mark before the first line is no part of it: the description reads as without it,
// and the lines keep their numbers.
TEST(Optgen, SkipsAByteOrderMarkAtTheStart) {
    // The mark as its three bytes in UTF-8.
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* label;
        std::string description;
        int exit_code;
        std::string message;
    } cases[] = {
        {"a description", "arguments\nfo : simple_switch \"fo\"\n", 0, written},
        {"options first", "options expand_wildcards\narguments\nfo : simple_switch \"fo\"\n", 0, written},
        {"an error on the second line", "arguments\nend : simple_switch \"e\"\n", 1,
         "Error OG8: 'end' at line 2 is a reserved name.\n"},
        {"an error on the first line", "argumentz x\n", 1, "Error OG2: 'options' expected at column 10, line 1.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Two folders let both runs use the name d.opt, so their messages can be compared as they
        // are.
        TempFolder plain;
        plain.write("d.opt", c.description);
        TempFolder marked;
        marked.write("d.opt", mark + c.description);

        const Outcome without = run_optgen(plain, "-nologo d.opt");
        const Outcome with = run_optgen(marked, "-nologo d.opt");

        EXPECT_EQ(with.exit_code, c.exit_code);
        // Columns must agree too: argumentz takes nine columns, and the error stays at column 10
        // because the bytes of the mark are not counted.
        EXPECT_EQ(with.output, without.output);
        // Searched for and not compared, because the output holds other messages such as the count
        // line.
        EXPECT_NE(with.output.find(c.message), std::string::npos) << with.output;
        EXPECT_EQ(marked.entries(), plain.entries());
        // After an error there is no class to compare.
        if (c.exit_code == 0) {
            EXPECT_EQ(marked.read("opt_ser.e"), plain.read("opt_ser.e"));
        }
    }
}

}  // namespace
