#pragma once

#include "win32/program_start.h"

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

// A started program whose error output comes through a pipe. It is looked at without waiting;
// its process handle and the pipe's read end go with it, while the program runs on.
class ProgramRun {
public:
    // Starts the command line's program (found and split as CreateProcessA does). Nullopt when
    // it could not be started; GetLastError tells why.
    static std::optional<ProgramRun> start(const std::string& command_line);

    // Takes what the error output holds and answers the exit status once the program has
    // ended; never waits.
    std::optional<DWORD> poll();
    // The first line of the error output so far, without its line end.
    const std::string& first_error_line() const { return first_line_; }

private:
    explicit ProgramRun(win32::StartedProgram program) : program_(std::move(program)) {}
    void take_error_output();

    win32::StartedProgram program_;
    std::string first_line_;
    bool line_complete_ = false;
};
