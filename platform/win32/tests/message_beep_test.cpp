/*
 * Checks MessageBeep by the count that win32::user keeps and by what arrives on standard error.
 * For the latter, StderrRedirect puts a pseudo-terminal or a pipe in place of the descriptor for
 * one block, and the test then reads the other end.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/user.h"

namespace {

// Points standard error at another file while the object lives.
class StderrRedirect {
public:
    explicit StderrRedirect(int target) : saved_(dup(STDERR_FILENO)) {
        // Text still buffered belongs to the old target, so it is written out before the switch.
        std::fflush(stderr);
        dup2(target, STDERR_FILENO);
    }
    ~StderrRedirect() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StderrRedirect(const StderrRedirect&) = delete;
    StderrRedirect& operator=(const StderrRedirect&) = delete;

private:
    int saved_;
};

TEST(MessageBeep, CountsEveryBeepUntilReset) {
    win32::user::reset_beeps();
    EXPECT_EQ(MessageBeep(MB_OK), TRUE);
    EXPECT_EQ(MessageBeep(MB_ICONEXCLAMATION), TRUE);
    EXPECT_EQ(MessageBeep(0xFFFFFFFF), TRUE);
    EXPECT_EQ(win32::user::beep_count(), 3);
    win32::user::reset_beeps();
    EXPECT_EQ(win32::user::beep_count(), 0);
}

TEST(MessageBeep, RingsTheBellWhenStderrIsATerminal) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    // This end counts as a terminal for the writer; what is written to it can be read from the
    // other descriptor.
    const int screen = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(screen, 0);
    {
        const StderrRedirect redirect(screen);
        MessageBeep(MB_OK);
    }
    pollfd ready{terminal, POLLIN, 0};
    // Waiting with a limit makes a missing bell fail here instead of blocking in read.
    ASSERT_EQ(poll(&ready, 1, 10'000), 1) << "nothing reached the terminal";
    char rung[8];
    const ssize_t length = read(terminal, rung, sizeof rung);
    ASSERT_GE(length, 0);
    EXPECT_EQ(std::string(rung, length), "\a");
    close(screen);
    close(terminal);
}

TEST(MessageBeep, StaysSilentWhenStderrIsNotATerminal) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    win32::user::reset_beeps();
    {
        const StderrRedirect redirect(pipe_ends[1]);
        MessageBeep(MB_OK);
    }
    // With the redirect gone, this was the last write end, so read returns 0 for end of file
    // instead of waiting.
    close(pipe_ends[1]);
    char written[8];
    EXPECT_EQ(read(pipe_ends[0], written, sizeof written), 0);
    EXPECT_EQ(win32::user::beep_count(), 1);
    close(pipe_ends[0]);
}

}  // namespace
