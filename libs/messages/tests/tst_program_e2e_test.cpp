/*
 * Runs the built test program as a separate process and compares all it leaves behind: exit
 * status, standard output, standard error and "t.out". Each case gets two fresh temporary folders,
 * one the program's working folder with the message file below it, the other for the captured
 * streams, so captures never mix with the program's own files.
 */
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the test program in `folder` with only `environment`, its standard output and error
// going to files of `capture`; answers the exit status.
int run_program(const TempFolder& folder, const std::vector<std::string>& environment, const TempFolder& capture) {
    std::vector<char*> variables;
    for (const auto& v : environment) variables.push_back(const_cast<char*>(v.c_str()));
    // execve needs a null pointer at the end; the other entries point into `environment`, which
    // must stay unchanged until the child has started.
    variables.push_back(nullptr);
    const std::string program = qn::testing::build_path(TST_PROGRAM);
    const std::string work = folder.path("");
    const std::string out = capture.path("stdout");
    const std::string err = capture.path("stderr");
    pid_t child = ::fork();
    if (child == 0) {
        int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A failed setup ends with 126 and a failed execve with 127, so neither passes for the
        // expected 0. _exit keeps the child from flushing stdio buffers copied from the test
        // process.
        if (out_fd < 0 || err_fd < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0 || ::chdir(work.c_str()) != 0)
            ::_exit(126);
        char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), arguments, variables.data());
        ::_exit(127);
    }
    // Should waitpid fail, -1 remains, which WIFEXITED does not take for a normal exit.
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(TstProgram, PrintsItsMessagesToScreenAndFile) {
    const std::string messages = "{TST 0001}\t\"Cannot open %1%N(code %2)\"\n"
                                 "{TST 0002}\t\"Say %\"hi%\"\"\n"
                                 "{TST 0003}\t\"Done.%N\"\n";
    // Message 1 with "a.txt" and 7 fills %1 and %2, and %N breaks the line. Message 3 is missing
    // because information is told at once, not listed.
    const std::string list = "Error TST 0001: Cannot open a.txt\n(code 7)\nWarning TST 0002: Say \"hi\"\n";
    const struct {
        const char* label;
        std::string message_file;
        std::string first_line;
        std::string counts;
    } cases[] = {
        {"message file of the program", messages, "", "errors_count 1, messages_count 2\n"},
        {"message file with a line too many", messages + "{TST 0004}\t\"More\"\n", "is not actual",
         "errors_count 1, messages_count 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        TempFolder capture;
        std::filesystem::create_directory(folder.path("qd"));
        std::filesystem::create_directory(folder.path("hives"));
        folder.write("qd/t.qnm", c.message_file);
        // Relative to the program's folder, so the warning fits its line however long the
        // temporary folder's name is.
        const std::string data = "qd";
        const std::string warning =
            c.first_line.empty() ? "" : "Message file \"" + data + "/t.qnm\" " + c.first_line + ".\n";

        int status = run_program(folder, {"QN_Data=" + data, "WIN32_REGISTRY_DIR=" + folder.path("hives")}, capture);

        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // "Done." comes first, as it is printed before the list is shown; "t.out" holds the list
        // alone.
        EXPECT_EQ(capture.read("stdout"), "Done.\n" + warning + list);
        EXPECT_EQ(folder.read("t.out"), warning + list);
        EXPECT_EQ(capture.read("stderr"), c.counts);
        EXPECT_FALSE(std::filesystem::exists(folder.path("t.qnm")));
    }
}

}  // namespace
