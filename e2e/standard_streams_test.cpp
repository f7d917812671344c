#include "testing/program_run.h"
#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using namespace std::chrono_literals;

std::string staged(const std::string& program) { return qn::testing::build_path(STAGED_DIR) + "/" + program; }

// Runs the program as a shell runs `program arguments... <redirection>`.
StartedProgram start_in_shell(const TempFolder& folder, const std::string& program, const Names& arguments,
                              const std::string& redirection) {
    Names words{"-c", "exec \"$0\" \"$@\" " + redirection, staged(program)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return StartedProgram("/bin/sh", words, folder.path(""));
}

ProgramRun run_in_shell(const TempFolder& folder, const std::string& program, const Names& arguments,
                        const std::string& redirection) {
    return start_in_shell(folder, program, arguments, redirection).finish();
}

std::string descriptor_target(pid_t process, int fd) {
    std::error_code missing;
    const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(process) + "/fd/" + std::to_string(fd), missing);
    return missing ? "(closed)" : target.string();
}

// Waits until a thread of the process waits in the open of a named pipe for the other end;
// false when none does within a while.
bool waits_for_pipe(pid_t process) {
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    for (auto waited = 0ms; waited < 30s; waited += 10ms) {
        std::error_code ended;
        for (const auto& task : std::filesystem::directory_iterator(tasks, ended)) {
            std::string wait_channel;
            std::ifstream(task.path() / "wchan") >> wait_channel;
            if (wait_channel == "wait_for_partner") return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// A named pipe the program opens at some point of its run, which holds it in the open until the
// test opens the other end: the program reads it as `feed`, or writes into it.
struct PipeUse {
    std::string program;
    Names arguments;
    std::string pipe;
    std::optional<std::string> feed;  // none: the program writes into the pipe
    bool as_script = false;           // the pipe is the scripted user's script
};

const PipeUse pipe_uses[] = {
    {"catalogc", {"-nologo", "p.mtf"}, "p.mtf", "{X1}<a>@error: \"A\"\n"},
    {"optgen", {"-nologo", "d.opt"}, "d.opt", "arguments\nfo : simple_switch \"fo\"\n"},
    {"textsweep", {"-fo", "-l", "*.txt"}, "textsweep.out", std::nullopt},
    {"sqlbatch", {"-DSN:quillon", "-Script:s.sql"}, "s.sql", "select 1;\n"},
    {"pagesmith", {"/prj:none", "/ref:short"}, "pagesmith.log", std::nullopt},
    {"typeforge", {}, "user.script", "", true},
    {"dbsnap", {}, "user.script", "", true},
    {"catalogdesk", {}, "user.script", "", true},
    {"docpages", {}, "user.script", "", true},
};

// Opens the test's end, which lets the program's open return, and feeds or drains the pipe.
void release(const PipeUse& use, const std::string& pipe) {
    const int fd = ::open(pipe.c_str(), (use.feed ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    if (use.feed) {
        EXPECT_EQ(::write(fd, use.feed->data(), use.feed->size()), static_cast<ssize_t>(use.feed->size()));
    } else {
        char buffer[4096];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
    }
    ::close(fd);
}

// The programs shipped in the staged bin folder, found as their files.
std::set<std::string> shipped_programs() {
    std::set<std::string> programs;
    for (const auto& entry : std::filesystem::directory_iterator(qn::testing::build_path(STAGED_DIR))) {
        if (!entry.is_regular_file() || ::access(entry.path().c_str(), X_OK) != 0) continue;
        char magic[4] = {};
        std::ifstream(entry.path(), std::ios::binary).read(magic, sizeof magic);
        if (std::string(magic, 4) == "\x7f" "ELF") programs.insert(entry.path().filename().string());
    }
    return programs;
}

}  // namespace

// A program started with a standard stream closed would give that descriptor to the first file
// it opens, and write its output or errors into that file. Each program has /dev/null there
// instead by the time it opens a file of its own: looked at while it waits in the open of a
// named pipe.
TEST(StandardStreams, AClosedStreamIsDevNullBeforeTheProgramOpensAFile) {
    std::set<std::string> tried;
    for (const PipeUse& use : pipe_uses) tried.insert(use.program);
    EXPECT_EQ(tried, shipped_programs()) << "every shipped program is tried";

    for (const PipeUse& use : pipe_uses) {
        for (int closed = 0; closed <= 2; ++closed) {
            SCOPED_TRACE(use.program + " started with " + std::to_string(closed) + ">&-");
            TempFolder folder;
            const std::string pipe = folder.path(use.pipe);
            ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
            folder.write("a.txt", "text\n");
            ScopedEnvironment environment;
            environment.set("WIN32_SCRIPT", use.as_script ? pipe.c_str() : nullptr);
            StartedProgram started = start_in_shell(folder, use.program, use.arguments, std::to_string(closed) + ">&-");

            const bool waited = waits_for_pipe(started.id());
            std::vector<std::string> targets;
            for (int fd = 0; fd <= 2; ++fd) targets.push_back(descriptor_target(started.id(), fd));
            if (waited) release(use, pipe);
            const ProgramRun run = started.finish();

            ASSERT_TRUE(waited) << use.pipe << " was not opened";
            EXPECT_EQ(targets[closed], "/dev/null");
            EXPECT_EQ(run.signal, 0) << run.errors;
        }
    }
}

// With standard output closed, the output file of -fo holds the output once, as it does with
// standard output open.
TEST(StandardStreams, AnOutputFileHoldsTheOutputOnceWhenStandardOutputIsClosed) {
    const struct {
        std::string program;
        Names arguments;
        std::string output_file;
    } cases[] = {
        {"textsweep", {"-fo", "-l", "*.txt"}, "textsweep.out"},
        {"catalogc", {"-fo", "p.mtf"}, "catalogc.out"},
        {"optgen", {"-fo", "d.opt"}, "optgen.out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        std::string expected;
        for (const std::string redirection : {"", ">&-"}) {
            TempFolder folder;
            folder.write("a.txt", "text\n");
            folder.write("p.mtf", "{X1}<a>@error: \"A\"\n");
            folder.write("d.opt", "arguments\nfo : simple_switch \"fo\"\n");

            const ProgramRun run = run_in_shell(folder, c.program, c.arguments, redirection);

            EXPECT_EQ(run.exit_code, 0) << run.errors;
            EXPECT_EQ(run.errors, "");
            if (expected.empty()) {
                expected = folder.read(c.output_file);
                EXPECT_FALSE(expected.empty());
            } else {
                EXPECT_EQ(folder.read(c.output_file), expected);
            }
        }
    }
}

// What a console tool prints is lost when standard output cannot take it: the tool says so, with
// the reason, and ends with status 1, also when the writes failed long before the end.
TEST(StandardStreams, EveryConsoleToolTellsALostStandardOutput) {
    std::string large_project;
    for (int n = 1; n <= 3000; ++n)
        large_project += "{X" + std::to_string(n) + "}<m" + std::to_string(n) + ">@error: \"T\"\n";
    std::string long_lines;
    for (int n = 1; n <= 100; ++n) long_lines += std::string(5000, 'x') + "\n";
    const struct {
        const char* label;
        std::string program;
        Names arguments;
    } cases[] = {
        {"catalogc's usage", "catalogc", {}},
        {"catalogc's progress, far beyond a buffer", "catalogc", {"-nologo", "large.mtf"}},
        {"optgen's usage", "optgen", {"-help"}},
        {"textsweep's list", "textsweep", {"-l", "*.txt"}},
        {"textsweep's matching lines, each beyond a buffer", "textsweep", {"-p", "-s:x", "long.txt"}},
        {"sqlbatch's usage", "sqlbatch", {"-Help"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const bool full : {false, true}) {
            TempFolder folder;
            folder.write("a.txt", "text\n");
            folder.write("large.mtf", large_project);
            folder.write("long.txt", long_lines);

            const ProgramRun run = run_in_shell(folder, c.program, c.arguments, full ? ">/dev/full" : "");

            if (full) {
                EXPECT_EQ(run.exit_code, 1);
                EXPECT_EQ(run.errors, c.program + ": cannot write standard output: No space left on device\n");
            } else {
                EXPECT_EQ(run.exit_code, 0);
                EXPECT_NE(run.output, "");
                EXPECT_EQ(run.errors, "");
            }
        }
    }
}
