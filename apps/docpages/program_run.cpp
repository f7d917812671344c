#include "program_run.h"

#include <algorithm>

ProgramRun::ProgramRun(OwnedHandle process, OwnedHandle error_output)
    : process_(std::move(process)), error_output_(std::move(error_output)) {}

std::optional<ProgramRun> ProgramRun::start(const std::string& command_line) {
    OwnedHandle read_end;
    OwnedHandle write_end;
    if (!CreatePipe(read_end.out(), write_end.out(), nullptr, 0)) return std::nullopt;
    std::string line = command_line;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = write_end.get();
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return std::nullopt;
    CloseHandle(started.hThread);
    // The program holds its own copy; the reader sees the end once the program's is gone.
    write_end.close();
    return ProgramRun(OwnedHandle(started.hProcess), std::move(read_end));
}

std::optional<DWORD> ProgramRun::poll() {
    // Asked first: once the program has ended, all it wrote is in the pipe.
    const bool ended = WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0;
    take_error_output();
    if (!ended) return std::nullopt;
    DWORD status = 0;
    GetExitCodeProcess(process_.get(), &status);
    return status;
}

// Reads only what is there, so a program that writes much never stalls on a full pipe; only
// the first line is kept.
void ProgramRun::take_error_output() {
    char buffer[4096];
    DWORD available = 0;
    while (PeekNamedPipe(error_output_.get(), nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD read = 0;
        if (!ReadFile(error_output_.get(), buffer, std::min<DWORD>(available, sizeof buffer), &read, nullptr)) return;
        for (DWORD index = 0; index < read && !line_complete_; ++index) {
            if (buffer[index] == '\n') line_complete_ = true;
            else if (buffer[index] != '\r') first_line_ += buffer[index];
        }
    }
}
