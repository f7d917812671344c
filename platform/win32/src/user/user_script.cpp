#include "user_script.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "../kernel/process_end.h"
#include "../lasting_state.h"
#include "../window/user_record.h"
#include "script_errors.h"
#include "script_parser.h"
#include "scripted_snapshot.h"
#include "user_steps.h"
#include "win32/user.h"

namespace win32 {
namespace {

struct User {
    std::deque<Step> steps;
    bool script_read = false;
};

User& the_user() {
    static User& person = lasting_state<User>();
    return person;
}

std::string where(const Step& step) {
    return step.line ? "win32: script line " + std::to_string(step.line) + ": "
                     : "win32: step " + step.name + ": ";
}

// The script file is read and checked whole when the program starts (below), so a bad line ends
// the run before the program did anything.
bool read_script() {
    User& person = the_user();
    if (person.script_read) return true;
    person.script_read = true;
    const char* path = std::getenv("WIN32_SCRIPT");
    if (!path || !*path) return true;
    const std::string cannot_read = std::string("win32: cannot read the script ") + path + ": ";
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown)) {
        fail(cannot_read + "it is a folder");
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        fail(cannot_read + std::strerror(errno));
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            if (auto step = parse_script_line(line, number)) person.steps.push_back(std::move(*step));
        } catch (const BadStep& error) {
            fail("win32: script line " + std::to_string(number) + ": " + error.message());
            return false;
        }
    }
    if (file.bad()) {
        fail(cannot_read + std::strerror(errno));
        return false;
    }
    return true;
}

bool script_set() {
    const char* path = std::getenv("WIN32_SCRIPT");
    return path && *path;
}

// The next step, when there is one and it is of the kind that waits.
const Step* next_step(bool input) {
    if (!read_script()) return nullptr;
    User& person = the_user();
    if (person.steps.empty()) {
        const bool scripted = script_set() || in_test();
        fail("win32: nothing scripted: " + what_waits() + " waits for the user" +
             (scripted ? "" : "; set WIN32_SCRIPT to a file of the user's steps"));
        return nullptr;
    }
    const Step& step = person.steps.front();
    if (is_input_step(step.name) != input) {
        fail(where(step) + what_waits() + " waits for the user, not for " + step.name);
        return nullptr;
    }
    return &step;
}

Step take_step() {
    User& person = the_user();
    Step step = std::move(person.steps.front());
    person.steps.pop_front();
    reset_dispatch_count();
    return step;
}

// Runs what a step causes; false once its failure is told.
template <typename Action>
bool attempt(const Step& step, Action&& action) {
    try {
        action();
        return true;
    } catch (const StepRefused& refusal) {
        fail(where(step) + refusal.message());
        return false;
    } catch (const std::runtime_error& error) {
        fail(where(step) + error.what());
        return false;
    }
}

bool perform(const Step& step) {
    return attempt(step, [&] {
        snapshot_before_step();
        run_input_step(step);
    });
}

// A person may look at the screen while it asks them something: the snapshots before the answer.
bool take_snapshots_before_answer() {
    for (;;) {
        if (!read_script()) return false;
        const auto& steps = the_user().steps;
        if (steps.empty() || steps.front().name != "snapshot") return true;
        if (!perform(take_step())) return false;
    }
}

// The script's steps, and those programs and tests queue, stand in for the person at the screen.
class ScriptedUser final : public StepSource {
public:
    bool act() override {
        if (clock_moving()) {
            move_clock_on();
            return true;
        }
        if (!next_step(true)) return false;
        return perform(take_step());
    }

    bool act_if_input() override {
        if (clock_moving()) {
            move_clock_on();
            return true;
        }
        if (!read_script()) return false;
        const auto& steps = the_user().steps;
        if (steps.empty() || !is_input_step(steps.front().name)) return false;
        return perform(take_step());
    }

    std::optional<std::vector<StepArgument>> take_answer(std::string_view name) override {
        // The user waited for this.
        if (waiting_in_real_time()) stop_clock();
        if (!take_snapshots_before_answer()) return std::nullopt;
        const Step* step = next_step(false);
        if (!step) return std::nullopt;
        if (step->name != name) {
            fail(where(*step) + what_waits() + " waits for the user, not for " + step->name);
            return std::nullopt;
        }
        if (!attempt(*step, snapshot_before_step)) return std::nullopt;
        return take_step().arguments;
    }
};

// A script that still has steps when the program ends did not run as written: a step meant for
// a form that closed too early would otherwise pass unseen.
void check_no_steps_left() {
    const auto& steps = the_user().steps;
    if (steps.empty() || in_test()) return;
    fail(where(steps.front()) + "the program ended with " + std::to_string(steps.size()) +
         (steps.size() == 1 ? " step" : " steps") + " left, the first: " + script_line(steps.front()));
}

// The script answers for the user from the moment the library loads, before any loop can wait.
[[maybe_unused]] const bool script_read_at_start = [] {
    static ScriptedUser& user = lasting_state<ScriptedUser>();
    install_step_source(user);
    const bool read = read_script();
    on_process_end(check_no_steps_left);
    return read;
}();

}  // namespace

void queue_step(Step step) {
    if (const auto fault = check_step(step)) throw BadStep(step.name + ": " + *fault);
    the_user().steps.push_back(std::move(step));
}

}  // namespace win32

namespace win32::user {

std::size_t steps_left() { return the_user().steps.size(); }

void start_test(FailureHandler handler) {
    User& person = the_user();
    person.steps.clear();
    person.script_read = true;
    start_record(std::move(handler));
    stop_clock();
}

}  // namespace win32::user
