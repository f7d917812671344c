/*
 * Sends call lines to a log file, to a list in memory, or to both at once. The state is created on
 * first use, which is also when CORERUN_LOG is read, so changing the variable later has no effect.
 */
#include "recording.hpp"

#include <corerun/corerun.hpp>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace corerun {
namespace {

struct RecordingState {
    std::FILE* log = nullptr;
    bool in_memory = false;
    std::vector<std::string> lines;
    bool active() const { return log != nullptr || in_memory; }
};

RecordingState& state() {
    // Never destroyed, so calls made during static destruction are still recorded.
    static RecordingState* instance = [] {
        auto* created = new RecordingState;
        // An empty value counts as unset. The file is opened for appending, so earlier content
        // stays.
        if (const char* path = std::getenv("CORERUN_LOG"); path && *path) {
            created->log = std::fopen(path, "a");
            if (created->log == nullptr)
                std::fprintf(stderr, "corerun: cannot open the call log %s\n", path);
        }
        return created;
    }();
    return *instance;
}

}  // namespace

bool recording() { return state().active(); }

void record(const std::string& line) {
    RecordingState& s = state();
    if (s.in_memory) s.lines.push_back(line);
    if (s.log != nullptr) {
        std::fprintf(s.log, "%s\n", line.c_str());
        // Flushed line by line, so the lines written so far survive an abort.
        std::fflush(s.log);
    }
}

void start_recording() {
    RecordingState& s = state();
    s.lines.clear();
    s.in_memory = true;
}

// Ends the recording in memory and hands over its lines; a log file goes on receiving calls.
std::vector<std::string> stop_recording() {
    RecordingState& s = state();
    s.in_memory = false;
    return std::exchange(s.lines, {});
}

}  // namespace corerun
