#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32/export.h"
#include "win32/owned_handle.h"

namespace win32 {

// The command line that CreateProcessA splits back into exactly these words, the program first.
// A word that is empty or holds a blank, a tab or a quote is quoted; in an argument, backslashes
// before a quote are doubled and the quote is escaped. A program name keeps its backslashes and
// loses its quotes, so one holding a quote has no spelling: nullopt.
QN_WIN32_API std::optional<std::string> command_line_of(const std::vector<std::string>& words);

// Where a started program's standard error goes: where this process's goes, or into a pipe whose
// read end the caller gets, and then its standard input and output are the null device.
enum class ErrorOutput { shared, piped };

// A program started without waiting for it. The process handle tells when it ends; letting go of
// it leaves the program running.
struct StartedProgram {
    OwnedHandle process;
    // The read end of the pipe of its standard error, when piped.
    OwnedHandle error_output;
};

// Starts the command line's program as CreateProcessA does and returns at once, its main
// thread's handle closed. Nullopt when it cannot be started; GetLastError tells why.
QN_WIN32_API std::optional<StartedProgram> start_program(const std::string& command_line,
                                                         ErrorOutput error_output = ErrorOutput::shared);

}  // namespace win32
