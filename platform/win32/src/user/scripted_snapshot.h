#pragma once

#include <string>

namespace win32 {

// The script step `snapshot NAME`: the active window, or the waiting message box over its window.
// Throws StepRefused when there is neither or the file cannot be written.
void take_scripted_snapshot(const std::string& name);
// With WIN32_SNAPSHOT_DIR set, the same picture before each scripted step, as step-0001.png ...
void snapshot_before_step();

}  // namespace win32
