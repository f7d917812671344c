/*
 * Keeps one process-wide dialog error code, 0 at first, which CommDlgExtendedError reads without
 * clearing.
 */
#include "dialog_error.h"

#include <commdlg.h>

namespace win32 {
namespace {

DWORD& last_error() {
    static DWORD code = 0;
    return code;
}

}  // namespace

void set_dialog_error(DWORD code) { last_error() = code; }

}  // namespace win32

extern "C" DWORD CommDlgExtendedError(void) { return win32::last_error(); }
