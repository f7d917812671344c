#pragma once

#include <windows.h>

#include <optional>
#include <string>

// How a program ended: its exit status and the first line it wrote to its error output.
struct ProgramEnd {
    DWORD status = 0;
    std::string first_error_line;
};

// Runs the command line's program (found and split as CreateProcessA does) to its end, reading
// its error output through a pipe. Nullopt when it could not be started; GetLastError tells why.
std::optional<ProgramEnd> run_program(const std::string& command_line);
