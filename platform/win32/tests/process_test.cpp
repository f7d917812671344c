/*
 * Checks starting programs, following them through handles and reading their output through pipes.
 * Most tests start a small probe program, which writes its current folder and arguments to a file
 * named by an environment variable; the fixture's run starts it, waits, closes the handles and
 * returns the report as an Outcome. Other variables set the probe's exit status or keep it
 * running. Each report is deleted once read, so a file found after a failed start means that
 * something ran. The pipe tests use the system's shell in place of the probe.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "testing/current_folder.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The probe program is built beside this test program.
const std::string probe_name = "win32_argv_probe";

// Goes by the running program's real location, so the current folder has no influence.
fs::path probe_path() { return fs::canonical("/proc/self/exe").parent_path() / probe_name; }

// What a started probe reports, or why nothing started.
struct Outcome {
    bool started = false;
    // Keeps ERROR_SUCCESS when the start worked, as run asks for the last error after a failure
    // only.
    DWORD error = ERROR_SUCCESS;
    DWORD exit_code = 0;
    // The current folder the probe ran in, taken from the first record of its report.
    std::string folder;
    // The whole argument list, with the program name as element 0.
    std::vector<std::string> arguments;
};

class ProcessTest : public testing::Test {
protected:
    // The probe inherits these. Tests that want an exit status or a running probe give the other
    // two a value before starting it.
    void SetUp() override {
        environment_.set("ARGV_PROBE_FILE", report_path().c_str());
        environment_.set("ARGV_PROBE_EXIT", nullptr);
        environment_.set("ARGV_PROBE_HOLD", nullptr);
    }

    std::string report_path() const { return folder_.path("argv"); }

    // Starts the probe through CreateProcessA, waits for it and closes its handles.
    Outcome run(std::string command_line, const char* application = nullptr, void* environment_block = nullptr,
                const char* directory = nullptr) {
        Outcome outcome;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION information{};
        // Cleared so that the error read after a failure comes from this call.
        SetLastError(ERROR_SUCCESS);
        // The call takes a writable buffer for the command line, which is why run receives its own
        // copy of the string.
        outcome.started = CreateProcessA(application, command_line.data(), nullptr, nullptr, FALSE, 0,
                                         environment_block, directory, &startup, &information);
        if (!outcome.started) {
            outcome.error = GetLastError();
            EXPECT_EQ(information.hProcess, nullptr);
            // Holds because read_report removes the report of every earlier run in the same test.
            EXPECT_FALSE(fs::exists(report_path())) << "a failed start ran something";
            return outcome;
        }
        // The wait comes first: before the program ends, its exit code reads as STILL_ACTIVE and
        // its report may be incomplete.
        EXPECT_EQ(WaitForSingleObject(information.hProcess, INFINITE), WAIT_OBJECT_0);
        EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &outcome.exit_code));
        EXPECT_TRUE(CloseHandle(information.hThread));
        EXPECT_TRUE(CloseHandle(information.hProcess));
        read_report(outcome);
        return outcome;
    }

    // Splits the report into records that each end in a zero byte. The bytes "/tmp", 0, "probe",
    // 0, "a", 0 give the folder "/tmp" and the arguments "probe" and "a".
    void read_report(Outcome& outcome) const {
        std::ifstream file(report_path(), std::ios::binary);
        // Without a report the folder and arguments stay empty, and the caller's comparison then
        // fails.
        if (!file) return;
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::vector<std::string> records;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find('\0', start);
            records.push_back(bytes.substr(start, end - start));
            // Steps over one zero only, so an empty argument, which is two zeros in a row, is kept
            // as an empty record.
            start = end + 1;
        }
        // Must go before the next run, which takes an existing report as proof that something ran.
        fs::remove(report_path());
        // An empty report has no first record to take.
        if (records.empty()) return;
        outcome.folder = records.front();
        outcome.arguments.assign(records.begin() + 1, records.end());
    }

    // Declared before the environment and so destroyed after it, as the variables hold paths in
    // this folder.
    TempFolder folder_;
    ScopedEnvironment environment_;
};

// The lines are raw strings, so their backslashes and quotes stand as the probe's command line has
// them.
TEST_F(ProcessTest, SplitsTheCommandLineAsTheRunTimeDoes) {
    const struct {
        const char* why;
        const char* line;
        std::vector<std::string> arguments;
    } cases[] = {
        {"blanks and tabs separate words", "a  b\tc", {"a", "b", "c"}},
        {"trailing blanks add no word", "a   ", {"a"}},
        {"quotes group blanks", R"("a b" c)", {"a b", "c"}},
        {"quotes inside a word", R"(a"b c"d)", {"ab cd"}},
        {"empty quotes give an empty word", R"("" x)", {"", "x"}},
        {"doubled quote inside quotes", R"("a""b" c)", {R"(a"b)", "c"}},
        {"one backslash escapes a quote", R"(\"a)", {R"("a)"}},
        {"two backslashes: one kept, the quote groups", R"(\\"a b")", {R"(\a b)"}},
        {"three backslashes: one kept and a literal quote", R"(\\\"a)", {R"(\"a)"}},
        {"backslashes not before a quote stay", R"(a\\b\c)", {R"(a\\b\c)"}},
        {"trailing backslash", R"(a\)", {R"(a\)"}},
        {"an unclosed quote runs to the end", R"(x "open  end)", {"x", "open  end"}},
        {"no shell sees the line", "a;b $HOME * `x` | >out", {"a;b", "$HOME", "*", "`x`", "|", ">out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome outcome = run(probe_name + " " + c.line);
        ASSERT_TRUE(outcome.started) << outcome.error;
        // Element 0 is the name as the line gives it, not the path it was found at.
        std::vector<std::string> expected{probe_name};
        expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(outcome.arguments, expected);
    }
    EXPECT_FALSE(fs::exists(folder_.path("out")));
}

TEST_F(ProcessTest, GetCommandLineAStartsTheSameArgumentsAgain) {
    const std::string line_file = folder_.path("line");
    // Names a second file, where the probe leaves its command line as GetCommandLineA tells it.
    environment_.set("ARGV_PROBE_LINE_FILE", line_file.c_str());
    const char* const tails[] = {
        "", "a b", R"("a b" "" c\\d "e\"f" g\)", R"("tab	here" x\"y)", "a;b $HOME * `x`",
    };
    for (const char* tail : tails) {
        SCOPED_TRACE(tail);
        const Outcome first = run(probe_name + " " + tail);
        ASSERT_TRUE(first.started) << first.error;
        std::ifstream file(line_file, std::ios::binary);
        // Read before the second run, which has the same file in its environment.
        const std::string line{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const Outcome again = run(line);
        ASSERT_TRUE(again.started) << line;
        // Compares arguments, not lines: the quoting may differ as long as it splits into the same
        // words.
        EXPECT_EQ(again.arguments, first.arguments) << line;
    }
}

TEST_F(ProcessTest, ProgramNameKeepsBackslashesAndDropsQuotes) {
    // The link's name really ends in one backslash, to place it directly before the closing quote.
    fs::create_symlink(probe_path(), folder_.path("prog\\"));
    const std::string slashed = folder_.path("prog\\");
    const struct {
        const char* why;
        std::string line;
        std::vector<std::string> arguments;
    } cases[] = {
        {"quoted name", "\"" + probe_name + "\" x", {probe_name, "x"}},
        {"quotes around part of the name", "win32_\"argv\"_probe x", {probe_name, "x"}},
        {"leading blanks", "  " + probe_name + " x", {probe_name, "x"}},
        {"a backslash before a quote escapes nothing", "\"" + slashed + "\" x", {slashed, "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome outcome = run(c.line);
        ASSERT_TRUE(outcome.started) << outcome.error;
        EXPECT_EQ(outcome.arguments, c.arguments);
    }
}

TEST_F(ProcessTest, FindsProgramsTheWayThePlatformDoes) {
    fs::create_directories(folder_.path("bin"));
    fs::create_directories(folder_.path("shadow"));
    fs::create_directories(folder_.path("my dir"));
    fs::create_symlink(probe_path(), folder_.path("bin/onpath"));
    fs::create_symlink(probe_path(), folder_.path("my dir/prog"));
    // A decoy with the probe's name, first in PATH. It exits with 9, so a search that tried PATH
    // first would show in the exit code.
    folder_.write("shadow/" + probe_name, "#!/bin/sh\nexit 9\n", 0755);
    folder_.write("plain", "not a program\n", 0644);
    // Executable, but with no "#!" line. Given to a shell it would create the file "ran", which
    // the last check looks for.
    folder_.write("no-interpreter", "echo ran > " + folder_.path("ran") + "\n", 0755);
    environment_.set("PATH", (folder_.path("shadow") + ":" + folder_.path("bin")).c_str());

    // The cases append names directly, so they count on this path ending in a slash.
    const std::string root = folder_.path("");
    const struct {
        const char* why;
        std::string line;
        DWORD error;  // ERROR_SUCCESS: the probe runs with the line's first word as argv[0]
    } cases[] = {
        {"the program's folder comes before PATH", probe_name + " a", ERROR_SUCCESS},
        {"then PATH", "onpath a", ERROR_SUCCESS},
        {"a missing x.exe is tried as x along PATH", "onpath.exe a", ERROR_SUCCESS},
        {"and in the program's folder", probe_name + ".exe a", ERROR_SUCCESS},
        {"a path is taken as it stands", root + "bin/onpath a", ERROR_SUCCESS},
        {"a quoted path may hold blanks", "\"" + root + "my dir/prog\" a", ERROR_SUCCESS},
        {"an unquoted path with blanks is not tried in pieces", root + "my dir/prog a", ERROR_FILE_NOT_FOUND},
        {"a missing program", "no-such-program-anywhere a", ERROR_FILE_NOT_FOUND},
        {"a path is never searched for", "bin/onpath a", ERROR_FILE_NOT_FOUND},
        {"a file without execute permission", root + "plain", ERROR_FILE_NOT_FOUND},
        {"a folder", root + "bin", ERROR_FILE_NOT_FOUND},
        {"a text file is never handed to a shell", root + "no-interpreter", ERROR_BAD_EXE_FORMAT},
        {"an empty command line", "", ERROR_FILE_NOT_FOUND},
        {"blanks only", "  \t ", ERROR_FILE_NOT_FOUND},
        {"an empty quoted name", "\"\" a", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome outcome = run(c.line);
        // A case that must fail needs both the refusal and the right error; the argument checks
        // below have no meaning for it.
        if (c.error != ERROR_SUCCESS) {
            EXPECT_FALSE(outcome.started);
            EXPECT_EQ(outcome.error, c.error);
            continue;
        }
        ASSERT_TRUE(outcome.started) << outcome.error;
        // The probe exits with 0 here and the decoy with 9.
        EXPECT_EQ(outcome.exit_code, 0u) << "another program ran";
        ASSERT_EQ(outcome.arguments.size(), 2u);
        EXPECT_EQ(outcome.arguments[1], "a");
    }
    EXPECT_FALSE(fs::exists(folder_.path("ran")));
}

TEST_F(ProcessTest, ReportsTheExitStatus) {
    // 255 is the highest status a POSIX program can hand to a waiting parent.
    for (const char* status : {"0", "7", "255"}) {
        SCOPED_TRACE(status);
        environment_.set("ARGV_PROBE_EXIT", status);
        const Outcome outcome = run(probe_name);
        ASSERT_TRUE(outcome.started);
        EXPECT_EQ(outcome.exit_code, static_cast<DWORD>(std::stoul(status)));
    }
}

TEST_F(ProcessTest, TakesApplicationNameFolderAndEnvironment) {
    // The application name chooses the program, and the line is then only its arguments, so
    // "anything" arrives as element 0.
    const Outcome named = run("anything a b", probe_path().c_str());
    ASSERT_TRUE(named.started);
    EXPECT_EQ(named.arguments, (std::vector<std::string>{"anything", "a", "b"}));

    {
        // A bare application name is looked up in the current folder alone. The test moves to a
        // folder without the probe, or the name might be found there.
        const CurrentFolder elsewhere(folder_.path(""));
        const Outcome unsearched = run("x", probe_name.c_str());
        EXPECT_FALSE(unsearched.started);
        EXPECT_EQ(unsearched.error, ERROR_FILE_NOT_FOUND);
    }

    const Outcome moved = run(probe_name, nullptr, nullptr, folder_.path("").c_str());
    ASSERT_TRUE(moved.started);
    // Compares the folders themselves, as the probe may report the same one by another path.
    EXPECT_TRUE(fs::equivalent(moved.folder, folder_.path("")));

    // Only the block reaches the program: what this process has set stays behind.
    environment_.set("ARGV_PROBE_FILE", folder_.path("inherited").c_str());
    // Each entry ends in a zero and one more zero ends the block. The string's own terminator
    // supplies that last one.
    std::string block = "ARGV_PROBE_FILE=" + report_path() + '\0' + "ARGV_PROBE_EXIT=5" + '\0';
    const Outcome narrow = run(probe_name, nullptr, block.data());
    ASSERT_TRUE(narrow.started);
    EXPECT_EQ(narrow.exit_code, 5u);
    EXPECT_EQ(narrow.arguments, std::vector<std::string>{probe_name});
    // This file would appear if the process's own variables had been passed along with the block.
    EXPECT_FALSE(fs::exists(folder_.path("inherited")));
}

TEST_F(ProcessTest, WideCallTakesUtf16LineAndEnvironment) {
    // The umlaut and the sharp s need more than one byte each in UTF-8, so a line converted
    // wrongly would not match the expected argument.
    std::u16string line = u"win32_argv_probe Grüße \"a b\"";
    const std::string report = report_path();
    // Widens each byte to one unit, which is right for an ASCII path only.
    std::u16string block = u"ARGV_PROBE_FILE=" + std::u16string(report.begin(), report.end()) + u'\0' +
                           u"ARGV_PROBE_EXIT=6" + u'\0';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION information{};
    // The flag marks the block as UTF-16; without it the call would read it as narrow text.
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT, block.data(),
                               nullptr, &startup, &information));
    EXPECT_EQ(WaitForSingleObject(information.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD status = 0;
    EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &status));
    EXPECT_EQ(status, 6u);
    CloseHandle(information.hThread);
    CloseHandle(information.hProcess);
    Outcome outcome;
    read_report(outcome);
    EXPECT_EQ(outcome.arguments, (std::vector<std::string>{probe_name, "Grüße", "a b"}));
}

TEST_F(ProcessTest, RejectsMissingArguments) {
    PROCESS_INFORMATION information{};
    SetLastError(ERROR_SUCCESS);
    // Neither an application name nor a command line, so there is nothing to start. The null
    // startup information is not the reason, as the same null is accepted in the tests below.
    EXPECT_FALSE(CreateProcessA(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &information));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    std::string line = probe_name;
    SetLastError(ERROR_SUCCESS);
    // The line is good this time, but there is nowhere to put the handles.
    EXPECT_FALSE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(fs::exists(report_path()));
}

TEST_F(ProcessTest, HandlesFollowTheProcessUntilClosed) {
    // The probe keeps running while this file exists, so it has to be there before the start.
    // Removing it is the signal to end.
    folder_.write("hold", "");
    environment_.set("ARGV_PROBE_HOLD", folder_.path("hold").c_str());
    environment_.set("ARGV_PROBE_EXIT", "3");
    std::string line = probe_name;
    PROCESS_INFORMATION information{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &information));
    for (const HANDLE handle : {information.hProcess, information.hThread}) {
        const auto value = reinterpret_cast<std::uintptr_t>(handle);
        // Windows leaves the two lowest bits of a handle unused and lets handles pass through 32
        // bits; the layer's own values must allow the same.
        EXPECT_EQ(value % 4, 0u);
        EXPECT_LT(value, std::uintptr_t{1} << 31);
    }
    EXPECT_NE(information.hProcess, information.hThread);
    EXPECT_GT(information.dwProcessId, 0u);

    DWORD status = 0;
    EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &status));
    EXPECT_EQ(status, STILL_ACTIVE);
    // A timeout of 0 asks for the state without waiting.
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(information.hThread, 0), WAIT_TIMEOUT);

    fs::remove(folder_.path("hold"));
    // Only the first wait may block. The process handle must then be signalled at once, since both
    // handles stand for the same ended program.
    EXPECT_EQ(WaitForSingleObject(information.hThread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &status));
    EXPECT_EQ(status, 3u);
    SetLastError(ERROR_SUCCESS);
    // The status variable was checked just before, as the failing call takes the same one.
    EXPECT_FALSE(GetExitCodeProcess(information.hThread, &status)) << "a thread handle is no process handle";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    EXPECT_TRUE(CloseHandle(information.hThread));
    EXPECT_TRUE(CloseHandle(information.hProcess));
    SetLastError(ERROR_SUCCESS);
    // Closing twice must fail rather than reach another object, and so must each later use of the
    // old value.
    EXPECT_FALSE(CloseHandle(information.hProcess));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 0), WAIT_FAILED);
    EXPECT_FALSE(GetExitCodeProcess(information.hProcess, &status));
    EXPECT_FALSE(CloseHandle(nullptr));
    // All bits set is the value of INVALID_HANDLE_VALUE.
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(~std::uintptr_t{0})));

    environment_.set("ARGV_PROBE_HOLD", nullptr);
    PROCESS_INFORMATION next{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &next));
    // New handles must take other values than those just closed. If one were reused, code still
    // holding the old value would wait on or close the wrong process without any error.
    EXPECT_NE(next.hProcess, information.hProcess) << "a closed handle came back at once";
    EXPECT_NE(next.hThread, information.hThread);
    EXPECT_EQ(WaitForSingleObject(information.hProcess, 0), WAIT_FAILED) << "the stale handle found the new process";
    CloseHandle(next.hThread);
    CloseHandle(next.hProcess);
}

TEST_F(ProcessTest, LeavesNoZombieWhenHandlesAreClosedAtOnce) {
    std::string line = probe_name;
    PROCESS_INFORMATION information{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &information));
    // The reported id is the system's own process id, so it can be given to kill.
    const auto id = static_cast<pid_t>(information.dwProcessId);
    EXPECT_TRUE(CloseHandle(information.hThread));
    EXPECT_TRUE(CloseHandle(information.hProcess));
    // A zombie still answers kill(id, 0); only a reaped child is gone. The limit only keeps a
    // failure from hanging the run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Signal 0 sends nothing and only asks whether the process exists.
    while (kill(id, 0) == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(kill(id, 0), -1) << "the child is still there";
    // ESRCH says there is no such process; another error could come from one that still exists.
    EXPECT_EQ(errno, ESRCH);
}

// Starts the command line with its standard error going to the pipe's write end.
bool start_with_error_output(std::string command, HANDLE write_end, PROCESS_INFORMATION& information) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // hStdError counts only with this flag set.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = write_end;
    // TRUE lets the program inherit handles, which it needs to write to the pipe. On success the
    // caller owns both handles in information and has to close them.
    return CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &information);
}

// The write end of a pipe, handed over as the program's standard error, carries what it writes
// there; the reader sees the end once the program and this process have closed their ends.
TEST(Pipes, CarryAStartedProgramsStandardErrorToTheReadEnd) {
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    PROCESS_INFORMATION information{};
    ASSERT_TRUE(start_with_error_output("/bin/sh -c \"echo first >&2; echo second >&2; exit 3\"", write_end, information));
    // Must come before the reading: while this process holds a write end, the pipe has no end and
    // the loop below would wait forever.
    EXPECT_TRUE(CloseHandle(write_end));

    std::string text;
    // Smaller than the 13 bytes expected, so the text has to be put together from several reads.
    char buffer[4];
    DWORD read = 0;
    while (ReadFile(read_end, buffer, sizeof buffer, &read, nullptr)) text.append(buffer, read);
    // The loop stops on a failed read, and this error tells the normal end of the pipe from a real
    // failure.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    EXPECT_EQ(text, "first\nsecond\n");
    EXPECT_EQ(WaitForSingleObject(information.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD exit_code = 0;
    EXPECT_TRUE(GetExitCodeProcess(information.hProcess, &exit_code));
    EXPECT_EQ(exit_code, 3u);
    EXPECT_TRUE(CloseHandle(read_end));
    EXPECT_TRUE(CloseHandle(information.hProcess));
    EXPECT_TRUE(CloseHandle(information.hThread));
    // The handle is closed now, so the error is about the handle and no longer about the pipe's
    // end.
    EXPECT_FALSE(ReadFile(read_end, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// Peeking tells what the pipe holds without waiting for a writer, and its end once the writers
// are gone and all is read.
TEST(Pipes, PeekTellsWhatIsHeldWithoutWaiting) {
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    // Starts at a value the pipe cannot report, so the 0 below must have been written by the call.
    DWORD available = 99;
    EXPECT_TRUE(PeekNamedPipe(read_end, nullptr, 0, nullptr, &available, nullptr)) << "an open, empty pipe";
    EXPECT_EQ(available, 0u);

    PROCESS_INFORMATION information{};
    ASSERT_TRUE(start_with_error_output("/bin/sh -c \"printf abc >&2\"", write_end, information));
    EXPECT_TRUE(CloseHandle(write_end));
    // Once the program has ended, its three bytes are in the pipe and the count cannot change any
    // more.
    EXPECT_EQ(WaitForSingleObject(information.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(PeekNamedPipe(read_end, nullptr, 0, nullptr, &available, nullptr));
    EXPECT_EQ(available, 3u) << "the writers are gone, the bytes stay";

    char buffer[8];
    DWORD read = 0;
    // Peeking gives the count only; asking for the bytes as well is refused. The read that follows
    // still gets "abc", so the refused call took nothing.
    EXPECT_FALSE(PeekNamedPipe(read_end, buffer, sizeof buffer, &read, &available, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    ASSERT_TRUE(ReadFile(read_end, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "abc");
    // Succeeded with a count of 0 while a writer was open; with the writers gone, an empty pipe is
    // an error instead.
    EXPECT_FALSE(PeekNamedPipe(read_end, nullptr, 0, nullptr, &available, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));

    EXPECT_TRUE(CloseHandle(read_end));
    EXPECT_TRUE(CloseHandle(information.hProcess));
    EXPECT_TRUE(CloseHandle(information.hThread));
    EXPECT_FALSE(PeekNamedPipe(read_end, nullptr, 0, nullptr, &available, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
