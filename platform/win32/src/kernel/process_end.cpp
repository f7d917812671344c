#include "process_end.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace win32 {
namespace {

struct EndChecks {
    std::vector<std::function<void()>> checks;
    bool ran = false;
};

EndChecks& end_checks() {
    static EndChecks all;
    return all;
}

void run_end_checks() {
    EndChecks& all = end_checks();
    if (std::exchange(all.ran, true)) return;
    for (const auto& check : all.checks) check();
}

}  // namespace

// Registered after the list is made, so the list outlives the handler at exit.
void on_process_end(std::function<void()> check) {
    EndChecks& all = end_checks();
    if (all.checks.empty()) std::atexit(run_end_checks);
    all.checks.push_back(std::move(check));
}

}  // namespace win32

extern "C" void ExitProcess(UINT exit_code) {
    win32::run_end_checks();
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(exit_code));
}
