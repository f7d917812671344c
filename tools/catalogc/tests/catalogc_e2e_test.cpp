/*
 * Runs the built catalogc program in temporary folders and checks its exit code, the exact bytes
 * of its output and the files it leaves behind. A test puts project files into a TempFolder,
 * starts the program there through run_catalogc, and reads the results back from the same folder.
 * Comparing entries() with a full list of names also catches files that should not have been made.
 * The progress display is part of the expected output, carriage returns included.
 */
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const std::string banner = "catalogc, the message project compiler, version 1.0\n";
// What wipes the progress line: back to the first column, 77 spaces over the old text, and back
// again, so that the next message starts at the left edge.
const std::string blanks = "\r" + std::string(77, ' ') + "\r";

// Reads in binary, so line ends are compared as they are. A file that cannot be opened gives an
// empty string.
std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ProgramRun run_catalogc(const TempFolder& folder, const Names& arguments) {
    return run_program(qn::testing::build_path(CATALOGC), arguments, folder.path(""));
}

TEST(Catalogc, MakesTheClassAndTheTextsOfAProject) {
    TempFolder folder;
    folder.write("p.mtf", "{X3}<b>@error: \"B %1\"\n"
                          "{X1}<a>@information: \"A%N\"\n"
                          "{X2}<c>@warning: \"C 100%% done\"\n");

    const ProgramRun run = run_catalogc(folder, {"-nologo", "p.mtf"});

    EXPECT_EQ(run.exit_code, 0);
    // Each of the three messages moves the progress by a third, rounded down: 33, 66, then 100.
    EXPECT_EQ(run.output, "\r33% processed\r66% processed\r100% processed" + blanks +
                              "3 messages loaded from project file 'p.mtf'.\n"
                              "3 message texts were created in message file 'p.msg'.\n"
                              "Class 'MESSAGE_CODE' was created and saved to file 'msg_code.e'.\n");
    // The texts are in the order of the names a, b, c, which is neither the order of the project
    // (X3, X1, X2) nor that of the codes. The %% is copied as it stands, not reduced to one sign.
    EXPECT_EQ(folder.read("p.msg"), "{X1}\t\"A%N\"\n{X3}\t\"B %1\"\n{X2}\t\"C 100%% done\"\n");
    const std::string class_text = folder.read("msg_code.e");
    EXPECT_NE(class_text.find("\n   a: INTEGER is 1\n"), std::string::npos);
    // The lists of codes and of types in the class keep that same order, so one index fits both:
    // the second entries, X3 and error, belong to b.
    EXPECT_NE(class_text.find("\"X1\",\n            \"X3\",\n            \"X2\"\n"), std::string::npos);
    EXPECT_NE(class_text.find("information,\n            error,\n            warning\n"), std::string::npos);
    EXPECT_TRUE(class_text.ends_with("end\n"));
    EXPECT_EQ(folder.entries(), (Names{"msg_code.e", "p.msg", "p.mtf"}));
}

// The message files staged with the programs come from the same projects by the build's own
// generator; catalogc must agree with it byte for byte.
TEST(Catalogc, WritesTheMessageFilesThatTheBuildStages) {
    for (const std::string program : {"catalogc", "textsweep", "optgen"}) {
        SCOPED_TRACE(program);
        TempFolder folder;
        // The copy keeps its name, because the message file is named after the project.
        std::filesystem::copy_file(qn::testing::source_path(TOOLS_DIR) + "/" + program + "/" + program + ".mtf", folder.path(program + ".mtf"));

        const ProgramRun run = run_catalogc(folder, {"-nologo", program + ".mtf"});

        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(folder.read(program + ".msg"), read_file(qn::testing::build_path(STAGED_DIR) + "/" + program + ".qnm"));
    }
}

TEST(Catalogc, LoadsSeveralProjectsIntoOneAndNamesTheTextsAfterTheFirst) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path("src"));
    folder.write("src/a.mtf", "{A1}<a>@error: \"A\"\n");
    folder.write("b.mtf", "{B1}<b>@error: \"B\"\n");
    const ProgramRun run = run_catalogc(folder, {"-nologo", "src/*.mtf", "b.mtf"});

    EXPECT_EQ(run.exit_code, 0);
    // The second count is the running total of the shared builder: one message from src/a.mtf and
    // one from b.mtf make 2.
    EXPECT_EQ(run.output, "\r100% processed" + blanks + "1 messages loaded from project file 'src/a.mtf'.\n" +
                              "\r100% processed" + blanks + "2 messages loaded from project file 'b.mtf'.\n" +
                              "2 message texts were created in message file 'a.msg'.\n"
                              "Class 'MESSAGE_CODE' was created and saved to file 'msg_code.e'.\n");
    EXPECT_EQ(folder.read("a.msg"), "{A1}\t\"A\"\n{B1}\t\"B\"\n");
    // a.msg lies beside b.mtf and not in src, although its project came from there.
    EXPECT_EQ(folder.entries(), (Names{"a.msg", "b.mtf", "msg_code.e", "src"}));
}

TEST(Catalogc, WritesTheTextsFileOfAProjectElsewhereIntoTheCurrentFolder) {
    TempFolder project;
    project.write("app.mtf", "{A1}<a>@error: \"A\"\n");
    TempFolder folder;
    const ProgramRun run = run_catalogc(folder, {"-nologo", project.path("app.mtf")});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(folder.read("app.msg"), "{A1}\t\"A\"\n");
    EXPECT_EQ(folder.entries(), (Names{"app.msg", "msg_code.e"}));
    // The folder of the project gets no new file; both results went to the folder the program was
    // started in.
    EXPECT_EQ(project.entries(), Names{"app.mtf"});
}

