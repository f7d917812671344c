/*
 * Checks how a list of words becomes one command line and how a program is started from such a
 * line. The fixture starts a probe that writes its argument vector to a file, so a line is judged
 * by the words that come back. Other tests compare the text of the line, follow a shell through
 * its error pipe to its exit, and read the error left by a failed start.
 */
#include <windows.h>

#include "win32/program_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// The probe program is built beside this test program.
const std::string probe = (fs::canonical("/proc/self/exe").parent_path() / "win32_argv_probe").string();

// The argument vector the probe wrote: its folder, then each argument, each ended by NUL.
Words probe_arguments(const std::string& report) {
    std::ifstream file(report, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Words records;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        // The bytes "/d", NUL, "a", NUL, NUL give the records "/d", "a" and "": an empty argument
        // still shows, as a NUL of its own.
        records.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // The first record is the folder, not an argument. A report that cannot be read gives no
    // records, and there is then nothing to erase.
    if (!records.empty()) records.erase(records.begin());
    return records;
}

// Every word of up to four of the characters that the splitting treats apart.
Words awkward_words() {
    Words words{""};
    // The list grows from its own earlier entries, shortest first, and stops at the first word of
    // four characters. It is indexed because push_back may move the storage. Five characters give
    // 1 + 5 + 25 + 125 + 625 = 781 words.
    for (std::size_t from = 0; words[from].size() < 4; ++from)
        for (const char c : std::string(" \t\"\\a"))
            words.push_back(words[from] + c);
    return words;
}

// What the platform's splitting makes of the line, seen by a started probe.
class CommandLines : public testing::Test {
protected:
    CommandLines() {
        environment.set("ARGV_PROBE_FILE", folder.path("argv").c_str());
        environment.set("ARGV_PROBE_EXIT", nullptr);
        environment.set("ARGV_PROBE_HOLD", nullptr);
    }

    Words split(const std::string& line) {
        const auto started = win32::start_program(line);
        EXPECT_TRUE(started) << line;
        if (!started) return {};
        // The report is complete only once the probe has ended, so reading waits for that.
        EXPECT_EQ(WaitForSingleObject(started->process.get(), INFINITE), WAIT_OBJECT_0);
        return probe_arguments(folder.path("argv"));
    }

    TempFolder folder;
    ScopedEnvironment environment;
};

TEST_F(CommandLines, SplitBackIntoTheirWords) {
    // A backslash is an ordinary character in a file name here, so the folder's own name ends in
    // one; the link then gives the probe a path with a blank too.
    fs::create_directory(folder.path("my dir\\"));
    fs::create_symlink(probe, folder.path("my dir\\/probe"));
    const Words awkward = awkward_words();
    const struct {
        const char* what;
        Words words;
    } cases[] = {
        {"plain words", {probe, "/prj:demo", "/ref:short"}},
        {"a program name with a blank and a backslash", {folder.path("my dir\\/probe"), "x"}},
        {"blanks, quotes, backslashes before quotes and empty words",
         {probe, "my proj", "say \"hi\"", "a\\\"b", "end \\", "a\\\\", "", "\\\\\"", "a\tb", ""}},
        {"every word of up to four awkward characters", [&] {
             Words words{probe};
             words.insert(words.end(), awkward.begin(), awkward.end());
             return words;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto line = win32::command_line_of(c.words);
        ASSERT_TRUE(line);
        EXPECT_EQ(split(*line), c.words);
    }
}

TEST(CommandLine, QuotesOnlyWhatTheSplittingWouldChange) {
    // In the second row a\b stays bare, while the backslash that ends "a b\" is doubled, or it
    // would escape the closing quote. An empty word needs a pair of quotes to be seen at all.
    const struct {
        Words words;
        // No value means that the words cannot be put in a line, as with quotes in the program
        // name; an empty list gives an empty line instead.
        std::optional<std::string> line;
    } cases[] = {
        {{"/qn/bin/pagesmith.exe", "/prj:demo", "/ref:short"}, "/qn/bin/pagesmith.exe /prj:demo /ref:short"},
        {{"/my qn/a\\b", "a\\b", "a b\\", "\"", ""}, "\"/my qn/a\\b\" a\\b \"a b\\\\\" \"\\\"\" \"\""},
        {{"/opt/\"q\"/pagesmith.exe", "x"}, std::nullopt},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(win32::command_line_of(c.words), c.line);
    }
}

// A started program runs on its own; the caller sees its end through the process handle, and
// with a piped error output, what it writes there. It gets nothing of this process's standard
// input and output, nor the scripted user's steps.
TEST(StartProgram, ReturnsAtOnceAndPipesTheErrorOutputWhenAsked) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", folder.path("steps").c_str());
    // The shell loops while this file exists, so it is sure to be running when the zero wait below
    // looks at it.
    folder.write("hold", "");
    // $$ names the outer shell even inside the substitution, and the unquoted substitution joins
    // the two link targets with a blank. The word unscripted appears only if the variable is unset
    // in the child.
    const std::string line = "/bin/sh -c \"while [ -e '" + folder.path("hold") +
                             "' ]; do sleep 0.01; done; echo $(readlink /proc/$$/fd/0 /proc/$$/fd/1) "
                             "${WIN32_SCRIPT-unscripted} >&2; exit 4\"";
    const auto started = win32::start_program(line, win32::ErrorOutput::piped);
    ASSERT_TRUE(started);
    EXPECT_EQ(WaitForSingleObject(started->process.get(), 0), WAIT_TIMEOUT);

    // This must come before the read loop, which would otherwise block on a shell that never ends.
    fs::remove(folder.path("hold"));
    std::string text;
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(started->error_output.get(), buffer, sizeof buffer, &read, nullptr)) text.append(buffer, read);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE)) << "the reader sees the end";
    EXPECT_EQ(text, "/dev/null /dev/null unscripted\n");
    EXPECT_EQ(WaitForSingleObject(started->process.get(), INFINITE), WAIT_OBJECT_0);
    DWORD status = 0;
    EXPECT_TRUE(GetExitCodeProcess(started->process.get(), &status));
    EXPECT_EQ(status, 4u);
}

TEST(StartProgram, TellsWhyAProgramCannotStart) {
    TempFolder folder;
    for (const auto output : {win32::ErrorOutput::shared, win32::ErrorOutput::piped}) {
        // Cleared in each round, so the code checked below cannot be left over from the round
        // before.
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(win32::start_program("\"" + folder.path("no such/program") + "\" x", output));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
}

}  // namespace
