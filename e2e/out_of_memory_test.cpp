#include "tarn_testing/odbc_sandbox.h"
#include "testing/program_run.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Address space a console tool starts in easily, and that the inputs below exceed many times.
constexpr const char* address_space_kb = "40000";
// The same for a windowed program, the window layer and the form runtime loaded.
constexpr const char* windowed_address_space_kb = "100000";

// Short lines, so that what runs out is the room for the many lines read.
std::string many_lines(const std::string& first, const std::string& pattern, int count = 600'000) {
    std::string text = first;
    for (int n = 0; n < count; ++n) text += pattern + std::to_string(n) + "\n";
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

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Every file in the folder by name, with its bytes; the GUIDs, new at each run, as "{GUID}".
std::map<std::string, std::string> files_in(const std::string& folder) {
    static const std::regex guid(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})");
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = std::regex_replace(bytes_of(entry.path()), guid, "{GUID}");
    return files;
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

// Out of memory in a routine its forms call, a windowed program says so in a box and ends with
// status 1 instead of going on after an "Unhandled exception" box; the files it had written
// are whole and no temporary file is left. The wizard's last template holds more lines than fit.
TEST(OutOfMemory, TypeforgeEndsWithABoxAndKeepsTheFilesItWrote) {
    if (SANITIZED_BUILD) GTEST_SKIP() << "AddressSanitizer reserves more address space than ulimit -v lets a program have";
    const std::string staged = qn::testing::build_path(STAGED_DIR);
    const TempFolder folder;
    std::filesystem::create_directories(folder.path("bin"));
    std::filesystem::create_directories(folder.path("registry"));
    std::filesystem::copy(staged + "/template", folder.path("bin/template"), std::filesystem::copy_options::recursive);
    std::filesystem::copy(staged + "/typeforge.qnm", folder.path("bin/typeforge.qnm"));
    folder.write("bin/template/platform/win32/com/final_esd.qnt",
                 many_lines("", "line of the final system description ", 2'000'000));
    std::istringstream demo(bytes_of(qn::testing::source_path(DEMO_SCRIPT)));
    std::string script;
    for (std::string step; std::getline(demo, step);)
        if (!step.starts_with("snapshot ")) script += step + "\n";
    ScopedEnvironment environment;
    environment.set("QN_LIB", (staged + "/../lib").c_str());
    environment.set("WIN32_REGISTRY_DIR", folder.path("registry").c_str());
    const auto run_typeforge = [&](const std::string& bin, const std::string& limit) {
        environment.set("QN_BIN", bin.c_str());
        return run_scripted(folder.path(""), limit + "exec '" + staged + "/typeforge'", script);
    };

    const ScriptedRun run = run_typeforge(folder.path("bin"), std::string("ulimit -v ") + windowed_address_space_kb + " && ");

    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "typeforge");
    EXPECT_EQ(run.boxes[0].text, "typeforge: cannot run WISE_WIDGET.next: Cannot allocate memory");
    const auto written = files_in(folder.path("Demo"));
    EXPECT_FALSE(written.contains("final.esd"));

    // Each file written is as a run with memory enough writes it.
    std::filesystem::remove_all(folder.path("Demo"));
    const ScriptedRun whole = run_typeforge(staged, "");
    ASSERT_EQ(whole.status, 0);
    auto expected = files_in(folder.path("Demo"));
    expected.erase("final.esd");
    EXPECT_EQ(written, expected);
}
