#include "program_run.h"

#include <algorithm>

std::optional<ProgramRun> ProgramRun::start(const std::string& command_line) {
    auto program = win32::start_program(command_line, win32::ErrorOutput::piped);
    if (!program) return std::nullopt;
    return ProgramRun(std::move(*program));
}

std::optional<DWORD> ProgramRun::poll() {
    // Asked first: once the program has ended, all it wrote is in the pipe.
    const bool ended = WaitForSingleObject(program_.process.get(), 0) == WAIT_OBJECT_0;
    take_error_output();
    if (!ended) return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(program_.process.get(), &status);
    return status;
}

// Reads only what is there, so a program that writes much never stalls on a full pipe; only
// the first line is kept.
void ProgramRun::take_error_output() {
    const HANDLE pipe = program_.error_output.get();
    char buffer[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD read = 0;
        if (!ReadFile(pipe, buffer, std::min<DWORD>(available, sizeof buffer), &read, nullptr)) return;
        for (DWORD index = 0; index < read && !line_complete_; ++index) {
            if (buffer[index] == '\n') line_complete_ = true;
            else if (buffer[index] != '\r') first_line_ += buffer[index];
        }
    }
}
