/*
 * Paints what surrounds a window's client area: frame, caption and menu bar in one pass, scroll
 * bars in another. Both passes look the window up, take its geometry from helpers (frame_insets,
 * bar_layout) and draw through the window DC, where (0, 0) is the window's top left corner. The
 * frame pass works from the outside in, with a running top that moves down past each strip it has
 * painted. An unknown handle, or a window with nothing to paint, ends a pass before a DC is taken.
 */
#include "non_client.h"

#include <algorithm>
#include <string>

#include "../controls/arrow_glyph.h"
#include "../window/geometry.h"
#include "../window/scroll_bar_parts.h"
#include "../window/window.h"
#include "image_resources.h"

namespace win32 {
namespace {

void fill(HDC dc, RECT rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

// A window with a system menu shows its icon at the caption's left, at the small size; the
// small icon it was given, else its big one.
void paint_caption_icon(HDC dc, const Window& window, RECT& bar) {
    const HICON icon = window.small_icon ? window.small_icon : window.big_icon;
    if (!(window.style & WS_SYSMENU) || !icon) return;
    const int side = GetSystemMetrics(SM_CXSMICON);
    // Centres the icon in the bar: with a bar 20 high and a side of 16 it starts 2 below the top.
    const int top = bar.top + (bar.bottom - bar.top - side) / 2;
    // The bar is shared with the caller, so moving its left edge makes the text start after the
    // icon. A handle that cannot be drawn leaves the edge where it was, and no gap appears.
    if (draw_icon_in(dc, icon, {bar.left + 2, top, bar.left + 2 + side, top + side})) bar.left += side + 2;
}

void paint_caption(HDC dc, const Window& window, RECT bar) {
    fill(dc, bar, COLOR_ACTIVECAPTION);
    paint_caption_icon(dc, window, bar);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    SetBkMode(dc, TRANSPARENT);
    bar.left += 4;
    // DT_NOPREFIX shows an ampersand in the title as it is; the menu bar leaves the flag out, so
    // there an ampersand marks the underlined letter.
    DrawTextW(dc, window.text.c_str(), static_cast<int>(window.text.size()), &bar,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void paint_menu_bar(HDC dc, HMENU menu, RECT bar) {
    fill(dc, bar, COLOR_MENU);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT item = bar;
    item.left += 6;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        WCHAR text[128] = {};
        const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
        // DT_CALCRECT draws nothing and shrinks the rectangle to the text, so it works on a copy;
        // item keeps the bar's full height, which DT_VCENTER needs.
        RECT measured = item;
        DrawTextW(dc, text, length, &measured, DT_SINGLELINE | DT_CALCRECT);
        DrawTextW(dc, text, length, &item, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // An item that starts at 6 and measures 30 puts the next one at 48.
        item.left = measured.right + 12;
    }
    SelectObject(dc, old);
}

void raised_box(HDC dc, RECT box) {
    fill(dc, box, COLOR_BTNFACE);
    DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
}

void paint_bar(HDC dc, const BarLayout& bar) {
    // The track goes first over the full length; the arrows and the thumb are then painted on top
    // of it.
    fill(dc, bar.span(bar.start, bar.end), COLOR_SCROLLBAR);
    // A bar with nothing to scroll greys its arrows, as it does not move.
    const HBRUSH ink = GetSysColorBrush(bar.scrolls ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    draw_arrow_button(dc, bar.span(bar.start, bar.start + bar.arrow),
                      bar.vertical ? ArrowDirection::up : ArrowDirection::left, ink);
    draw_arrow_button(dc, bar.span(bar.end - bar.arrow, bar.end),
                      bar.vertical ? ArrowDirection::down : ArrowDirection::right, ink);
    // Without a thumb position the bar shows only its track and arrows.
    if (bar.thumb_start) raised_box(dc, bar.span(*bar.thumb_start, *bar.thumb_start + bar.thumb_length));
}

}  // namespace

void paint_scroll_bars(HWND handle) {
    const Window* window = find_window(handle);
    if (!window) return;
    const auto vertical = bar_layout(*window, SB_VERT);
    const auto horizontal = bar_layout(*window, SB_HORZ);
    if (!vertical && !horizontal) return;
    const HDC dc = GetWindowDC(handle);
    if (vertical) paint_bar(dc, *vertical);
    if (horizontal) paint_bar(dc, *horizontal);
    if (vertical && horizontal) {
        // Where both bars are shown they leave a corner that belongs to neither: its x range is
        // the vertical bar's thickness, its y range the horizontal bar's.
        fill(dc, {vertical->across_low, horizontal->across_low, vertical->across_high, horizontal->across_high},
             COLOR_BTNFACE);
    }
    ReleaseDC(handle, dc);
}

void paint_non_client(HWND handle) {
    const Window* window = find_window(handle);
    if (!window) return;
    const bool menu = has_menu_bar(*window);
    const RECT insets = frame_insets(window->style, window->ex_style, menu);
    if (insets.left == 0 && insets.top == 0) return;
    const HDC dc = GetWindowDC(handle);
    const LONG width = window->rect.right - window->rect.left;
    const LONG height = window->rect.bottom - window->rect.top;
    RECT whole{0, 0, width, height};
    fill(dc, whole, COLOR_BTNFACE);
    if (insets.left >= 2) {
        DrawEdge(dc, &whole, EDGE_RAISED, BF_RECT);
    } else if (insets.left == 1) {
        FrameRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
    // The left inset serves as the frame's thickness at the top too; the caption and the menu bar
    // then start below it in turn.
    LONG top = insets.left;
    DWORD style = window->style;
    // A window that is neither popup nor child has a caption whether or not its style asks for
    // one. Only the local copy of the style changes.
    if (!(style & (WS_POPUP | WS_CHILD))) style |= WS_CAPTION;
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so both must be present; a plain test
    // for nonzero would give a merely bordered window a caption.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        paint_caption(dc, *window, {insets.left, top, width - insets.right, top + caption_height});
        top += caption_height;
    }
    if (menu) paint_menu_bar(dc, window->menu, {insets.left, top, width - insets.right, top + menu_height});
    ReleaseDC(handle, dc);
}

}  // namespace win32
