#pragma once

namespace files {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that no file the
// program opens later takes the place of its standard input, output or error. Makes system
// calls only: the programs run it before any library's initialiser.
void open_missing_standard_streams() noexcept;

// Lets std::cout keep the errno of its first failed write, which finish_standard_output tells.
// A program that gives std::cout another buffer afterwards (std::ios::sync_with_stdio(false)
// does) calls it again, or loses that reason.
void keep_standard_output_errors();

// Flushes the program's standard output, C++ and C streams alike, and makes the system report
// writes it keeps back until the descriptor is closed. When any of the output could not be
// written, says so on standard error, naming standard output and the reason, and answers 1;
// otherwise answers `status`. For the end of a program's main.
int finish_standard_output(int status) noexcept;

// Shows a message to the user; false when it could not.
using MessageShower = bool (*)(const char* message) noexcept;

// Says that the program cannot do `what` ("run the scripts") for want of memory, and answers 1,
// the status to end with: through `show` when it is given and can, else on standard error. For
// the last catch of a main; it needs no memory of its own.
int report_out_of_memory(const char* what, MessageShower show = nullptr) noexcept;

}  // namespace files
