#pragma once

#include <windows.h>

#include <string>

#include "pixel_buffer.h"

namespace win32 {

// The window and its shown descendants as they look: non-client parts in system colours, then
// WM_ERASEBKGND and WM_PAINT for each window, parents before children, siblings from the
// bottom of the Z order up; a shown drag image on top.
PixelBuffer render_window(HWND window);

// The script step `snapshot NAME`; throws std::runtime_error when there is no active window
// or the file cannot be written.
void take_scripted_snapshot(const std::string& name);
// With WIN32_SNAPSHOT_DIR set, the active window before each scripted step, as step-0001.png ...
void snapshot_before_step();

}  // namespace win32
