#include <windows.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "win32/user.h"

namespace {

std::atomic<int> beeps{0};

}  // namespace

extern "C" BOOL MessageBeep(UINT) {
    ++beeps;
    // Only a person at a terminal hears the bell; in a captured log it is noise.
    if (isatty(STDERR_FILENO)) std::fputc('\a', stderr);
    return TRUE;
}

namespace win32::user {

int beep_count() { return beeps; }

void reset_beeps() { beeps = 0; }

}  // namespace win32::user
