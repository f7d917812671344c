#pragma once

#include <windows.h>

namespace win32 {

void set_last_error(DWORD error);

// The platform's error code for a failure the C library reports through errno.
DWORD error_from_errno(int error);

}  // namespace win32
