#pragma once

#include <windows.h>

namespace win32 {

// What CommDlgExtendedError answers until the next common dialog ends.
void set_dialog_error(DWORD code);

}  // namespace win32
