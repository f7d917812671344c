#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::user {
struct Box;
}

namespace win32 {

struct StepArgument {
    std::string text;
    bool quoted = false;
};

struct Step {
    std::string name;
    std::vector<StepArgument> arguments;
    int line = 0;  // line of the script file; 0 for steps queued by a program
};

void queue_step(Step step);

// A loop waits on an empty queue: the next input step turns into input, or the clock moves
// on. False when the script failed and a test's failure handler returned.
bool let_user_act();
// As let_user_act, but only when an input step comes next; false otherwise.
bool let_user_act_if_input();
// The arguments of the next step, which must be named `name`; nothing when the script failed.
std::optional<std::vector<StepArgument>> take_answer(std::string_view name);

// Ends the program with status 3 after the message, or tells the test's handler.
void fail(const std::string& message);
void count_dispatch();
bool echo_boxes();

// Names what waits for the user while it lives: `dialog "Demo"`, `message box "Demo"`.
class Waiting {
public:
    explicit Waiting(std::string what);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

// Message boxes are recorded when they open and get their answer when it comes.
std::size_t record_box(user::Box box);
void set_box_answer(std::size_t box, int answer);

}  // namespace win32
