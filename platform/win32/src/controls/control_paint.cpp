/*
 * Asks a control's parent for its background brush. The default colours go into the DC before the
 * message is sent, so that the parent's handler can replace them.
 */
#include "control_paint.h"

namespace win32 {

HBRUSH parent_brush(HWND control, HDC dc, UINT ctlcolor_message, int fallback_colour) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(fallback_colour));
    const HWND parent = GetParent(control);
    const auto answer =
        parent ? SendMessageW(parent, ctlcolor_message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))
               : 0;
    return answer ? reinterpret_cast<HBRUSH>(answer) : GetSysColorBrush(fallback_colour);
}

}  // namespace win32
