#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "control_paint.h"
#include "tab_control_state.h"

namespace win32 {
namespace {

constexpr int strip_margin = 2;  // between the client edge and the outermost row
constexpr int text_padding = 6;  // on either side of a tab's text
constexpr int row_padding = 7;   // a row is this much higher than the text
constexpr int frame_gap = 4;     // between the client edge and the display area, away from the tabs
constexpr int strip_gap = 2;     // between the rows and the display area
constexpr int lift = 2;          // how far the current tab stands out

enum class Side { top, bottom, left, right };

Side side_of(HWND tabs) {
    const LONG style = GetWindowLongW(tabs, GWL_STYLE);
    if (style & TCS_VERTICAL) return style & TCS_RIGHT ? Side::right : Side::left;
    return style & TCS_BOTTOM ? Side::bottom : Side::top;
}

bool is_vertical(Side side) { return side == Side::left || side == Side::right; }

// Vertical tabs always wrap, as the platform's do.
bool wraps(HWND tabs, Side side) { return is_vertical(side) || (GetWindowLongW(tabs, GWL_STYLE) & TCS_MULTILINE) != 0; }

struct Measures {
    int row_height = 0;
    std::vector<int> lengths;
};

// Vertical tabs stack their letters, so their length grows with the number of letters.
Measures measure(HWND tabs, const TabControlState& state) {
    const bool vertical = is_vertical(side_of(tabs));
    const HDC dc = GetDC(tabs);
    if (state.look.font) SelectObject(dc, state.look.font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Measures measures;
    measures.row_height = metrics.tmHeight + row_padding;
    for (const TabItem& item : state.items) {
        SIZE size{};
        GetTextExtentPoint32W(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
        const int text_length = vertical ? static_cast<int>(item.text.size()) * metrics.tmHeight : size.cx;
        measures.lengths.push_back(text_length + 2 * text_padding);
    }
    ReleaseDC(tabs, dc);
    return measures;
}

// A tab at `along` on its row, counted from the client edge the tabs stand on.
RECT place(Side side, const RECT& client, int along, int length, int row, int row_height) {
    const int outer = strip_margin + row * row_height;
    switch (side) {
        case Side::top: return {along, outer, along + length, outer + row_height};
        case Side::bottom: return {along, client.bottom - outer - row_height, along + length, client.bottom - outer};
        case Side::left: return {outer, along, outer + row_height, along + length};
        case Side::right: return {client.right - outer - row_height, along, client.right - outer, along + length};
    }
    return {};
}

// Moves each side of the rectangle in (or out, with a negative sign) by the strip's depth on
// the tabs' side and the frame gap elsewhere.
void inset(RECT& rect, Side side, int strip_depth, int sign) {
    const int tab_side = sign * (strip_depth + strip_gap);
    const int other = sign * frame_gap;
    rect.left += side == Side::left ? tab_side : other;
    rect.top += side == Side::top ? tab_side : other;
    rect.right -= side == Side::right ? tab_side : other;
    rect.bottom -= side == Side::bottom ? tab_side : other;
}

int strip_depth(const TabLayout& layout, int row_height) {
    return strip_margin + std::max(1, layout.rows) * row_height;
}

TabLayout layout_with(HWND tabs, const TabControlState& state, const Measures& measures) {
    RECT client;
    GetClientRect(tabs, &client);
    const Side side = side_of(tabs);
    const int end = (is_vertical(side) ? client.bottom : client.right) - strip_margin;
    TabLayout layout;
    int along = strip_margin;
    int row = 0;
    for (const int length : measures.lengths) {
        if (wraps(tabs, side) && along > strip_margin && along + length > end) {
            ++row;
            along = strip_margin;
        }
        layout.items.push_back(place(side, client, along, length, row, measures.row_height));
        along += length;
    }
    layout.rows = state.items.empty() ? 0 : row + 1;
    layout.display = client;
    inset(layout.display, side, strip_depth(layout, measures.row_height), 1);
    return layout;
}

RECT lifted(const RECT& tab, Side side) {
    switch (side) {
        case Side::top: return {tab.left - lift, tab.top - lift, tab.right + lift, tab.bottom + 1};
        case Side::bottom: return {tab.left - lift, tab.top - 1, tab.right + lift, tab.bottom + lift};
        case Side::left: return {tab.left - lift, tab.top - lift, tab.right + 1, tab.bottom + lift};
        case Side::right: return {tab.left - 1, tab.top - lift, tab.right + lift, tab.bottom + lift};
    }
    return tab;
}

UINT outer_edges(Side side) {
    switch (side) {
        case Side::top: return BF_LEFT | BF_TOP | BF_RIGHT;
        case Side::bottom: return BF_LEFT | BF_BOTTOM | BF_RIGHT;
        case Side::left: return BF_LEFT | BF_TOP | BF_BOTTOM;
        case Side::right: return BF_RIGHT | BF_TOP | BF_BOTTOM;
    }
    return BF_RECT;
}

// The pane's frame runs along the control's edges, and on the tabs' side between the tabs and the
// display area, so pages placed in the display area leave all four edges in sight.
RECT pane_frame(Side side, RECT client, const RECT& display) {
    switch (side) {
        case Side::top: client.top = display.top - strip_gap; break;
        case Side::bottom: client.bottom = display.bottom + strip_gap; break;
        case Side::left: client.left = display.left - strip_gap; break;
        case Side::right: client.right = display.right + strip_gap; break;
    }
    return client;
}

void draw_stacked(HDC dc, const std::u16string& text, const RECT& rect) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int top = (rect.top + rect.bottom - static_cast<int>(text.size()) * metrics.tmHeight) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        RECT line{rect.left, top + static_cast<int>(i) * metrics.tmHeight, rect.right,
                  top + static_cast<int>(i + 1) * metrics.tmHeight};
        DrawTextW(dc, &text[i], 1, &line, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void draw_tab(HWND tabs, const TabControlState& state, HDC dc, int index, RECT rect) {
    const Side side = side_of(tabs);
    const bool current = index == state.current;
    if (current) rect = lifted(rect, side);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, EDGE_RAISED, outer_edges(side));
    const std::u16string& text = state.items[static_cast<std::size_t>(index)].text;
    if (is_vertical(side)) {
        draw_stacked(dc, text, rect);
    } else {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (current && state.focused) {
        RECT focus{rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3};
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace

TabLayout layout_tabs(HWND tabs, const TabControlState& state) {
    return layout_with(tabs, state, measure(tabs, state));
}

void adjust_rect(HWND tabs, const TabControlState& state, bool larger, RECT& rect) {
    const Measures measures = measure(tabs, state);
    const TabLayout layout = layout_with(tabs, state, measures);
    inset(rect, side_of(tabs), strip_depth(layout, measures.row_height), larger ? -1 : 1);
}

int item_at(const TabLayout& layout, POINT point) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const RECT& rect = layout.items[i];
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void paint_tabs(HWND tabs, const TabControlState& state, HDC dc) {
    RECT client;
    GetClientRect(tabs, &client);
    FillRect(dc, &client, parent_brush(tabs, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    const TabLayout layout = layout_tabs(tabs, state);
    RECT frame = pane_frame(side_of(tabs), client, layout.display);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    if (state.look.font) SelectObject(dc, state.look.font);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(tabs)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        if (static_cast<int>(i) != state.current) draw_tab(tabs, state, dc, static_cast<int>(i), layout.items[i]);
    }
    // The current tab comes last so it covers its neighbours and the frame below it.
    if (state.current >= 0) {
        draw_tab(tabs, state, dc, state.current, layout.items[static_cast<std::size_t>(state.current)]);
    }
}

}  // namespace win32
