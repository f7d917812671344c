#include "program_run.h"

namespace {

// Closes the handle when it leaves scope.
class OwnedHandle {
public:
    explicit OwnedHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~OwnedHandle() { close(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    HANDLE get() const { return handle_; }
    HANDLE* out() { return &handle_; }
    void close() {
        if (handle_) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_;
};

// Everything the read end carries until its writers are gone; only the first line is kept.
std::string first_line_of(HANDLE read_end) {
    std::string line;
    bool line_complete = false;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(read_end, buffer, sizeof buffer, &read, nullptr)) {
        for (DWORD index = 0; index < read && !line_complete; ++index) {
            if (buffer[index] == '\n') line_complete = true;
            else if (buffer[index] != '\r') line += buffer[index];
        }
    }
    return line;
}

}  // namespace

std::optional<ProgramEnd> run_program(const std::string& command_line) {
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
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
    // The program holds its own copy; the reader sees the end once the program's is gone.
    write_end.close();

    ProgramEnd end;
    end.first_error_line = first_line_of(read_end.get());
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &end.status);
    return end;
}
