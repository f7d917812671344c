/*
 * Runs a combo box as one window that draws its own field and dropped list and stores its own
 * items. combo_box_procedure finds the window's ComboBoxState and hands it to handle, which
 * answers the messages it knows and leaves the rest to the shared dispatch. Mouse and keys go
 * through choose and show_list, which change the state, ask for a repaint and notify the parent.
 * Code that adds or removes items must keep the selection on its item or at -1, because drawing
 * indexes the items with it.
 */
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../lasting_state.h"
#include "arrow_glyph.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_paint.h"
#include "control_states.h"
#include "parent_notice.h"
#include "sorted_position.h"

namespace win32 {
namespace {

// The window spans the field and, below it, the dropped list; the list shows only while dropped.
constexpr int field_height = 20;
// Drawing and click handling both use this height, so a row is hit where it is seen.
constexpr int item_height = 16;
constexpr int edge_width = 2;

struct ComboItem {
    std::u16string text;
    ULONG_PTR data = 0;
};

struct ComboBoxState {
    std::vector<ComboItem> items;
    // -1 means no selection; it equals CB_ERR, so CB_GETCURSEL can return it as it stands.
    int selected = -1;
    bool dropped = false;
    int horizontal_extent = 0;
    ControlLook look;
};

ControlStates<ComboBoxState>& states() {
    static ControlStates<ComboBoxState>& combo_boxes = lasting_state<ControlStates<ComboBoxState>>();
    return combo_boxes;
}

int count(const ComboBoxState& state) { return static_cast<int>(state.items.size()); }

bool valid(const ComboBoxState& state, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < count(state);
}

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

LRESULT insert(HWND window, ComboBoxState& state, int position, LPARAM text) {
    // A position outside the list, such as -1 from CB_INSERTSTRING, means the end.
    if (position < 0 || position > count(state)) position = count(state);
    state.items.insert(state.items.begin() + position, ComboItem{text ? reinterpret_cast<LPCWSTR>(text) : u""});
    // Items from position on move down by one, so a selection of 2 becomes 3 after an insert at 1.
    // A selection of -1 stays, since position is not negative here.
    if (state.selected >= position) ++state.selected;
    redraw(window);
    return position;
}

void show_list(HWND window, ComboBoxState& state, bool dropped) {
    if (state.dropped == dropped) return;
    // The opening notice goes out before dropped is set and the closing one after it is cleared,
    // so the state reads closed at the moment of both.
    if (dropped) notify_parent(window, CBN_DROPDOWN);
    state.dropped = dropped;
    redraw(window);
    if (!dropped) notify_parent(window, CBN_CLOSEUP);
}

// The user's choice; the parent hears of it only when the selection changes.
void choose(HWND window, ComboBoxState& state, int index) {
    // Callers pass indexes unchecked: a click below the last row or a key in an empty list gives
    // one out of range, which changes nothing.
    if (index < 0 || index >= count(state) || index == state.selected) return;
    state.selected = index;
    redraw(window);
    notify_parent(window, CBN_SELCHANGE);
}

void on_button_down(HWND window, ComboBoxState& state, LPARAM lparam) {
    SetFocus(window);
    const int y = GET_Y_LPARAM(lparam);
    if (y < field_height || !state.dropped) {
        show_list(window, state, !state.dropped);
        return;
    }
    // With y = 53 the row is (53 - 20) / 16 = 2, the third item. Choosing before closing puts
    // CBN_SELCHANGE ahead of CBN_CLOSEUP.
    choose(window, state, (y - field_height) / item_height);
    show_list(window, state, false);
}

void on_key(HWND window, ComboBoxState& state, WPARAM key) {
    const int last = count(state) - 1;
    switch (key) {
        // With nothing selected, up gives max(-2, 0) = 0 and down gives min(0, last), so either
        // key starts at the first item.
        case VK_UP: choose(window, state, std::max(state.selected - 1, 0)); break;
        case VK_DOWN: choose(window, state, std::min(state.selected + 1, last)); break;
        case VK_HOME: choose(window, state, 0); break;
        case VK_END: choose(window, state, last); break;
        case VK_F4: show_list(window, state, !state.dropped); break;
        case VK_RETURN:
        case VK_ESCAPE: show_list(window, state, false); break;
        default: break;
    }
}

// The message carries no buffer size, so the caller must provide room for the text and its closing
// null, which the returned length leaves out.
LRESULT copy_item_text(const ComboBoxState& state, WPARAM index, LPARAM buffer) {
    if (!valid(state, index) || !buffer) return CB_ERR;
    const std::u16string& text = state.items[index].text;
    std::ranges::copy(text, reinterpret_cast<LPWSTR>(buffer));
    reinterpret_cast<LPWSTR>(buffer)[text.size()] = u'\0';
    return static_cast<LRESULT>(text.size());
}

void draw_item(HDC dc, const ComboItem& item, RECT row) {
    row.left += 2;
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &row,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The low two style bits form a number: 1 simple, 2 drop-down, 3 drop-down list. Testing single
// bits would mistake 3 for the other two.
bool has_button(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & 0x3) != CBS_SIMPLE; }

bool is_drop_down_list(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST; }

// The field inside its sunken edge: the chosen item's text, then the button that drops the list.
void draw_field(HWND window, const ComboBoxState& state, HDC dc, RECT field) {
    InflateRect(&field, -edge_width, -edge_width);
    if (has_button(window)) {
        const RECT button{field.right - GetSystemMetrics(SM_CXVSCROLL), field.top, field.right, field.bottom};
        draw_arrow_button(dc, button, ArrowDirection::down,
                          GetSysColorBrush(IsWindowEnabled(window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        field.right = button.left;
    }
    if (state.selected < 0) return;
    const ComboItem& item = state.items[static_cast<std::size_t>(state.selected)];
    // A focused drop-down list marks its text as chosen and framed, where the keys act on it.
    if (!is_drop_down_list(window) || GetFocus() != window) {
        draw_item(dc, item, field);
        return;
    }
    RECT chosen = field;
    InflateRect(&chosen, -1, -1);
    FillRect(dc, &chosen, GetSysColorBrush(COLOR_HIGHLIGHT));
    // The old colour has to come back after the text, because draw_list takes the DC's colour for
    // its unselected rows.
    const COLORREF text_colour = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    draw_item(dc, item, field);
    SetTextColor(dc, text_colour);
    DrawFocusRect(dc, &chosen);
}

// The dropped list lies below the field in a frame of its own.
void draw_list(const ComboBoxState& state, HDC dc, RECT list, HBRUSH background) {
    FillRect(dc, &list, background);
    const COLORREF text_colour = GetTextColor(dc);
    for (int i = 0; i < count(state); ++i) {
        const RECT row{list.left, list.top + i * item_height, list.right, list.top + (i + 1) * item_height};
        // A row that starts at or below the bottom edge cannot show, while one cut by the edge is
        // still drawn.
        if (row.top >= list.bottom) break;
        if (i == state.selected) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, i == state.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
        draw_item(dc, state.items[static_cast<std::size_t>(i)], row);
    }
    SetTextColor(dc, text_colour);
    FrameRect(dc, &list, GetSysColorBrush(COLOR_WINDOWFRAME));
}

void paint(HWND window, const ComboBoxState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    // This also sets the DC's text colour, so it has to run before the field and the list draw
    // their text.
    const HBRUSH background = parent_brush(window, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW);
    RECT field{0, 0, client.right, field_height};
    FillRect(dc, &field, background);
    DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT);
    if (state.look.font) SelectObject(dc, state.look.font);
    SetBkMode(dc, TRANSPARENT);
    draw_field(window, state, dc, field);
    if (state.dropped) draw_list(state, dc, {0, field_height, client.right, client.bottom}, background);
}

// Below a closed field the window shows nothing, so clicks there reach what lies beneath.
std::optional<LRESULT> hit_test(HWND window, const ComboBoxState& state, LPARAM lparam) {
    // WM_NCHITTEST brings screen coordinates, which can be negative with several monitors, so they
    // are read as signed and converted before the comparison.
    POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ScreenToClient(window, &point);
    if (!state.dropped && point.y >= field_height) return HTTRANSPARENT;
    return std::nullopt;
}

std::optional<LRESULT> handle(HWND window, ComboBoxState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // The bars a combo box's style asks for belong to its list, never to the field.
        case WM_NCCREATE: ShowScrollBar(window, SB_BOTH, FALSE); return std::nullopt;
        case WM_NCHITTEST: return hit_test(window, state, lparam);
        // Without these codes a dialog would use the arrow keys to move between its controls, and
        // on_key would not see them.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: on_button_down(window, state, lparam); return 0;
        case WM_KEYDOWN: on_key(window, state, wparam); return 0;
        case WM_SETFOCUS:
            redraw(window);
            notify_parent(window, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            // Closing first puts CBN_CLOSEUP ahead of CBN_KILLFOCUS. The redraw below is still
            // needed when the list was already closed, to remove the focus highlight.
            show_list(window, state, false);
            redraw(window);
            notify_parent(window, CBN_KILLFOCUS);
            return 0;
        case CB_ADDSTRING: {
            const auto text = lparam ? std::u16string_view(reinterpret_cast<LPCWSTR>(lparam)) : std::u16string_view();
            const bool sorted = (GetWindowLongW(window, GWL_STYLE) & CBS_SORT) != 0;
            return insert(window, state, sorted ? sorted_position(state.items, text) : count(state), lparam);
        }
        case CB_INSERTSTRING: return insert(window, state, static_cast<int>(wparam), lparam);
        case CB_DELETESTRING: {
            if (!valid(state, wparam)) return CB_ERR;
            const int index = static_cast<int>(wparam);
            state.items.erase(state.items.begin() + index);
            // Deleting the selected item leaves nothing selected; a selection further down moves
            // up, so 3 becomes 2 when item 1 goes.
            if (state.selected == index) state.selected = -1;
            if (state.selected > index) --state.selected;
            redraw(window);
            return count(state);
        }
        case CB_RESETCONTENT:
            state.items.clear();
            state.selected = -1;
            redraw(window);
            return CB_OKAY;
        case CB_GETCOUNT: return count(state);
        case CB_GETCURSEL: return state.selected;
        case CB_SETCURSEL:
            // An invalid index such as -1 clears the selection and answers CB_ERR. Unlike choose,
            // this sends no CBN_SELCHANGE.
            state.selected = valid(state, wparam) ? static_cast<int>(wparam) : -1;
            redraw(window);
            return state.selected >= 0 ? state.selected : CB_ERR;
        case CB_GETLBTEXT: return copy_item_text(state, wparam, lparam);
        case CB_GETLBTEXTLEN:
            return valid(state, wparam) ? static_cast<LRESULT>(state.items[wparam].text.size()) : CB_ERR;
        case CB_GETITEMDATA: return valid(state, wparam) ? static_cast<LRESULT>(state.items[wparam].data) : CB_ERR;
        case CB_SETITEMDATA:
            if (!valid(state, wparam)) return CB_ERR;
            state.items[wparam].data = static_cast<ULONG_PTR>(lparam);
            return CB_OKAY;
        case CB_SHOWDROPDOWN: show_list(window, state, wparam != 0); return TRUE;
        case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
        case CB_GETITEMHEIGHT: return static_cast<int>(wparam) == -1 ? field_height : item_height;
        case CB_GETHORIZONTALEXTENT: return state.horizontal_extent;
        case CB_SETHORIZONTALEXTENT: state.horizontal_extent = static_cast<int>(wparam); return 0;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK combo_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](ComboBoxState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
