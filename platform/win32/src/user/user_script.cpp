#include "user_script.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "../graphics/snapshot.h"
#include "script_parser.h"
#include "user_steps.h"
#include "win32/user.h"

namespace win32 {
namespace {

constexpr std::uint64_t spin_limit = 1'000'000;

struct User {
    std::deque<Step> steps;
    bool script_read = false;
    std::vector<std::string> waiting;
    std::uint64_t dispatches = 0;
    user::FailureHandler handler;
    std::vector<user::Box> boxes;
};

User& the_user() {
    static User person;
    return person;
}

std::string what_waits() {
    const auto& waiting = the_user().waiting;
    return waiting.empty() ? "message loop" : waiting.back();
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
    std::ifstream file(path);
    if (!file) {
        fail(std::string("win32: cannot read the script ") + path);
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            if (auto step = parse_script_line(line, number)) person.steps.push_back(std::move(*step));
        } catch (const std::invalid_argument& error) {
            fail("win32: script line " + std::to_string(number) + ": " + error.what());
            return false;
        }
    }
    return true;
}

[[maybe_unused]] const bool script_read_at_start = read_script();

bool script_set() {
    const char* path = std::getenv("WIN32_SCRIPT");
    return path && *path;
}

// The next step, when there is one and it is of the kind that waits.
const Step* next_step(bool input) {
    if (!read_script()) return nullptr;
    User& person = the_user();
    if (person.steps.empty()) {
        const bool scripted = script_set() || person.handler;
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
    person.dispatches = 0;
    return step;
}

bool act(const Step& step) {
    try {
        snapshot_before_step();
        run_input_step(step);
        return true;
    } catch (const std::runtime_error& error) {
        fail(where(step) + error.what());
        return false;
    }
}

}  // namespace

void queue_step(Step step) {
    if (const auto fault = check_step(step)) throw std::invalid_argument(step.name + ": " + *fault);
    the_user().steps.push_back(std::move(step));
}

bool let_user_act() {
    if (clock_moving()) {
        move_clock_on();
        return true;
    }
    if (!next_step(true)) return false;
    return act(take_step());
}

bool let_user_act_if_input() {
    if (clock_moving()) {
        move_clock_on();
        return true;
    }
    if (!read_script()) return false;
    const auto& steps = the_user().steps;
    if (steps.empty() || !is_input_step(steps.front().name)) return false;
    return act(take_step());
}

std::optional<std::vector<StepArgument>> take_answer(std::string_view name) {
    const Step* step = next_step(false);
    if (!step) return std::nullopt;
    if (step->name != name) {
        fail(where(*step) + what_waits() + " waits for the user, not for " + step->name);
        return std::nullopt;
    }
    return take_step().arguments;
}

void fail(const std::string& message) {
    if (const auto& handler = the_user().handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    // The program is stopped in the middle of its work: nothing of it may run any more, not
    // even the destructors of what it holds, so only the output streams are flushed.
    std::fflush(nullptr);
    std::_Exit(3);
}

void count_dispatch() {
    User& person = the_user();
    if (++person.dispatches < spin_limit) return;
    person.dispatches = 0;
    fail("win32: " + std::to_string(spin_limit) + " messages dispatched without a step of the user while " +
         what_waits() + " runs");
}

bool echo_boxes() { return !the_user().handler; }

std::size_t record_box(user::Box box) {
    auto& boxes = the_user().boxes;
    boxes.push_back(std::move(box));
    return boxes.size() - 1;
}

void set_box_answer(std::size_t box, int answer) {
    auto& boxes = the_user().boxes;
    if (box < boxes.size()) boxes[box].answer = answer;
}

Waiting::Waiting(std::string what) { the_user().waiting.push_back(std::move(what)); }

Waiting::~Waiting() { the_user().waiting.pop_back(); }

}  // namespace win32

namespace win32::user {

std::size_t steps_left() { return the_user().steps.size(); }

std::vector<Box> boxes() { return the_user().boxes; }

void start_test(FailureHandler handler) {
    User& person = the_user();
    person.steps.clear();
    person.boxes.clear();
    person.dispatches = 0;
    person.script_read = true;
    person.handler = std::move(handler);
    stop_clock();
}

}  // namespace win32::user
