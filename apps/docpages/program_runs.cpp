#include "program_runs.h"

#include <map>
#include <utility>

namespace {

constexpr UINT tick_milliseconds = 100;

// The runs each thread timer looks at.
std::map<UINT_PTR, ProgramRuns*>& ticking() {
    static std::map<UINT_PTR, ProgramRuns*> runs;
    return runs;
}

}  // namespace

ProgramRuns::ProgramRuns(std::string name, Tell tell) : name_(std::move(name)), tell_(std::move(tell)) {}

ProgramRuns::~ProgramRuns() { stop_ticking(); }

void ProgramRuns::start(const std::string& command_line) {
    auto run = ProgramRun::start(command_line);
    if (!run) {
        tell_("Cannot start '" + command_line + "' (error " + std::to_string(GetLastError()) + ").");
        return;
    }
    runs_.push_back(std::move(*run));
    if (!timer_) {
        timer_ = SetTimer(nullptr, 0, tick_milliseconds, on_tick);
        if (timer_) ticking()[timer_] = this;
    }
}

void ProgramRuns::check() {
    std::vector<std::string> failures;
    std::erase_if(runs_, [&](ProgramRun& run) {
        const auto status = run.poll();
        if (status && *status != 0) {
            std::string text = name_ + " ended with exit status " + std::to_string(*status) + ".";
            if (!run.first_error_line().empty()) text += "\n" + run.first_error_line();
            failures.push_back(std::move(text));
        }
        return status.has_value();
    });
    if (runs_.empty()) stop_ticking();
    // Told once the list is settled, since a box runs the message loop, and this timer with it.
    for (const std::string& failure : failures) tell_(failure);
}

void CALLBACK ProgramRuns::on_tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto found = ticking().find(timer);
    if (found != ticking().end()) found->second->check();
}

void ProgramRuns::stop_ticking() {
    if (!timer_) return;
    KillTimer(nullptr, timer_);
    ticking().erase(timer_);
    timer_ = 0;
}
