/*
 * Window procedure of the tab control: it keeps the items and the current index, answers the TCM_
 * messages and turns clicks and arrow keys into selection changes. Tab positions aren't stored;
 * hit tests and rectangle queries ask layout_tabs for a fresh layout, so they follow the present
 * items, size and style. A selection made by the user goes through choose, which asks and tells
 * the parent, while one set by message changes the index silently. The current index is -1 or
 * names an existing item, and inserting or removing items has to keep it so.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"
#include "item_notice.h"
#include "tab_control_state.h"

namespace win32 {
namespace {

ControlStates<TabControlState>& states() {
    static ControlStates<TabControlState>& tab_controls = lasting_state<ControlStates<TabControlState>>();
    return tab_controls;
}

int count(const TabControlState& state) { return static_cast<int>(state.items.size()); }

// The index is compared as a signed number, so a caller's -1 is refused instead of counting as a
// huge index.
bool valid(const TabControlState& state, WPARAM index) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < count(state);
}

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// Only the fields named in the mask change, so an item can be updated in part. A null text pointer
// with TCIF_TEXT empties the text.
void apply(TabItem& item, const TCITEMW& fields) {
    if (fields.mask & TCIF_TEXT) item.text = fields.pszText ? fields.pszText : u"";
    if (fields.mask & TCIF_IMAGE) item.image = fields.iImage;
    if (fields.mask & TCIF_PARAM) item.data = fields.lParam;
    if (fields.mask & TCIF_STATE) {
        // Bits outside dwStateMask survive: state 0101 with mask 0011 and new bits 0010 becomes
        // 0110.
        item.state = (item.state & ~fields.dwStateMask) | (fields.dwState & fields.dwStateMask);
    }
}

// The first item of an empty control becomes current; later ones keep the current item where it is.
LRESULT insert(HWND window, TabControlState& state, WPARAM index, LPARAM fields) {
    if (!fields || static_cast<int>(index) < 0) return -1;
    // An index past the end appends the item.
    const int at = std::min(static_cast<int>(index), count(state));
    const bool was_empty = state.items.empty();
    TabItem item;
    apply(item, *reinterpret_cast<const TCITEMW*>(fields));
    state.items.insert(state.items.begin() + at, std::move(item));
    if (was_empty) {
        state.current = 0;
    } else if (state.current >= 0 && at <= state.current) {
        // The index follows the item, not the place: with item 2 current, an insertion at 2 moves
        // that item to 3, and so the index too.
        ++state.current;
    }
    redraw(window);
    return at;
}

LRESULT remove(HWND window, TabControlState& state, WPARAM index) {
    if (!valid(state, index)) return FALSE;
    const int at = static_cast<int>(index);
    state.items.erase(state.items.begin() + at);
    // Removing the current item leaves none current; no neighbour takes over and the parent gets
    // no notice. Removing an earlier one shifts the index down with its item.
    if (at == state.current) {
        state.current = -1;
    } else if (at < state.current) {
        --state.current;
    }
    redraw(window);
    return TRUE;
}

LRESULT copy_item(const TabControlState& state, WPARAM index, LPARAM fields) {
    if (!valid(state, index) || !fields) return FALSE;
    const TabItem& item = state.items[index];
    auto& out = *reinterpret_cast<TCITEMW*>(fields);
    if ((out.mask & TCIF_TEXT) && out.pszText && out.cchTextMax > 0) {
        // One unit is kept back for the terminator: a cchTextMax of 4 turns "General" into "Gen"
        // plus the final null.
        const std::size_t length = std::min(item.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
        std::copy_n(item.text.begin(), length, out.pszText);
        out.pszText[length] = u'\0';
    }
    if (out.mask & TCIF_IMAGE) out.iImage = item.image;
    if (out.mask & TCIF_PARAM) out.lParam = item.data;
    if (out.mask & TCIF_STATE) out.dwState = item.state & out.dwStateMask;
    return TRUE;
}

// Returns the previous index, so -1 can mean either a refused index or that no item was current.
// The parent isn't notified, unlike in choose.
LRESULT set_current(HWND window, TabControlState& state, WPARAM index) {
    if (!valid(state, index)) return -1;
    const int previous = state.current;
    state.current = static_cast<int>(index);
    redraw(window);
    return previous;
}

// The user's choice: the parent may refuse it while the old item is still current.
void choose(HWND window, TabControlState& state, int index) {
    if (index < 0 || index >= count(state) || index == state.current) return;
    NMHDR header{};
    // A nonzero answer from the parent keeps the old item. The index moves only after this, and
    // before TCN_SELCHANGE, so a parent asking for TCM_GETCURSEL sees the old item in the first
    // notice and the new one in the second.
    if (send_notice(window, TCN_SELCHANGING, header)) return;
    state.current = index;
    redraw(window);
    send_notice(window, TCN_SELCHANGE, header);
}

POINT point_of(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

void on_button_down(HWND window, TabControlState& state, LPARAM lparam) {
    const int index = item_at(layout_tabs(window, state), point_of(lparam));
    if (index < 0) return;
    if (!(GetWindowLongW(window, GWL_STYLE) & TCS_FOCUSNEVER)) SetFocus(window);
    choose(window, state, index);
}

void on_key_down(HWND window, TabControlState& state, WPARAM key, LPARAM flags) {
    NMTCKEYDOWN notice{};
    notice.wVKey = static_cast<WORD>(key);
    notice.flags = static_cast<UINT>(flags);
    // The parent hears of each key, including those that don't move the selection, and before any
    // move.
    send_notice(window, TCN_KEYDOWN, notice);
    switch (key) {
        case VK_LEFT:
        // The ends need no check here because choose ignores an index out of range. With no
        // current item (-1), right or down picks item 0 and left or up does nothing.
        case VK_UP: choose(window, state, state.current - 1); break;
        case VK_RIGHT:
        case VK_DOWN: choose(window, state, state.current + 1); break;
        default: break;
    }
}

// Only the tabs take the mouse; the display area belongs to the pages and the window below.
LRESULT hit_test(HWND window, const TabControlState& state, LPARAM lparam) {
    POINT point = point_of(lparam);
    // WM_NCHITTEST carries screen coordinates, while the layout is in client coordinates.
    ScreenToClient(window, &point);
    return item_at(layout_tabs(window, state), point) < 0 ? HTTRANSPARENT : HTCLIENT;
}

LRESULT item_rect(HWND window, const TabControlState& state, WPARAM index, LPARAM rect) {
    // A valid index also fits the layout, which holds one rectangle per item.
    if (!valid(state, index) || !rect) return FALSE;
    *reinterpret_cast<RECT*>(rect) = layout_tabs(window, state).items[index];
    return TRUE;
}

LRESULT hit_item(HWND window, const TabControlState& state, LPARAM info) {
    if (!info) return -1;
    auto& hit = *reinterpret_cast<TCHITTESTINFO*>(info);
    const int index = item_at(layout_tabs(window, state), hit.pt);
    hit.flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
    return index;
}

std::optional<LRESULT> handle(HWND window, TabControlState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCHITTEST: return hit_test(window, state, lparam);
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: on_button_down(window, state, lparam); return 0;
        case WM_KEYDOWN: on_key_down(window, state, wparam, lparam); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Painting shows a focus rectangle on the current tab, so gaining or losing the focus
            // needs a redraw.
            state.focused = message == WM_SETFOCUS;
            redraw(window);
            return 0;
        case TCM_GETITEMCOUNT: return count(state);
        case TCM_INSERTITEMW: return insert(window, state, wparam, lparam);
        case TCM_GETITEMW: return copy_item(state, wparam, lparam);
        case TCM_SETITEMW:
            if (!valid(state, wparam) || !lparam) return FALSE;
            apply(state.items[wparam], *reinterpret_cast<const TCITEMW*>(lparam));
            redraw(window);
            return TRUE;
        case TCM_DELETEITEM: return remove(window, state, wparam);
        case TCM_DELETEALLITEMS:
            state.items.clear();
            state.current = -1;
            redraw(window);
            return TRUE;
        case TCM_GETCURSEL: return state.current;
        case TCM_SETCURSEL: return set_current(window, state, wparam);
        case TCM_GETITEMRECT: return item_rect(window, state, wparam, lparam);
        case TCM_HITTEST: return hit_item(window, state, lparam);
        case TCM_GETROWCOUNT: return layout_tabs(window, state).rows;
        case TCM_ADJUSTRECT:
            if (lparam) adjust_rect(window, state, wparam != 0, *reinterpret_cast<RECT*>(lparam));
            return 0;
        case WM_PAINT:
            paint_control(window, state.look.redraw, [&](HDC dc) { paint_tabs(window, state, dc); });
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK tab_control_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](TabControlState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
