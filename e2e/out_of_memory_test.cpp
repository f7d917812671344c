#include "tarn_testing/odbc_sandbox.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Address space a console tool starts in easily, and that the inputs below exceed many times.
constexpr const char* address_space_kb = "40000";

// Short lines, so that what runs out is the room for the many lines read.
std::string many_lines(const std::string& first, const std::string& pattern) {
    std::string text = first;
    for (int n = 0; n < 600'000; ++n) text += pattern + std::to_string(n) + "\n";
    return text;
}

// Runs a staged program in the folder under the address-space limit, as a shell with
// `ulimit -v` starts it.
ProgramRun run_with_little_memory(const std::string& program, const Names& arguments, const std::string& folder) {
    std::string command = std::string("ulimit -v ") + address_space_kb + " && exec \"$0\"";
    for (std::size_t i = 1; i <= arguments.size(); ++i) command += " \"$" + std::to_string(i) + "\"";
    Names words{"-c", command, qn::testing::build_path(STAGED_DIR) + "/" + program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_program("/bin/sh", words, folder);
}

}  // namespace

// Out of memory, a tool says which file it could not read and why, keeps the files it had
// written before as they were, and ends with status 1 instead of an abort.
TEST(OutOfMemory, ConsoleToolsNameTheFileTheyCouldNotReadAndKeepTheirFiles) {
    if (SANITIZED_BUILD) GTEST_SKIP() << "AddressSanitizer reserves more address space than ulimit -v lets a program have";
    const struct {
        const char* label;
        std::string program;
        Names arguments;
        std::string input;
        std::string contents;  // empty: a file of that many NUL bytes without a line end
        std::string message;
        Names kept;
    } cases[] = {
        {"catalogc, a project of more messages than fit", "catalogc", {"-nologo", "p.mtf", "many.mtf"}, "many.mtf",
         many_lines("", "{X}<m>@error: \"text\" "), "Error MT1: Cannot read file 'many.mtf': Cannot allocate memory.\n",
         {"msg_code.e", "p.msg"}},
        {"catalogc, a line longer than fits", "catalogc", {"-nologo", "long.mtf"}, "long.mtf", "",
         "Error MT1: Cannot read file 'long.mtf': Cannot allocate memory.\n", {"msg_code.e", "p.msg"}},
        {"optgen, a description of more switches than fit", "optgen", {"-nologo", "many.opt"}, "many.opt",
         many_lines("arguments\n", "s : simple_switch \"S\" "), "Error OG1: Cannot read file 'many.opt': Cannot allocate memory.\n",
         {"opt_ser.e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.write("p.mtf", "{X1}<a>@error: \"A\"\n");
        for (const std::string& kept : c.kept) folder.write(kept, "previous " + kept + "\n");
        if (c.contents.empty()) {
            folder.write(c.input, "");
            std::filesystem::resize_file(folder.path(c.input), 1ull << 30);
        } else {
            folder.write(c.input, c.contents);
        }
        const Names before = folder.entries();

        const ProgramRun run = run_with_little_memory(c.program, c.arguments, folder.path(""));

        EXPECT_EQ(run.exit_code, 1) << run.errors;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.errors, "");
        for (const std::string& kept : c.kept) EXPECT_EQ(folder.read(kept), "previous " + kept + "\n");
        Names after = folder.entries();
        std::erase(after, c.program + ".out");
        EXPECT_EQ(after, before);
    }
}

// A script that does not fit in memory is not run in part: sqlbatch names it with the reason,
// runs the next script and ends with status 1. The second script's text is read whole, and only
// the room for its long line runs out.
TEST(OutOfMemory, SqlbatchRunsNoneOfAScriptItCouldNotReadWhole) {
    if (SANITIZED_BUILD) GTEST_SKIP() << "AddressSanitizer reserves more address space than ulimit -v lets a program have";
    const struct {
        const char* label;
        std::uintmax_t size;  // the first statement, then NUL bytes up to this size
    } cases[] = {{"a script larger than fits", 1ull << 30}, {"a line longer than fits", 1ull << 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OdbcSandbox sandbox;
        sandbox.folder.write("s.sql", "create table t (a int);\n");
        std::filesystem::resize_file(sandbox.folder.path("s.sql"), c.size);
        sandbox.folder.write("z.sql", "create table z (a int);\n");

        const ProgramRun run = run_with_little_memory("sqlbatch", {"-DSN:t", "-Script:s.sql,z.sql"}, sandbox.folder.path(""));

        EXPECT_EQ(run.errors, "sqlbatch: cannot read s.sql: Cannot allocate memory\n");
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.exit_code, 1);
        const ProgramRun tables =
            run_program("/usr/bin/sqlite3", {sandbox.folder.path("t.db"), "select name from sqlite_master"}, "/");
        EXPECT_EQ(tables.output, "z\n");
    }
}
