/*
 * Implements the calls by which a program sets, reads, shows and hides a window's standard scroll
 * bars. Range, page, position and track position live in the window's two `ScrollBarState` fields,
 * while visibility is a matter of the window's style bits alone. A bar can therefore be set up
 * while it is hidden.
 */
#include <algorithm>

#include "../exported_call.h"
#include "window.h"

namespace win32 {
namespace {

// Answers null for `SB_BOTH` and other values, since the state calls work on a single bar;
// `style_bits` accepts `SB_BOTH`.
ScrollBarState* bar_of(Window& window, int bar) {
    switch (bar) {
        case SB_VERT: return &window.vertical_bar;
        case SB_HORZ: return &window.horizontal_bar;
        default: return nullptr;
    }
}

DWORD style_bits(int bar) {
    switch (bar) {
        case SB_VERT: return WS_VSCROLL;
        case SB_HORZ: return WS_HSCROLL;
        case SB_BOTH: return WS_VSCROLL | WS_HSCROLL;
        default: return 0;
    }
}

// The position stays where a whole page still fits into the range.
int kept_position(const ScrollBarState& bar) {
    // With range 0 to 99 and page 25 the last position is 75, which shows 75 to 99. Without a page
    // it is the maximum itself.
    const long long last = bar.page > 0 ? static_cast<long long>(bar.max) - bar.page + 1 : bar.max;
    // The inner max keeps the upper bound from falling below the minimum, which clamp does not
    // allow.
    return static_cast<int>(std::clamp<long long>(bar.pos, bar.min, std::max<long long>(bar.min, last)));
}

}  // namespace

}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL) {
    return exported_call("SetScrollInfo", 0, [&] {
        win32::Window* found = find_window(window);
        win32::ScrollBarState* state = found ? win32::bar_of(*found, bar) : nullptr;
        if (!state || !info) return 0;
        // Range, page and position are applied in this order because the page is capped by the new
        // range and the position by both.
        if (info->fMask & SIF_RANGE) {
            state->min = info->nMin;
            // A maximum below the minimum is raised to it, so the range holds at least one
            // position.
            state->max = std::max(info->nMin, info->nMax);
        }
        if (info->fMask & SIF_PAGE) {
            const long long range = static_cast<long long>(state->max) - state->min + 1;
            // A page of 200 on a range of 0 to 99 is stored as 100.
            state->page = static_cast<UINT>(std::min<long long>(info->nPage, range));
        }
        if (info->fMask & SIF_POS) state->pos = info->nPos;
        // Runs even when no position was passed, as a smaller range or larger page can push the
        // old one out: position 90 becomes 75 once the page is 25 in 0 to 99. The caller gets the
        // position as adjusted.
        state->pos = win32::kept_position(*state);
        return state->pos;
    });
}

extern "C" BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    return exported_call("GetScrollInfo", FALSE, [&] {
        win32::Window* found = find_window(window);
        const win32::ScrollBarState* state = found ? win32::bar_of(*found, bar) : nullptr;
        if (!state || !info) return FALSE;
        // Fields whose mask bit is not set are left as the caller had them.
        if (info->fMask & SIF_RANGE) {
            info->nMin = state->min;
            info->nMax = state->max;
        }
        if (info->fMask & SIF_PAGE) info->nPage = state->page;
        if (info->fMask & SIF_POS) info->nPos = state->pos;
        // Outside a thumb drag there is no track position, so the current position stands in.
        if (info->fMask & SIF_TRACKPOS) info->nTrackPos = state->track.value_or(state->pos);
        return TRUE;
    });
}

// The style bits are the bars' switches, as the client area follows them.
extern "C" BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
    return exported_call("ShowScrollBar", FALSE, [&] {
        win32::Window* found = find_window(window);
        const DWORD bits = win32::style_bits(bar);
        if (!found || bits == 0) return FALSE;
        const DWORD style = show ? found->style | bits : found->style & ~bits;
        // Nothing changes, so the window is not repainted.
        if (style == found->style) return TRUE;
        found->style = style;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    });
}
