/*
 * Reports a control's scrolling to its parent window, and does nothing when there is none.
 */
#include "scroll_notice.h"

namespace win32 {

void send_scroll(HWND control, UINT message, WORD code, WORD position) {
    const HWND parent = GetParent(control);
    if (!parent) return;
    SendMessageW(parent, message, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(control));
}

}  // namespace win32
