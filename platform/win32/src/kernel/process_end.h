#pragma once

#include <functional>

namespace win32 {

// A check that runs once when the process ends: by returning from main, by exit or by
// ExitProcess. It may end the process itself with another status.
void on_process_end(std::function<void()> check);

}  // namespace win32
