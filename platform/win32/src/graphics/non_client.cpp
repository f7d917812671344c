#include "non_client.h"

#include <algorithm>
#include <string>

#include "../controls/arrow_glyph.h"
#include "../window/geometry.h"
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
    const int top = bar.top + (bar.bottom - bar.top - side) / 2;
    if (draw_icon_in(dc, icon, {bar.left + 2, top, bar.left + 2 + side, top + side})) bar.left += side + 2;
}

void paint_caption(HDC dc, const Window& window, RECT bar) {
    fill(dc, bar, COLOR_ACTIVECAPTION);
    paint_caption_icon(dc, window, bar);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    SetBkMode(dc, TRANSPARENT);
    bar.left += 4;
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
        RECT measured = item;
        DrawTextW(dc, text, length, &measured, DT_SINGLELINE | DT_CALCRECT);
        DrawTextW(dc, text, length, &item, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        item.left = measured.right + 12;
    }
    SelectObject(dc, old);
}

void raised_box(HDC dc, RECT box) {
    fill(dc, box, COLOR_BTNFACE);
    DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
}

void arrow_button(HDC dc, RECT box, ArrowDirection direction) {
    raised_box(dc, box);
    draw_arrow_glyph(dc, {(box.left + box.right) / 2, (box.top + box.bottom) / 2}, direction,
                     GetSysColorBrush(COLOR_BTNTEXT));
}

// A track between two arrow buttons along one axis; `start` and `end` bound the track, `across`
// gives the bar's other two edges. Without anything to scroll the track shows no thumb.
struct BarShape {
    bool vertical;
    int start;
    int end;
    int across_low;
    int across_high;

    RECT span(int from, int to) const {
        return vertical ? RECT{across_low, from, across_high, to} : RECT{from, across_low, to, across_high};
    }
};

void paint_bar(HDC dc, const BarShape& shape, const ScrollBarState& state) {
    const int arrow = std::min(scroll_bar_width, (shape.end - shape.start) / 2);
    fill(dc, shape.span(shape.start, shape.end), COLOR_SCROLLBAR);
    arrow_button(dc, shape.span(shape.start, shape.start + arrow),
                 shape.vertical ? ArrowDirection::up : ArrowDirection::left);
    arrow_button(dc, shape.span(shape.end - arrow, shape.end),
                 shape.vertical ? ArrowDirection::down : ArrowDirection::right);
    const long long range = static_cast<long long>(state.max) - state.min + 1;
    const long long page = state.page;
    const int track = shape.end - shape.start - 2 * arrow;
    if (page <= 0 || page >= range || track <= 0) return;
    const int thumb = std::clamp(static_cast<int>(track * page / range), std::min(track, 8), track);
    const long long moved = static_cast<long long>(state.pos) - state.min;
    const int offset = static_cast<int>(std::clamp<long long>((track - thumb) * moved / (range - page), 0, track - thumb));
    const int top = shape.start + arrow + offset;
    raised_box(dc, shape.span(top, top + thumb));
}

}  // namespace

void paint_scroll_bars(HWND handle) {
    const Window* window = find_window(handle);
    if (!window || !(window->style & (WS_VSCROLL | WS_HSCROLL))) return;
    const RECT insets = frame_insets(window->style, window->ex_style, has_menu_bar(*window));
    const RECT client = client_rect(*window);
    const int right = insets.left + client.right;
    const int bottom = insets.top + client.bottom;
    const ScrollBarState vertical = window->vertical_bar;
    const ScrollBarState horizontal = window->horizontal_bar;
    const bool both = (window->style & WS_VSCROLL) && (window->style & WS_HSCROLL);
    const HDC dc = GetWindowDC(handle);
    if (window->style & WS_VSCROLL) {
        paint_bar(dc, {true, insets.top, bottom, right, right + scroll_bar_width}, vertical);
    }
    if (window->style & WS_HSCROLL) {
        paint_bar(dc, {false, insets.left, right, bottom, bottom + scroll_bar_width}, horizontal);
    }
    if (both) fill(dc, {right, bottom, right + scroll_bar_width, bottom + scroll_bar_width}, COLOR_BTNFACE);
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
    LONG top = insets.left;
    DWORD style = window->style;
    if (!(style & (WS_POPUP | WS_CHILD))) style |= WS_CAPTION;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        paint_caption(dc, *window, {insets.left, top, width - insets.right, top + caption_height});
        top += caption_height;
    }
    if (menu) paint_menu_bar(dc, window->menu, {insets.left, top, width - insets.right, top + menu_height});
    ReleaseDC(handle, dc);
}

}  // namespace win32
