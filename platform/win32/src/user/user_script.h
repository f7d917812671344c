#pragma once

#include <string>
#include <vector>

#include "../window/step_source.h"

namespace win32 {

struct Step {
    std::string name;
    std::vector<StepArgument> arguments;
    int line = 0;  // line of the script file; 0 for steps queued by a program
};

// Throws BadStep, a std::invalid_argument, when the step does not exist or its arguments do
// not fit it.
void queue_step(Step step);

}  // namespace win32
