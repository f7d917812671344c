/*
 * Runs an up-down control: two arrows that step a position through a range and, with
 * UDS_SETBUDDYINT, keep it as text in a buddy window. Mouse and key messages both lead to a press,
 * which takes one step and holds the arrow down until the release. A step first reads the buddy,
 * then asks the parent, then stores and writes the new position and sends a scroll message. The
 * per-window state carries all of this between messages, and the buddy's handle in it is checked
 * before each use because that window may be gone.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>

#include "../lasting_state.h"
#include "arrow_glyph.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_paint.h"
#include "control_states.h"
#include "item_notice.h"
#include "scroll_notice.h"
#include "up_down_buddy.h"

namespace win32 {
namespace {

enum class Arrow { none, up, down };

// The range runs from lower (the down arrow's end) to upper (the up arrow's end), either way
// round; by default the up arrow goes down, from 100 to 0.
struct UpDownState {
    int lower = 100;
    int upper = 0;
    // Stays between the two ends of the range, whichever is greater, as the code that changes it
    // clamps first.
    int position = 0;
    int base = 10;
    // Holds the outcome of the last read of the buddy; the position getters report it to the
    // caller.
    bool buddy_text_invalid = false;
    HWND buddy = nullptr;
    Arrow pressed = Arrow::none;  // by the mouse or an arrow key, once it stepped
    ControlLook look;
};

// The reference is bound on the first call, and later calls reuse it.
ControlStates<UpDownState>& states() {
    static ControlStates<UpDownState>& up_downs = lasting_state<ControlStates<UpDownState>>();
    return up_downs;
}

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

int clamped(const UpDownState& state, int position) {
    // std::clamp needs its low bound first, and a range such as 100 to 0 is reversed, so the ends
    // are sorted here.
    return std::clamp(position, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
}

HWND live_buddy(const UpDownState& state) { return IsWindow(state.buddy) ? state.buddy : nullptr; }

void write_buddy(HWND window, const UpDownState& state) {
    const HWND buddy = live_buddy(state);
    if (!buddy || !has_style(window, UDS_SETBUDDYINT)) return;
    SetWindowTextW(buddy, position_text(state.position, state.base, !has_style(window, UDS_NOTHOUSANDS)).c_str());
}

// The buddy's text is the position the user sees, so it counts before every step and read.
void read_buddy(HWND window, UpDownState& state) {
    // Text that is no number sets the flag and leaves the old position. A number outside the range
    // is not invalid: 250 in a range of 0 to 100 counts as 100, and the text itself stays as typed
    // until the next write.
    const HWND buddy = live_buddy(state);
    if (!buddy || !has_style(window, UDS_SETBUDDYINT)) return;
    const std::u16string text = control_text(buddy);
    const std::optional<int> value = parse_position(text, state.base);
    state.buddy_text_invalid = !value;
    if (value) state.position = clamped(state, *value);
}

LRESULT set_position(HWND window, UpDownState& state, int position) {
    const int previous = state.position;
    state.position = clamped(state, position);
    // Writes even when the position did not change, so the buddy's text returns to the standard
    // form.
    write_buddy(window, state);
    return previous;
}

void set_range(HWND window, UpDownState& state, int lower, int upper) {
    state.lower = lower;
    state.upper = upper;
    // The buddy is rewritten only when the new range pushes the position: 50 becomes 10 in a range
    // of 0 to 10, while 5 leaves the text alone.
    const int position = clamped(state, state.position);
    if (position != state.position) set_position(window, state, position);
}

LRESULT attach_buddy(HWND window, UpDownState& state, HWND buddy) {
    const HWND previous = state.buddy;
    // A handle that is no window detaches the buddy; aligning and writing then do nothing.
    state.buddy = IsWindow(buddy) ? buddy : nullptr;
    align_with_buddy(window, state.buddy);
    write_buddy(window, state);
    return reinterpret_cast<LRESULT>(previous);
}

UINT scroll_message(HWND window) { return has_style(window, UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL; }

// One step towards the arrow's end; false when the parent refused it.
bool step(HWND window, UpDownState& state, Arrow arrow) {
    read_buddy(window, state);
    // With the default range of 100 to 0 this is -1, so the up arrow lowers the position and the
    // down arrow raises it.
    const int towards_upper = state.upper < state.lower ? -1 : 1;
    const int delta = arrow == Arrow::up ? towards_upper : -towards_upper;
    NMUPDOWN notice{};
    notice.iPos = state.position;
    notice.iDelta = delta;
    if (send_notice(window, UDN_DELTAPOS, notice)) return false;
    const int low = std::min(state.lower, state.upper);
    const int high = std::max(state.lower, state.upper);
    // The position is read after the notice, so one that the parent set while answering counts.
    int target = state.position + delta;
    // At 0 in the default range, the up arrow gives -1, which becomes 100 with UDS_WRAP and stays
    // 0 without. The result of the first check lies inside the range, so the second cannot undo
    // it.
    if (target > high) target = has_style(window, UDS_WRAP) ? low : high;
    if (target < low) target = has_style(window, UDS_WRAP) ? high : low;
    set_position(window, state, target);
    // The message has room for only the low 16 bits of the position.
    send_scroll(window, scroll_message(window), SB_THUMBPOSITION, static_cast<WORD>(state.position));
    return true;
}

void press(HWND window, UpDownState& state, Arrow arrow) {
    // Repeated key-down messages of a held key end here, so a press makes one step until it is
    // released.
    if (state.pressed != Arrow::none) return;
    // The arrow counts as pressed only after a step that went through; a refused one stays raised
    // and sends no SB_ENDSCROLL later.
    if (!step(window, state, arrow)) return;
    state.pressed = arrow;
    redraw(window);
}

void release(HWND window, UpDownState& state) {
    if (state.pressed == Arrow::none) return;
    // Cleared before the parent hears of it, so a release that arrives again meanwhile finds
    // nothing pressed and SB_ENDSCROLL goes out once per press.
    state.pressed = Arrow::none;
    redraw(window);
    send_scroll(window, scroll_message(window), SB_ENDSCROLL, static_cast<WORD>(state.position));
}

// The up arrow is the upper half, or the right half of a horizontal up-down.
Arrow arrow_at(HWND window, LPARAM lparam) {
    RECT client;
    GetClientRect(window, &client);
    // Halves the client area as paint does, so a click hits the arrow drawn there: at a width of
    // 41, x = 20 is already the up arrow.
    if (has_style(window, UDS_HORZ)) return GET_X_LPARAM(lparam) >= client.right / 2 ? Arrow::up : Arrow::down;
    return GET_Y_LPARAM(lparam) < client.bottom / 2 ? Arrow::up : Arrow::down;
}

// The platform's up-downs never take the focus from a click, so the buddy keeps it.
void on_button_down(HWND window, UpDownState& state, LPARAM lparam) {
    // With the capture, the button-up message arrives even when the mouse has left the control.
    SetCapture(window);
    press(window, state, arrow_at(window, lparam));
}

void on_button_up(HWND window, UpDownState& state) {
    // Giving up the capture can itself bring WM_CAPTURECHANGED and release the arrow; the call
    // below then does nothing.
    if (GetCapture() == window) ReleaseCapture();
    release(window, state);
}

std::optional<Arrow> key_arrow(HWND window, WPARAM key) {
    // Without UDS_ARROWKEYS no key maps to an arrow, so neither key-down nor key-up has an effect.
    if (!has_style(window, UDS_ARROWKEYS)) return std::nullopt;
    const bool horizontal = has_style(window, UDS_HORZ);
    if (key == VK_UP || (horizontal && key == VK_RIGHT)) return Arrow::up;
    if (key == VK_DOWN || (horizontal && key == VK_LEFT)) return Arrow::down;
    return std::nullopt;
}

void draw_arrow(HWND window, HDC dc, RECT box, bool up, bool pressed) {
    DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A pressed arrow moves one pixel right and down along with its sunken edge.
    const int shift = pressed ? 1 : 0;
    const POINT centre{(box.left + box.right) / 2 + shift, (box.top + box.bottom) / 2 + shift};
    const ArrowDirection direction = has_style(window, UDS_HORZ) ? (up ? ArrowDirection::right : ArrowDirection::left)
                                                                 : (up ? ArrowDirection::up : ArrowDirection::down);
    draw_arrow_glyph(dc, centre, direction, GetSysColorBrush(IsWindowEnabled(window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void paint(HWND window, const UpDownState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, parent_brush(window, dc, WM_CTLCOLORBTN, COLOR_BTNFACE));
    RECT up = client;
    RECT down = client;
    if (has_style(window, UDS_HORZ)) {
        // Both halves share this edge, so no gap or overlap appears when the width is odd.
        up.left = down.right = client.right / 2;
    } else {
        up.bottom = down.top = client.bottom / 2;
    }
    draw_arrow(window, dc, up, true, state.pressed == Arrow::up);
    draw_arrow(window, dc, down, false, state.pressed == Arrow::down);
}

// An empty result means that the message was not handled here; dispatch_to_control receives it.
std::optional<LRESULT> handle(HWND window, UpDownState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            // The previous window in the z-order is usually the control created just before this
            // one.
            if (has_style(window, UDS_AUTOBUDDY)) attach_buddy(window, state, GetWindow(window, GW_HWNDPREV));
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        // The second of two quick clicks arrives as a double click and must step like the first.
        case WM_LBUTTONDBLCLK: on_button_down(window, state, lparam); return 0;
        case WM_LBUTTONUP: on_button_up(window, state); return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the press, as no button-up may follow.
            if (reinterpret_cast<HWND>(lparam) != window) release(window, state);
            return 0;
        case WM_KEYDOWN:
            if (const auto arrow = key_arrow(window, wparam)) press(window, state, *arrow);
            return 0;
        case WM_KEYUP:
            if (key_arrow(window, wparam)) release(window, state);
            return 0;
        case UDM_SETRANGE:
            // The low word is the upper end and the high word the lower. The casts to short keep
            // the sign, so 0xFFFB is -5.
            set_range(window, state, static_cast<short>(HIWORD(lparam)), static_cast<short>(LOWORD(lparam)));
            return 0;
        case UDM_GETRANGE: return MAKELONG(static_cast<WORD>(state.upper), static_cast<WORD>(state.lower));
        case UDM_SETRANGE32: set_range(window, state, static_cast<int>(wparam), static_cast<int>(lparam)); return 0;
        case UDM_GETRANGE32:
            if (wparam) *reinterpret_cast<int*>(wparam) = state.lower;
            if (lparam) *reinterpret_cast<int*>(lparam) = state.upper;
            return 0;
        case UDM_SETPOS: return set_position(window, state, static_cast<short>(LOWORD(lparam)));
        case UDM_SETPOS32: return set_position(window, state, static_cast<int>(lparam));
        case UDM_GETPOS:
            read_buddy(window, state);
            // The low word is the position; a high word of 1 tells that the buddy's text was no
            // number.
            return MAKELONG(static_cast<WORD>(state.position), state.buddy_text_invalid ? 1 : 0);
        case UDM_GETPOS32:
            read_buddy(window, state);
            if (lparam) *reinterpret_cast<BOOL*>(lparam) = state.buddy_text_invalid ? TRUE : FALSE;
            return state.position;
        case UDM_SETBUDDY: return attach_buddy(window, state, reinterpret_cast<HWND>(wparam));
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(live_buddy(state));
        case UDM_SETBASE: {
            // Other bases change nothing and answer 0, which cannot be mistaken for a previous
            // base.
            if (wparam != 10 && wparam != 16) return 0;
            const int previous = state.base;
            state.base = static_cast<int>(wparam);
            // The same position is shown anew: 255 turns into 0x00FF when the base becomes 16.
            write_buddy(window, state);
            return previous;
        }
        case UDM_GETBASE: return state.base;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK up_down_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](UpDownState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
