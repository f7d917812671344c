#pragma once

#include <windows.h>

#include <cstdint>

namespace win32 {

// Milliseconds since the program started, on a clock that only the scripted user moves.
std::uint64_t clock_now();
void set_clock_now(std::uint64_t milliseconds);
DWORD tick_count();
void set_clock_start(DWORD tick_count, const SYSTEMTIME& date);

}  // namespace win32
