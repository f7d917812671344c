#pragma once

#include "user_script.h"

namespace win32 {

// Turns an input step into what a person causes; throws StepRefused when the step
// does not fit the screen (missing or ambiguous target, grayed menu entry, ...).
void run_input_step(const Step& step);

// advance_clock moves the clock in stages, one timer tick at a time; wait does so as the wall
// clock goes.
bool clock_moving();
void move_clock_on();
void stop_clock();
// Whether a wait step is under way, which whatever asks the user ends.
bool waiting_in_real_time();

}  // namespace win32
