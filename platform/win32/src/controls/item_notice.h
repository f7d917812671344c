#pragma once

#include <windows.h>

namespace win32 {

// Sends WM_NOTIFY with the code to the control's parent, the header filled in from the
// control; the parent's answer, 0 without a parent.
LRESULT send_notice(HWND control, UINT code, NMHDR& header);

// Sends a notification that carries nothing beyond its header, as NM_CLICK does.
LRESULT send_notice(HWND control, UINT code);

// For the notification structures, which all begin with their header `hdr`.
template <typename Notice>
LRESULT send_notice(HWND control, UINT code, Notice& notice) {
    return send_notice(control, code, notice.hdr);
}

}  // namespace win32
