/*
 * Window procedure of the trackbar: it keeps the range, position, selection and step sizes, and
 * turns keys and mouse presses into moves of the thumb. User input changes the position first and
 * then sends the parent a scroll code through notify, so a parent that asks for TBM_GETPOS gets
 * the new value. Changes made by message stay silent. A mouse press runs from on_button_down
 * through on_mouse_move to end_press, with the press kind in the state telling a thumb drag from a
 * channel click. The position is clamped whenever it or the range changes.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"
#include "scroll_notice.h"
#include "trackbar_state.h"

namespace win32 {
namespace {

ControlStates<TrackbarState>& states() {
    static ControlStates<TrackbarState>& trackbars = lasting_state<ControlStates<TrackbarState>>();
    return trackbars;
}

// An empty range (maximum below minimum) pins the position to the minimum.
int clamped(const TrackbarState& state, LPARAM position) {
    // The order of max and min matters: with minimum 10 and maximum 5, position 7 becomes 5 and
    // then 10. std::clamp requires its bounds in order and can't be used here.
    return std::max(state.minimum, std::min(static_cast<int>(position), state.maximum));
}

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

void redraw_if(HWND window, WPARAM asked) {
    if (asked) redraw(window);
}

// The position moves with the range, silently, as every programmatic change does.
void set_range(HWND window, TrackbarState& state, int minimum, int maximum, WPARAM repaint) {
    state.minimum = minimum;
    state.maximum = maximum;
    state.position = clamped(state, state.position);
    redraw_if(window, repaint);
}

// Only the thumb codes carry the position in the high word.
void notify(HWND window, const TrackbarState& state, WORD code) {
    const bool carries_position = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    // Only the low 16 bits of the position fit in the message; TBM_GETPOS returns the whole value.
    const WORD position = carries_position ? static_cast<WORD>(state.position) : 0;
    const bool vertical = (GetWindowLongW(window, GWL_STYLE) & TBS_VERT) != 0;
    send_scroll(window, vertical ? WM_VSCROLL : WM_HSCROLL, code, position);
}

// Clamps, so callers may pass a position beyond either end, and redraws only on a real change. It
// doesn't tell the parent; callers follow it with notify.
void move_to(HWND window, TrackbarState& state, int position) {
    position = clamped(state, position);
    if (position == state.position) return;
    state.position = position;
    redraw(window);
}

// Key down and key up share this mapping, so the keys that scroll are the same ones that end with
// TB_ENDTRACK.
std::optional<WORD> key_code(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP: return TB_LINEUP;
        case VK_RIGHT:
        case VK_DOWN: return TB_LINEDOWN;
        case VK_PRIOR: return TB_PAGEUP;
        case VK_NEXT: return TB_PAGEDOWN;
        case VK_HOME: return TB_TOP;
        case VK_END: return TB_BOTTOM;
        default: return std::nullopt;
    }
}

void on_key_down(HWND window, TrackbarState& state, WPARAM key) {
    const auto code = key_code(key);
    if (!code) return;
    switch (*code) {
        case TB_LINEUP: move_to(window, state, state.position - state.line_size); break;
        case TB_LINEDOWN: move_to(window, state, state.position + state.line_size); break;
        case TB_PAGEUP: move_to(window, state, state.position - state.page_size); break;
        case TB_PAGEDOWN: move_to(window, state, state.position + state.page_size); break;
        case TB_TOP: move_to(window, state, state.minimum); break;
        // TB_BOTTOM is the only code from key_code left for this case.
        default: move_to(window, state, state.maximum); break;
    }
    // The code is sent even when the thumb was already at the end and didn't move.
    notify(window, state, *code);
}

POINT point_of(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

bool inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// A press on the thumb grabs it; one beside it pages towards the press, never past it.
void on_button_down(HWND window, TrackbarState& state, LPARAM lparam) {
    SetFocus(window);
    // With the capture, moves and the button's release still arrive when the pointer leaves the
    // control, which a drag relies on.
    SetCapture(window);
    const TrackbarAxis axis = axis_of(window);
    const POINT point = point_of(lparam);
    if (inside(thumb_rect(axis, state), point)) {
        state.press = TrackbarPress::thumb;
        // Remembers where on the thumb the press landed, so it doesn't jump under the pointer.
        // With the thumb's coordinate at 40 and a press at 43 the offset is 3, and dragging to 53
        // places the thumb for coordinate 50.
        state.grab_offset = axis.along(point) - coordinate_of(axis, state, state.position);
        redraw(window);
        return;
    }
    state.press = TrackbarPress::channel;
    const int target = position_at(axis, state, axis.along(point));
    if (target < state.position) {
        // From position 50 with a page of 10, a press at 45 stops at 45, while one at 20 moves
        // only to 40.
        move_to(window, state, std::max(target, state.position - state.page_size));
        notify(window, state, TB_PAGEUP);
    } else if (target > state.position) {
        move_to(window, state, std::min(target, state.position + state.page_size));
        notify(window, state, TB_PAGEDOWN);
    }
}

void on_mouse_move(HWND window, TrackbarState& state, LPARAM lparam) {
    if (state.press != TrackbarPress::thumb) return;
    const TrackbarAxis axis = axis_of(window);
    const int position = position_at(axis, state, axis.along(point_of(lparam)) - state.grab_offset);
    // Several pixels can map to the same position, so the parent hears only of moves that change
    // it.
    if (position == state.position) return;
    move_to(window, state, position);
    notify(window, state, TB_THUMBTRACK);
}

// Ends a press, whether the button came up or the capture went elsewhere.
void end_press(HWND window, TrackbarState& state) {
    const TrackbarPress press = state.press;
    if (press == TrackbarPress::none) return;
    // The press must be cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to this
    // window at once. That nested call then finds no press and returns, so the parent gets the
    // closing codes once.
    state.press = TrackbarPress::none;
    if (GetCapture() == window) ReleaseCapture();
    redraw(window);
    // A drag closes with its final position and then TB_ENDTRACK; a channel press sends just the
    // latter.
    if (press == TrackbarPress::thumb) notify(window, state, TB_THUMBPOSITION);
    notify(window, state, TB_ENDTRACK);
}

LRESULT copy_thumb_rect(HWND window, const TrackbarState& state, LPARAM lparam) {
    if (lparam) *reinterpret_cast<RECT*>(lparam) = thumb_rect(axis_of(window), state);
    return 0;
}

LRESULT replace(int& field, LPARAM value) {
    const int previous = field;
    field = static_cast<int>(value);
    return previous;
}

std::optional<LRESULT> handle(HWND window, TrackbarState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click, and treating it alike makes
        // fast clicking page each time.
        case WM_LBUTTONDBLCLK: on_button_down(window, state, lparam); return 0;
        case WM_MOUSEMOVE: on_mouse_move(window, state, lparam); return 0;
        case WM_LBUTTONUP: end_press(window, state); return 0;
        case WM_CAPTURECHANGED:
            // lparam is the window gaining the capture; only another one, or none, ends the press.
            if (reinterpret_cast<HWND>(lparam) != window) end_press(window, state);
            return 0;
        case WM_KEYDOWN: on_key_down(window, state, wparam); return 0;
        case WM_KEYUP:
            if (key_code(wparam)) notify(window, state, TB_ENDTRACK);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            state.focused = message == WM_SETFOCUS;
            redraw(window);
            return 0;
        case TBM_GETPOS: return state.position;
        case TBM_GETRANGEMIN: return state.minimum;
        case TBM_GETRANGEMAX: return state.maximum;
        case TBM_SETPOS:
            // The position is stored whether or not wparam asks for a redraw, so without one the
            // old picture stays until the next paint.
            state.position = clamped(state, lparam);
            redraw_if(window, wparam);
            return 0;
        case TBM_SETRANGE:
            // Both ends are packed as signed 16-bit values, and the casts to short bring back
            // negatives: 0xFFF6 becomes -10. The single-end messages below take a full int
            // instead.
            set_range(window, state, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)), wparam);
            return 0;
        case TBM_SETRANGEMIN: set_range(window, state, static_cast<int>(lparam), state.maximum, wparam); return 0;
        case TBM_SETRANGEMAX: set_range(window, state, state.minimum, static_cast<int>(lparam), wparam); return 0;
        case TBM_SETSEL:
            // The selection is stored as given, without clamping it to the range.
            state.selection_start = static_cast<short>(LOWORD(lparam));
            state.selection_end = static_cast<short>(HIWORD(lparam));
            redraw_if(window, wparam);
            return 0;
        case TBM_SETSELSTART:
            state.selection_start = static_cast<int>(lparam);
            redraw_if(window, wparam);
            return 0;
        case TBM_SETSELEND:
            state.selection_end = static_cast<int>(lparam);
            redraw_if(window, wparam);
            return 0;
        case TBM_GETSELSTART: return state.selection_start;
        case TBM_GETSELEND: return state.selection_end;
        case TBM_SETTICFREQ:
            state.tick_frequency = static_cast<int>(wparam);
            // Here wparam holds the frequency, not a redraw flag, so the redraw is unconditional.
            redraw(window);
            return 0;
        case TBM_SETPAGESIZE: return replace(state.page_size, lparam);
        case TBM_GETPAGESIZE: return state.page_size;
        case TBM_SETLINESIZE: return replace(state.line_size, lparam);
        case TBM_GETLINESIZE: return state.line_size;
        case TBM_GETTHUMBRECT: return copy_thumb_rect(window, state, lparam);
        case WM_PAINT:
            paint_control(window, state.look.redraw, [&](HDC dc) { paint_trackbar(window, state, dc); });
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK trackbar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](TrackbarState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
