#pragma once

#include <windows.h>

#include <sys/types.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kernel_handles.h"

namespace win32 {

// A kernel object that becomes signalled once and stays so.
class Waitable : public KernelObject {
public:
    // True once signalled; gives up after milliseconds unless they are INFINITE.
    virtual bool wait(DWORD milliseconds) = 0;
};

// How to start a program: its file, the argument vector, and when given, the environment
// ("name=value" entries), the folder to run in and descriptors that become its standard input,
// output and error (null_device for none of them).
struct ProcessStart {
    static constexpr int null_device = -1;

    std::string program;
    std::vector<std::string> arguments;
    std::optional<std::vector<std::string>> environment;
    std::optional<std::string> directory;
    std::optional<int> standard[3];
};

// A started program. A thread of its own collects its exit at once, so it never lingers as a
// zombie, whether or not anyone keeps a handle or waits.
class ChildProcess : public Waitable {
public:
    // Throws std::system_error with the errno of a failed start.
    static std::shared_ptr<ChildProcess> start(const ProcessStart& start);

    explicit ChildProcess(pid_t id) : id_(id) {}

    pid_t id() const { return id_; }
    bool wait(DWORD milliseconds) override;
    // Nullopt while the process runs.
    std::optional<DWORD> exit_code() const;

private:
    void collect_exit();

    const pid_t id_;
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::optional<DWORD> exit_code_;
};

// The main thread of a child process, which ends when the process ends.
class MainThread : public Waitable {
public:
    explicit MainThread(std::shared_ptr<ChildProcess> process) : process_(std::move(process)) {}
    bool wait(DWORD milliseconds) override { return process_->wait(milliseconds); }

private:
    std::shared_ptr<ChildProcess> process_;
};

}  // namespace win32
