#include "row_scroll_bar.h"

namespace win32 {

void set_row_bar(HWND control, const ShownRows& rows) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = rows.count > 0 ? rows.count - 1 : 0;
    info.nPage = static_cast<UINT>(rows.page > 0 ? rows.page : 0);
    info.nPos = rows.top;
    SetScrollInfo(control, SB_VERT, &info, TRUE);
}

void show_row_bar_on_overflow(HWND control, const ShownRows& rows) {
    ShowScrollBar(control, SB_VERT, rows.count > rows.page);
    set_row_bar(control, rows);
}

}  // namespace win32
