/*
 * Shows the library's failures in a modal box that returns once dismissed.
 */
#include "error_box.h"

namespace loomkit {

void show_error(HWND owner, const char* text) { MessageBoxA(owner, text, "loomkit.DLL Error", MB_OK); }

}  // namespace loomkit
