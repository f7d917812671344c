/*
 * Implements a list box control: its items, selection, scrolling, keyboard and mouse input, and
 * painting. The window procedure gets the window's state through dispatch_to_control and passes it
 * to handle, which answers the message or delegates it. Mouse and keys go through choose, which
 * may notify the parent, while the LB_ messages change the state without a selection notice. Code
 * that alters what is shown ends in redraw, which invalidates the window and updates the scroll
 * bar; drawing happens later, in WM_PAINT, from the state alone.
 */
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_paint.h"
#include "control_states.h"
#include "parent_notice.h"
#include "row_scroll_bar.h"
#include "sorted_position.h"

namespace win32 {
namespace {

constexpr int item_height = 16;

// The index the messages use is the item's place in the vector, so an insertion or removal
// renumbers the items after it.
struct ListItem {
    std::u16string text;
    ULONG_PTR data = 0;
    bool selected = false;
};

// All positions are item indices. The caret is the item the keys move from, the anchor is the
// fixed end of a Shift range, and top is the item drawn in the first row.
struct ListBoxState {
    std::vector<ListItem> items;
    int caret = 0;
    int anchor = 0;
    int top = 0;
    int horizontal_extent = 0;
    ControlLook look;
};

ControlStates<ListBoxState>& states() {
    static ControlStates<ListBoxState>& list_boxes = lasting_state<ControlStates<ListBoxState>>();
    return list_boxes;
}

// True when at least one of the given bits is set, which lets is_multiple test two styles in one
// call.
bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

bool is_multiple(HWND window) { return has_style(window, LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

int count(const ListBoxState& state) { return static_cast<int>(state.items.size()); }

// The cast to int turns a WPARAM of -1 into a negative number, so the usual "no item" index is
// refused here.
bool valid(const ListBoxState& state, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < count(state);
}

int visible_rows(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // Only whole rows count: a client height of 100 gives 6 rows of 16. The minimum of 1 keeps
    // paging and scrolling moving in a window lower than one row.
    return std::max(1, static_cast<int>(client.bottom / item_height));
}

ShownRows shown_rows(HWND window, const ListBoxState& state) { return {count(state), visible_rows(window), state.top}; }

// Every change of the items or the top row passes here, so the bar follows it.
void redraw(HWND window, const ListBoxState& state) {
    InvalidateRect(window, nullptr, TRUE);
    if (has_style(window, WS_VSCROLL)) set_row_bar(window, shown_rows(window, state));
}

// Moves the top row just far enough for the item to be shown.
void scroll_into_view(HWND window, ListBoxState& state, int index) {
    const int rows = visible_rows(window);
    if (index < state.top) state.top = index;
    // With top 2 and 5 rows, index 9 makes top 5, so the item lands on the last whole row, 5 to 9
    // being shown.
    if (index >= state.top + rows) state.top = index - rows + 1;
}

// A snapshot of the selected flags, taken by choose before and after a change to find out whether
// anything differs.
std::vector<bool> selection_of(const ListBoxState& state) {
    std::vector<bool> selection;
    for (const ListItem& item : state.items) selection.push_back(item.selected);
    return selection;
}

// A position outside the list, such as -1, appends. The answer is the index the item really got,
// and a null text makes an empty item.
LRESULT insert(HWND window, ListBoxState& state, int position, LPARAM text) {
    if (position < 0 || position > count(state)) position = count(state);
    state.items.insert(state.items.begin() + position, ListItem{text ? reinterpret_cast<LPCWSTR>(text) : u""});
    redraw(window, state);
    return position;
}

// An index that matches no item, such as -1, clears the whole selection.
void select_only(ListBoxState& state, int index) {
    for (int i = 0; i < count(state); ++i) state.items[static_cast<std::size_t>(i)].selected = i == index;
}

LRESULT current_selection(HWND window, const ListBoxState& state) {
    // With multiple selection the answer is the caret item, whether or not it is selected.
    if (is_multiple(window)) return count(state) ? state.caret : LB_ERR;
    const auto selected = std::ranges::find_if(state.items, &ListItem::selected);
    return selected == state.items.end() ? LB_ERR : selected - state.items.begin();
}

LRESULT set_current_selection(HWND window, ListBoxState& state, WPARAM index) {
    if (is_multiple(window)) return LB_ERR;
    // An invalid index clears the selection but leaves caret, anchor and top row alone; the answer
    // is then LB_ERR, even for a deliberate -1.
    const int wanted = valid(state, index) ? static_cast<int>(index) : -1;
    select_only(state, wanted);
    if (wanted >= 0) {
        state.caret = state.anchor = wanted;
        scroll_into_view(window, state, wanted);
    }
    redraw(window, state);
    return wanted >= 0 ? wanted : LB_ERR;
}

// Index -1 stands for every item.
LRESULT set_selected(HWND window, ListBoxState& state, WPARAM select, LPARAM index) {
    if (!is_multiple(window)) return LB_ERR;
    if (static_cast<int>(index) == -1) {
        for (ListItem& item : state.items) item.selected = select != 0;
    } else if (valid(state, static_cast<WPARAM>(index))) {
        state.items[static_cast<std::size_t>(index)].selected = select != 0;
    } else {
        return LB_ERR;
    }
    redraw(window, state);
    return LB_OKAY;
}

LRESULT selected_items(HWND window, const ListBoxState& state, WPARAM capacity, LPARAM buffer) {
    if (!is_multiple(window)) return LB_ERR;
    auto* indices = reinterpret_cast<int*>(buffer);
    int written = 0;
    // Stops at the caller's capacity, so the buffer gets the first selected indices in ascending
    // order and is never written past that many entries.
    for (int i = 0; i < count(state) && written < static_cast<int>(capacity); ++i) {
        if (state.items[static_cast<std::size_t>(i)].selected) indices[written++] = i;
    }
    return written;
}

// The user's choice of an item, by mouse or key; extend and toggle come from Shift and Ctrl.
void choose(HWND window, ListBoxState& state, int index, bool extend, bool toggle) {
    if (index < 0 || index >= count(state)) return;
    // Must be taken before the branches below change the flags, as the notice at the end depends
    // on the comparison.
    const std::vector<bool> before = selection_of(state);
    // With LBS_MULTIPLESEL a choice without toggle only moves the caret; the other items keep
    // their state in both cases.
    if (has_style(window, LBS_MULTIPLESEL)) {
        if (toggle)
            state.items[static_cast<std::size_t>(index)].selected =
                !state.items[static_cast<std::size_t>(index)].selected;
    } else if (has_style(window, LBS_EXTENDEDSEL) && extend) {
        // The anchor stays put, so repeated Shift choices grow or shrink one range: with anchor 5,
        // choosing 2 selects 2 to 5, and choosing 7 next selects 5 to 7 and drops 2 to 4.
        const auto [low, high] = std::minmax(state.anchor, index);
        for (int i = 0; i < count(state); ++i)
            state.items[static_cast<std::size_t>(i)].selected = i >= low && i <= high;
    } else if (has_style(window, LBS_EXTENDEDSEL) && toggle) {
        state.items[static_cast<std::size_t>(index)].selected = !state.items[static_cast<std::size_t>(index)].selected;
        state.anchor = index;
    } else {
        select_only(state, index);
        state.anchor = index;
    }
    state.caret = index;
    scroll_into_view(window, state, index);
    redraw(window, state);
    // Sent last, so a parent that asks for the selection in its handler gets the new one. Choosing
    // the sole selected item again sends nothing.
    if (selection_of(state) != before && has_style(window, LBS_NOTIFY)) notify_parent(window, LBN_SELCHANGE);
}

void on_button_down(HWND window, ListBoxState& state, WPARAM keys, LPARAM lparam) {
    SetFocus(window);
    // With top 3, a click at y 40 falls in the third row shown and gives item 5. A click below the
    // last item gives an index that choose ignores.
    const int index = state.top + GET_Y_LPARAM(lparam) / item_height;
    // A plain click toggles in an LBS_MULTIPLESEL box, so there toggle is set without Ctrl.
    const bool multiple = has_style(window, LBS_MULTIPLESEL);
    choose(window, state, index, (keys & MK_SHIFT) != 0, multiple || (keys & MK_CONTROL) != 0);
}

void on_key(HWND window, ListBoxState& state, WPARAM key) {
    const int last = count(state) - 1;
    int target = state.caret;
    switch (key) {
        case VK_UP: target = state.caret - 1; break;
        case VK_DOWN: target = state.caret + 1; break;
        case VK_PRIOR: target = state.caret - visible_rows(window); break;
        case VK_NEXT: target = state.caret + visible_rows(window); break;
        case VK_HOME: target = 0; break;
        case VK_END: target = last; break;
        case VK_SPACE:
            // Space is the key that changes the selection in this mode, since the movement keys
            // below only move the caret.
            if (has_style(window, LBS_MULTIPLESEL)) choose(window, state, state.caret, false, true);
            return;
        default: return;
    }
    // Must come before the clamp, whose upper bound would be -1 in an empty list, below its lower
    // bound.
    if (last < 0) return;
    // Page Down from item 8 with 5 rows and 10 items aims at 13 and stops at 9.
    target = std::clamp(target, 0, last);
    if (has_style(window, LBS_MULTIPLESEL)) {
        state.caret = target;
        scroll_into_view(window, state, target);
        redraw(window, state);
        return;
    }
    choose(window, state, target, GetKeyState(VK_SHIFT) < 0, false);
}

LRESULT item_rect(HWND window, const ListBoxState& state, WPARAM index, LPARAM rect) {
    if (!valid(state, index) || !rect) return LB_ERR;
    RECT client;
    GetClientRect(window, &client);
    // Relative to the top row: with top 5, item 7 spans 32 to 48. Items scrolled off above get
    // negative coordinates and still count as success.
    const int top = (static_cast<int>(index) - state.top) * item_height;
    *reinterpret_cast<RECT*>(rect) = RECT{0, top, client.right, top + item_height};
    return LB_OKAY;
}

// The caller's buffer must hold the text and its terminator, one character more than LB_GETTEXTLEN
// answers; the returned length leaves the terminator out.
LRESULT copy_item_text(const ListBoxState& state, WPARAM index, LPARAM buffer) {
    if (!valid(state, index) || !buffer) return LB_ERR;
    const std::u16string& text = state.items[index].text;
    std::ranges::copy(text, reinterpret_cast<LPWSTR>(buffer));
    reinterpret_cast<LPWSTR>(buffer)[text.size()] = u'\0';
    return static_cast<LRESULT>(text.size());
}

void paint(HWND window, const ListBoxState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, parent_brush(window, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW));
    if (state.look.font) SelectObject(dc, state.look.font);
    SetBkMode(dc, TRANSPARENT);
    // Read after the parent was asked for its brush, because the parent may set the DC's text
    // colour in that call; unselected items use this colour.
    const COLORREF text_colour = GetTextColor(dc);
    for (int i = state.top; i < count(state); ++i) {
        RECT row{0, (i - state.top) * item_height, client.right, (i - state.top + 1) * item_height};
        // Tests the row's top edge, so a row cut off by the lower border is still drawn, though
        // visible_rows does not count it.
        if (row.top >= client.bottom) break;
        const ListItem& item = state.items[static_cast<std::size_t>(i)];
        if (item.selected) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, item.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
        // Indents the text only; the highlight above has already been filled across the full
        // width.
        row.left += 2;
        DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &row,
                  DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    // The focused list box frames the item the keys move from, the first row when it is empty.
    if (GetFocus() != window) return;
    const int caret_row = (count(state) > 0 ? state.caret : 0) - state.top;
    RECT focus{0, caret_row * item_height, client.right, (caret_row + 1) * item_height};
    if (focus.top >= 0 && focus.top < client.bottom) DrawFocusRect(dc, &focus);
}

std::optional<LRESULT> handle(HWND window, ListBoxState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // Tells a dialog to leave arrow keys and characters to the list box; otherwise the arrows
        // would move the focus between controls and not reach on_key.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: on_button_down(window, state, wparam, lparam); return 0;
        case WM_LBUTTONDBLCLK:
            if (has_style(window, LBS_NOTIFY)) notify_parent(window, LBN_DBLCLK);
            return 0;
        case WM_KEYDOWN: on_key(window, state, wparam); return 0;
        case WM_VSCROLL:
            // The low word holds the scroll request and the high word the thumb position; the
            // redraw that follows moves the bar to the new top row.
            state.top = scrolled_top(shown_rows(window, state), LOWORD(wparam), HIWORD(wparam));
            redraw(window, state);
            return 0;
        case WM_SETFOCUS:
            // The focus frame is painted only while the window has the focus, so gaining or losing
            // it needs a repaint.
            redraw(window, state);
            notify_parent(window, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            redraw(window, state);
            notify_parent(window, LBN_KILLFOCUS);
            return 0;
        case LB_ADDSTRING: {
            const auto text = lparam ? std::u16string_view(reinterpret_cast<LPCWSTR>(lparam)) : std::u16string_view();
            // LBS_SORT affects only this message; LB_INSERTSTRING puts the item where the caller
            // says, even in a sorted box.
            return insert(window, state,
                          has_style(window, LBS_SORT) ? sorted_position(state.items, text) : count(state), lparam);
        }
        case LB_INSERTSTRING: return insert(window, state, static_cast<int>(wparam), lparam);
        case LB_DELETESTRING:
            if (!valid(state, wparam)) return LB_ERR;
            state.items.erase(state.items.begin() + static_cast<int>(wparam));
            redraw(window, state);
            return count(state);
        case LB_RESETCONTENT:
            state.items.clear();
            // These indices would otherwise point at items that are gone.
            state.caret = state.anchor = state.top = 0;
            redraw(window, state);
            return 0;
        case LB_GETCOUNT: return count(state);
        case LB_GETCURSEL: return current_selection(window, state);
        case LB_SETCURSEL: return set_current_selection(window, state, wparam);
        case LB_SETSEL: return set_selected(window, state, wparam, lparam);
        case LB_GETSEL: return valid(state, wparam) ? (state.items[wparam].selected ? 1 : 0) : LB_ERR;
        case LB_GETSELCOUNT:
            return is_multiple(window) ? std::ranges::count_if(state.items, &ListItem::selected) : LB_ERR;
        case LB_GETSELITEMS: return selected_items(window, state, wparam, lparam);
        case LB_GETCARETINDEX: return state.caret;
        case LB_GETTEXT: return copy_item_text(state, wparam, lparam);
        case LB_GETTEXTLEN:
            return valid(state, wparam) ? static_cast<LRESULT>(state.items[wparam].text.size()) : LB_ERR;
        case LB_GETITEMDATA: return valid(state, wparam) ? static_cast<LRESULT>(state.items[wparam].data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(state, wparam)) return LB_ERR;
            state.items[wparam].data = static_cast<ULONG_PTR>(lparam);
            return LB_OKAY;
        case LB_GETTOPINDEX: return state.top;
        case LB_SETTOPINDEX:
            if (!valid(state, wparam)) return LB_ERR;
            state.top = static_cast<int>(wparam);
            redraw(window, state);
            return LB_OKAY;
        case LB_GETHORIZONTALEXTENT: return state.horizontal_extent;
        case LB_SETHORIZONTALEXTENT: state.horizontal_extent = static_cast<int>(wparam); return 0;
        case LB_GETITEMRECT: return item_rect(window, state, wparam, lparam);
        case LB_GETITEMHEIGHT: return item_height;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        // No value means the message was not handled here, which differs from an answer of 0.
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK list_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](ListBoxState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
