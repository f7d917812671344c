/*
 * Runs the check for mutable runtime state as a separate program over a planted source tree and
 * compares the lines it reports with those expected for each file. A table holds the sources and
 * their expected line numbers; the test writes them all, runs the check once, and then picks each
 * file's findings out of the shared output.
 */
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Numbers = std::vector<int>;

// The lines of `file` that a run of the check names, in the order it names them.
Numbers reported_lines(const std::string& output, const std::string& file) {
    // The path is anchored to the start of the line and must be followed by a number between
    // colons, so "formrt/src/list.cpp:1:" yields 1 and other output is skipped.
    const std::regex place("^" + file + ":([0-9]+):");
    Numbers numbers;
    std::istringstream lines(output);
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, place)) numbers.push_back(std::stoi(match[1]));
    return numbers;
}

}  // namespace

// Mutable state is found however its declaration is laid out over lines, and what only looks
// like state over several lines (constants, functions, labels, macros) is left alone. Each case
// is a file of its own in one planted tree, so that one run of the check reads them all.
TEST(CheckRuntimeState, FindsMutableStateDeclaredOverSeveralLines) {
    const struct {
        const char* label;
        std::string file;
        std::string text;
        Numbers lines;
    } cases[] = {
        {"one line at namespace scope", "formrt/src/one_line.cpp", "int count;\n", {1}},
        {"type and name on two lines", "formrt/src/two_lines.cpp",
         "namespace {\nstd::map<int, std::string>\n    names_by_sign;\n}\n", {2}},
        {"a static whose value is on the next line", "formrt/src/static_value.cpp",
         "int next() {\n    static int counter =\n        0;\n    return ++counter;\n}\n", {2}},
        {"a list of values over lines", "formrt/src/list.cpp", "std::vector<int> sizes = {\n    1,\n    2,\n};\n", {1}},
        {"a braced value over lines", "formrt/src/braced.cpp", "Registry registry{\n    1, 2};\n", {1}},
        {"a static member in a header", "formrt/include/loomrun/member.h",
         "class Cache {\npublic:\n    static std::vector<int>\n        entries_;\n};\n", {3}},
        {"a thread_local over two lines", "formrt/src/thread.cpp",
         "void f() {\n    thread_local std::string\n        last;\n}\n", {2}},
        {"a member defined outside its class", "formrt/src/outside.cpp", "std::vector<int>\n    Cache::entries_;\n", {1}},
        {"constants over lines", "formrt/src/constants.cpp",
         "const std::map<int, int> limits = {\n    {1, 2},\n};\nstatic constexpr int\n    most = 3;\n", {}},
        {"a function declared and defined over lines", "formrt/src/functions.cpp",
         "std::unique_ptr<Widget>\nmake_widget(int sign,\n            int kind);\nint Widget::size(int a,\n    int b) const {\n"
         "    return a = b;\n}\n",
         {}},
        {"members after labels at the start of lines", "formrt/src/labels.cpp",
         "class Widget {\npublic:\n    int size() const;\nprivate:\n    int size_ = 0;\n};\n", {}},
        {"a lambda that captures nothing", "formrt/src/lambda.cpp",
         "auto by_size = [](int a,\n    int b) {\n    return a < b;\n};\n", {}},
        {"comments, texts and macros", "formrt/src/hidden.cpp",
         "/* int hidden;\n   int more; */\n// static int x;\nconst char* const text = \"int y;\";\n#define DECLARE(name) \\\n"
         "    int name;\n",
         {}},
        {"namespaces and blocks of C names", "formrt/src/blocks.cpp", "extern \"C\" {\nnamespace loomrun {\n}\n}\n", {}},
    };
    TempFolder tree;
    // These two folders hold every path in the table.
    std::filesystem::create_directories(tree.path("formrt/src"));
    std::filesystem::create_directories(tree.path("formrt/include/loomrun"));
    for (const auto& c : cases) tree.write(c.file, c.text);

    const ProgramRun run = run_program(qn::testing::source_path(CHECK_RUNTIME_STATE), {tree.path("")}, tree.path(""));

    // One exit code covers the whole tree, and since some cases do plant state, it is 1 even
    // though other files have nothing to report.
    EXPECT_EQ(run.exit_code, 1) << run.errors;
    // An empty error stream tells real findings apart from a run that broke down.
    EXPECT_EQ(run.errors, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Comparing whole lists catches missed declarations, false reports, duplicates and a wrong
        // order alike.
        EXPECT_EQ(reported_lines(run.output, c.file), c.lines) << run.output;
    }
}
