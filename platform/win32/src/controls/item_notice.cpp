/*
 * Fills in a notification header and sends it synchronously, so the caller's structure need only
 * live until the call returns; without a parent the header stays untouched.
 */
#include "item_notice.h"

namespace win32 {

LRESULT send_notice(HWND control, UINT code, NMHDR& header) {
    const HWND parent = GetParent(control);
    if (!parent) return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    return SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT send_notice(HWND control, UINT code) {
    NMHDR header{};
    return send_notice(control, code, header);
}

}  // namespace win32
