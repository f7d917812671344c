/*
 * Decides whether misuse of the table is reported, and where the reports go: to the sink if one is
 * set, otherwise to stderr. Strict mode starts on when CORERUN_STRICT is exactly "1", and
 * set_strict can switch it later.
 */
#include "strict_mode.hpp"

#include "runtime.hpp"

#include <corerun/corerun.hpp>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace corerun {
namespace {

struct StrictState {
    bool on = false;
    bool exit_report_registered = false;
    ReportSink sink;
};

void report_at_exit() { report_held_references(); }

// Takes the state as an argument because it also runs while state() is still creating it, where
// calling state() again would re-enter the static's initialization. The flag keeps the exit report
// from being registered again when strict mode is switched off and on.
void turn_on(StrictState& state) {
    state.on = true;
    if (state.exit_report_registered) return;
    state.exit_report_registered = true;
    std::atexit(report_at_exit);
}

StrictState& state() {
    // Never destroyed: the exit report and dying objects may still report.
    static StrictState* instance = [] {
        auto* created = new StrictState;
        if (const char* value = std::getenv("CORERUN_STRICT");
            value && std::string_view(value) == "1")
            turn_on(*created);
        return created;
    }();
    return *instance;
}

}  // namespace

void set_strict(bool on) {
    if (on)
        turn_on(state());
    else
        state().on = false;
}

bool strict() { return state().on; }

ReportSink set_report_sink(ReportSink sink) { return std::exchange(state().sink, std::move(sink)); }

void report(const std::string& what) {
    StrictState& s = state();
    if (!s.on) return;
    const std::string line = "corerun: " + what;
    if (s.sink)
        s.sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Lists what is still held without releasing it. If strict mode is off by the time of the exit,
// report drops the lines.
void report_held_references() {
    HandleTable& handles = runtime().handles;
    for (jint id : handles.globally_held()) {
        const Entry& entry = *handles.find(id);
        report(std::to_string(entry.globals) + " global reference(s) still held on " +
               described(id, entry));
    }
}

}  // namespace corerun
