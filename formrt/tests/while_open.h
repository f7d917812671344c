#pragma once

#include <functional>

// Runs the look in the middle of the next modal loop: the scripted user moves the clock, and a
// timer of the thread fires inside whatever dialog is open then.
void look_while_open(std::function<void()> look);
