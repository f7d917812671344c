/*
 * Sends a control's notification to its parent and waits for it to be handled; without a parent
 * nothing is sent.
 */
#include "parent_notice.h"

namespace win32 {

void notify_parent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (!parent) return;
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

}  // namespace win32
