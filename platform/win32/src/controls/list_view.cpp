/*
 * Runs the window procedure of the list view control: it picks out each message and passes it to
 * the code for items, columns, input, layout or painting. A message arrives at
 * list_view_procedure, is matched with the ListViewState of its window, and goes to handle, which
 * tries the item and column handlers before its own switch. An empty answer means that the control
 * leaves the message unsettled. Setters change the state and invalidate the window; the drawing
 * itself waits for WM_PAINT. Row heights must be measured at WM_CREATE, because later layout
 * divides by them.
 */
#include <windows.h>

#include <optional>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"
#include "item_notice.h"
#include "list_view_items.h"
#include "row_scroll_bar.h"

namespace win32 {
namespace {

// The static reference is bound on the first call, so later calls reach the same collection of
// states.
ControlStates<ListViewState>& states() {
    static ControlStates<ListViewState>& list_views = lasting_state<ControlStates<ListViewState>>();
    return list_views;
}

// A zero mask means that every bit may change. Otherwise bits outside the mask keep their old
// value: with old style 0x21, mask 0x20 and style 0, the result is 0x01. The caller gets the style
// from before the change.
LRESULT set_extended_style(HWND window, ListViewState& state, WPARAM mask, LPARAM style) {
    const DWORD old_style = state.extended_style;
    const DWORD changing = mask ? static_cast<DWORD>(mask) : ~DWORD{0};
    state.extended_style = (old_style & ~changing) | (static_cast<DWORD>(style) & changing);
    InvalidateRect(window, nullptr, TRUE);
    return static_cast<LRESULT>(old_style);
}

// A colour the caller set, or the system colour while it is CLR_DEFAULT.
LRESULT shown_colour(COLORREF colour, int system_colour) {
    return colour == CLR_DEFAULT ? GetSysColor(system_colour) : colour;
}

// Takes the field by reference, so it serves both the background and the text colour. Storing
// CLR_DEFAULT brings the system colour back, as that value is resolved when the colour is read or
// painted.
LRESULT set_colour(HWND window, COLORREF& colour, LPARAM value) {
    colour = static_cast<COLORREF>(value);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// Repaints because the highlight and the focus rectangle depend on whether the control has the
// focus, then tells the parent.
void notify_focus(HWND window, UINT code) {
    InvalidateRect(window, nullptr, TRUE);
    send_notice(window, code);
}

std::optional<LRESULT> handle(HWND window, ListViewState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto answer = handle_item_message(window, state, message, wparam, lparam)) return answer;
    if (auto answer = handle_column_message(window, state, message, wparam, lparam)) return answer;
    switch (message) {
        case WM_CREATE: measure_rows(window, state); return std::nullopt;
        case WM_SETREDRAW:
            // This comes before redraw_list, which looks at look.redraw to decide whether to
            // invalidate.
            handle_look_message(window, state.look, message, wparam, lparam);
            redraw_list(window, state);
            return 0;
        case WM_SETFONT: {
            const std::optional<LRESULT> answer = handle_look_message(window, state.look, message, wparam, lparam);
            // Row and header heights derive from the line height of the look, so they are measured
            // again once the font message has been handled.
            measure_rows(window, state);
            return answer;
        }
        // The parent hears of the rows that go with the window; not when a subclass kept
        // WM_DESTROY from the control.
        case WM_DESTROY: delete_all_rows(window, state); return std::nullopt;
        // In a dialog, arrow keys and characters come to the control and do not move between the
        // dialog's controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: on_list_button_down(window, state, message, wparam, lparam); return 0;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: on_list_double_click(window, state, message, lparam); return 0;
        case WM_KEYDOWN: on_list_key(window, state, wparam); return 0;
        case WM_SETFOCUS: notify_focus(window, NM_SETFOCUS); return 0;
        case WM_KILLFOCUS: notify_focus(window, NM_KILLFOCUS); return 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: return set_extended_style(window, state, wparam, lparam);
        case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(state.extended_style);
        case LVM_GETBKCOLOR: return shown_colour(state.background, COLOR_WINDOW);
        case LVM_SETBKCOLOR: return set_colour(window, state.background, lparam);
        case LVM_GETTEXTCOLOR: return shown_colour(state.text_colour, COLOR_WINDOWTEXT);
        case LVM_SETTEXTCOLOR: return set_colour(window, state.text_colour, lparam);
        // The bar follows the rows when they show; it takes its width off the rows' room, not their number.
        case WM_PAINT:
            show_row_bar_on_overflow(window, {row_count(state), rows_per_page(window, state), state.top});
            paint_control(window, state.look.redraw, [&](HDC dc) { paint_list_view(window, state, dc); });
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK list_view_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](ListViewState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
