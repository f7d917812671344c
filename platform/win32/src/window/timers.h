#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace win32 {

// WM_TIMER for the earliest due timer whose window is accepted; taking it schedules the next tick.
std::optional<MSG> due_timer(const std::function<bool(HWND)>& accepted, bool take);
// The earliest moment after now at which a timer falls due.
std::optional<std::uint64_t> next_timer_due();
void kill_timers_of(HWND window);

}  // namespace win32
