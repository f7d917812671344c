/*
 * Declares the default window procedure, which takes a window procedure's usual arguments.
 */
#pragma once

#include <windows.h>

namespace win32 {

LRESULT default_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace win32