TEST(Catalogc, CopiesEverythingAfterTheBannerToItsOutputFileWithFo) {
    TempFolder folder;
    folder.write("a.mtf", "{A1}<a>@error: \"A\"\n");
    const std::string work = "\r100% processed" + blanks + "1 messages loaded from project file 'a.mtf'.\n" +
                             "1 message texts were created in message file 'a.msg'.\n"
                             "Class 'MESSAGE_CODE' was created and saved to file 'msg_code.e'.\n";
    const ProgramRun run = run_catalogc(folder, {"-fo", "a.mtf"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, banner + work);
    // The file holds the same bytes as the screen after the banner, with the progress text and the
    // blanks that wipe it.
    EXPECT_EQ(folder.read("catalogc.out"), work);
}

TEST(Catalogc, ListsErrorsAndGeneratesNothing) {
    const std::string stopped = "Errors were found; no file was generated.\n";
    const std::string repeated = "Error MT7: Code 'X1' is used twice.\n";
    const std::string bad_line = "Error ARG5: The command line does not match the options of catalogc.\n";
    // In {X1} <c> error the code takes columns 1 to 4, the name 6 to 8, and the spaces are
    // skipped, so the missing sign is noticed at the e in column 10.
    const std::string missing_at = "Error MT2: '@' expected at line 1, position 10 of file 'c.mtf'.\n";
    const std::string loaded_a = "\r100% processed" + blanks + "1 messages loaded from project file 'a.mtf'.\n";
    // Having nothing to load is no error: no argument, or a pattern without a match, prints the
    // usage and exits with 0, whereas a plain name that does not exist gives MT1 and exit code 1.
    // The list file appears after any error here, but the sentence about it is printed only with
    // -fo.
    const struct {
        const char* label;
        Names arguments;
        int exit_code;
        std::string output;
        std::string list_file;
    } cases[] = {
        {"a code in two projects", {"-nologo", "a.mtf", "b.mtf"}, 1,
         loaded_a + "\r100% processed" + repeated + stopped, repeated},
        {"no project", {}, 0,
         banner + "No message project file was given.\nUsage: catalogc [-fo] [-nologo] project-file ...\n", ""},
        {"a pattern that matches nothing", {"-nologo", "*.none"}, 0,
         "No message project file was given.\nUsage: catalogc [-fo] [-nologo] project-file ...\n", ""},
        {"an unknown switch", {"-x"}, 1, banner + bad_line + stopped, bad_line},
        {"a missing project, listed in the output file", {"-nologo", "-fo", "none.mtf"}, 1,
         "Error MT1: Cannot open file 'none.mtf': No such file or directory.\n" + stopped + "The list was also written to file 'catalogc.out'.\n",
         "Error MT1: Cannot open file 'none.mtf': No such file or directory.\n"},
        {"a missing at sign", {"-nologo", "c.mtf"}, 1, "\r100% processed" + missing_at + stopped, missing_at},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        // All three projects are present in each case, so only the arguments make the difference.
        // a.mtf and b.mtf are each valid alone and clash over X1 when loaded together.
        folder.write("a.mtf", "{X1}<a>@error: \"A\"\n");
        folder.write("b.mtf", "{X1}<b>@error: \"B\"\n");
        folder.write("c.mtf", "{X1} <c> error: \"C\"\n");

        const ProgramRun run = run_catalogc(folder, c.arguments);

        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_EQ(run.output, c.output);
        Names expected{"a.mtf", "b.mtf", "c.mtf"};
        // An empty list_file stands for no output file at all, which the comparison of the
        // folder's entries then proves.
        if (!c.list_file.empty()) {
            EXPECT_EQ(folder.read("catalogc.out"), c.list_file);
            // Appending keeps the expected names sorted, as "c.mtf" comes before "catalogc.out":
            // the dot sorts ahead of the letter a.
            expected.push_back("catalogc.out");
        }
        EXPECT_EQ(folder.entries(), expected);
    }
}

// A byte-order mark before the first line is no part of it: the project reads as without it,
// and positions count from the character after it.
TEST(Catalogc, SkipsAByteOrderMarkAtTheStart) {
    // The mark is three bytes long; if they were counted, the error in the last case would be
    // placed at position 13 instead of 10.
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* label;
        std::string project;
        int exit_code;
        std::string error;
    } cases[] = {
        {"a project", "{X1}<a>@error: \"A\"\n{X2}<b>@error: \"B\"\n", 0, ""},
        {"a project with a type declared first", "<alert>(Alert)\n{X1}<a>@alert: \"A\"\n", 0, ""},
        {"an error on the first line", "{X1} <c> error: \"C\"\n", 1,
         "Error MT2: '@' expected at line 1, position 10 of file 'p.mtf'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder plain;
        // Both folders use the name p.mtf, because the name appears in the output and the two runs
        // are compared as whole texts.
        plain.write("p.mtf", c.project);
        TempFolder marked;
        marked.write("p.mtf", mark + c.project);

        const ProgramRun without = run_catalogc(plain, {"-nologo", "p.mtf"});
        const ProgramRun with = run_catalogc(marked, {"-nologo", "p.mtf"});

        EXPECT_EQ(with.exit_code, c.exit_code);
        EXPECT_EQ(with.output, without.output);
        EXPECT_NE(with.output.find(c.error), std::string::npos) << with.output;
        EXPECT_EQ(marked.entries(), plain.entries());
        // A failed run generates neither file, so there are contents to compare only after
        // success.
        if (c.exit_code == 0) {
            EXPECT_EQ(marked.read("p.msg"), plain.read("p.msg"));
            EXPECT_EQ(marked.read("msg_code.e"), plain.read("msg_code.e"));
        }
    }
}

}  // namespace
