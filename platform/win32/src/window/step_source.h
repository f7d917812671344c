#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

struct StepArgument {
    std::string text;
    bool quoted = false;
};

// Where the steps of the person at the screen come from. The layer waits on it and nothing
// more; the scripted user above implements it and installs itself while the library loads.
class StepSource {
public:
    virtual ~StepSource() = default;

    // A loop waits on an empty queue: the next input step turns into input, or the clock moves
    // on. False when the script failed and a test's failure handler returned.
    virtual bool act() = 0;
    // As act, but only when an input step comes next; false otherwise.
    virtual bool act_if_input() = 0;
    // The arguments of the next step, which must be named `name`; nothing when the script failed.
    virtual std::optional<std::vector<StepArgument>> take_answer(std::string_view name) = 0;
};

void install_step_source(StepSource& source);

// The installed source's answers, for whatever waits for the user.
bool let_user_act();
bool let_user_act_if_input();
std::optional<std::vector<StepArgument>> take_answer(std::string_view name);

}  // namespace win32
