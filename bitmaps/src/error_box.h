#pragma once

#include <windows.h>

namespace loomkit {

// The library's one way of reporting a failure: a box with only an OK button, owned by the
// owner window (null for none).
void show_error(HWND owner, const char* text);

}  // namespace loomkit
