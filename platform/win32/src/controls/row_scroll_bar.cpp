/*
 * Turns the rows a list shows into scroll bar settings, and a scroll code back into a top row.
 * Nothing is stored here, so the caller keeps the new top and sets the bar again.
 */
#include "row_scroll_bar.h"

#include <algorithm>

namespace win32 {

void set_row_bar(HWND control, const ShownRows& rows, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = rows.count > 0 ? rows.count - 1 : 0;
    info.nPage = static_cast<UINT>(rows.page > 0 ? rows.page : 0);
    info.nPos = rows.top;
    SetScrollInfo(control, bar, &info, TRUE);
}

void show_row_bar_on_overflow(HWND control, const ShownRows& rows) {
    ShowScrollBar(control, SB_VERT, rows.count > rows.page);
    set_row_bar(control, rows);
}

int scrolled_top(const ShownRows& rows, WORD code, int thumb, int line) {
    const int page = std::max(1, rows.page);
    int top = rows.top;
    switch (code) {
        case SB_LINEUP: top -= line; break;
        case SB_LINEDOWN: top += line; break;
        case SB_PAGEUP: top -= page; break;
        case SB_PAGEDOWN: top += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = thumb; break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = rows.count; break;
        default: return rows.top;
    }
    // With 10 rows and a page of 4, SB_BOTTOM's 10 becomes 6. The inner max keeps the upper bound
    // at 0 when the rows don't fill a page.
    return std::clamp(top, 0, std::max(0, rows.count - rows.page));
}

}  // namespace win32
