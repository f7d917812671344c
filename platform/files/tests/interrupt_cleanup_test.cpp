#include "files/interrupt_cleanup.h"
#include "files/safe_file_writer.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

namespace {

// A child process that installs the cleanup (after ignoring SIGINT, when asked), starts a
// replacement of the target, tells the parent and waits for signals; answers its wait status
// after the parent sent it `signals`.
int status_after(const std::string& target, const std::vector<int>& signals, bool sigint_ignored)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        if (sigint_ignored)
            std::signal(SIGINT, SIG_IGN);
        files::remove_temporary_files_on_interrupt();
        files::SafeFileWriter writer(target);
        writer.write("new", 3);
        const char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    for (const int signal : signals)
        if (started)
            ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(InterruptCleanup, RemovesTheTemporaryFileAndEndsByTheSameSignal)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempFolder folder;
        folder.write("target.txt", "old");

        const int status = status_after(folder.path("target.txt"), {signal}, false);

        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(folder.read("target.txt"), "old");
        EXPECT_EQ(folder.entries(), Names{"target.txt"});
    }
}

// As under nohup or in the background of a shell without job control.
TEST(InterruptCleanup, LeavesASignalIgnoredAtTheStartIgnored)
{
    TempFolder folder;
    folder.write("target.txt", "old");

    const int status = status_after(folder.path("target.txt"), {SIGINT, SIGTERM}, true);

    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(folder.entries(), Names{"target.txt"});
}
