#pragma once

#include "win32/export.h"

// What tests see of the person at the screen.
namespace win32::user {

// Beeps made through MessageBeep since the start or the last reset_beeps.
QN_WIN32_API int beep_count();
QN_WIN32_API void reset_beeps();

}  // namespace win32::user
