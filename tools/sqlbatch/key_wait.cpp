/*
 * Blocks for one byte of standard input, taking a terminal out of line mode meanwhile.
 */
#include "key_wait.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

void read_one_byte() {
    char c;
    // Only a read interrupted by a signal is repeated; end of input returns 0 and leaves the loop.
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

void wait_for_key() {
    termios saved{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) {
        read_one_byte();
        return;
    }
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // With VMIN 1 and VTIME 0 the read waits for one byte without a timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    read_one_byte();
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}
