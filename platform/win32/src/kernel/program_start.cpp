#include "win32/program_start.h"

#include <windows.h>

#include <utility>

namespace win32 {

std::optional<StartedProgram> start_program(const std::string& command_line, ErrorOutput error_output) {
    OwnedHandle read_end;
    OwnedHandle write_end;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const bool piped = error_output == ErrorOutput::piped;
    if (piped) {
        if (!CreatePipe(read_end.out(), write_end.out(), nullptr, 0)) return std::nullopt;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdError = write_end.get();
    }
    // CreateProcessA may write into the line.
    std::string line = command_line;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, piped, 0, nullptr, nullptr, &startup, &started))
        return std::nullopt;
    const OwnedHandle thread(started.hThread);
    // The program holds its own copy of the write end; the reader sees the end once that is gone.
    write_end.close();
    return StartedProgram{OwnedHandle(started.hProcess), std::move(read_end)};
}

}  // namespace win32
