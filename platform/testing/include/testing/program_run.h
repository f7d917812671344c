#pragma once

#include <string>
#include <vector>

// What a program run gave: its exit code (-1 when a signal ended it, then named in `signal`),
// its standard output and its standard error.
struct ProgramRun {
    int exit_code = -1;
    std::string output;
    std::string errors;
    int signal = 0;
};

// Runs `program` with `arguments`, unquoted, in `folder`, as a user's shell starts it: every
// signal at its default disposition and none blocked, whatever the test process set (a file-size
// limit the test set is kept, and a write past it ends the program unless the program itself
// sees to it); standard input empty.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder);
