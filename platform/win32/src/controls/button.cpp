/*
 * Implements the button window class: push buttons, check boxes, radio buttons, group boxes and
 * owner-drawn buttons. Each message reaches handle together with the state kept for its window,
 * and handle either answers it or returns nullopt. Mouse and space bar begin a press, shown
 * through BM_SETSTATE; a valid release becomes a click, which first advances the check of the
 * automatic types and then tells the parent. Type and alignment are read from the window style
 * each time, while check, press and focus live in the state.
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
#include "radio_mark.h"

namespace win32 {
namespace {

constexpr int push_focus_inset = 3;

// pushed is only how the button looks; mouse_tracking and space_down tell what holds the press.
// During a mouse press pushed turns false when the pointer is dragged off, while mouse_tracking
// stays true.
struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    bool mouse_tracking = false;
    bool space_down = false;
    ControlLook look;
};

ControlStates<ButtonState>& states() {
    static ControlStates<ButtonState>& buttons = lasting_state<ControlStates<ButtonState>>();
    return buttons;
}

// The type is a value in the low four bits, read live so SetWindowLongW takes effect at once.
LONG button_type(HWND window) { return GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK; }

// Types not listed here ignore BM_SETCHECK and answer 0 to BM_GETCHECK.
bool is_checkable(LONG type) {
    switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_AUTORADIOBUTTON: return true;
        default: return false;
    }
}

bool is_radio(LONG type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

bool is_three_state(LONG type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

bool is_push(LONG type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || type == BS_USERBUTTON;
}

// The style gates only the focus notices; BN_CLICKED is sent without it.
bool notifies_focus(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & BS_NOTIFY) != 0; }

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// A checked radio button is its group's tab stop, so Tab into the group lands on the choice made.
void set_radio_tab_stop(HWND window, bool checked) {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    SetWindowLongW(window, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

// The other radio buttons of the group, each met once even where hidden ones break the round.
void uncheck_group(HWND window) {
    const HWND parent = GetParent(window);
    // Starting with the window itself ends the walk when it comes round, and keeps the button just
    // checked from being unchecked.
    std::vector<HWND> met{window};
    for (HWND other = GetNextDlgGroupItem(parent, window, FALSE); other && std::ranges::find(met, other) == met.end();
         other = GetNextDlgGroupItem(parent, other, FALSE)) {
        met.push_back(other);
        // Asking for the dialog code leaves out other kinds of control in the group. The message
        // ends in set_check of the other button, which also takes away its tab stop and sends no
        // notice to the parent.
        if (SendMessageW(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// The automatic types advance their check before the parent hears of the click.
void advance_check(HWND window, ButtonState& state) {
    switch (button_type(window)) {
        case BS_AUTOCHECKBOX: state.check = state.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED; break;
        // Relies on the values 0 unchecked, 1 checked and 2 indeterminate, so the round is 0, 1,
        // 2, 0.
        case BS_AUTO3STATE: state.check = (state.check + 1) % 3; break;
        case BS_AUTORADIOBUTTON:
            state.check = BST_CHECKED;
            set_radio_tab_stop(window, true);
            uncheck_group(window);
            break;
        // The types that are not automatic leave the check to the parent, so nothing has changed
        // that needs drawing.
        default: return;
    }
    redraw(window);
}

void click(HWND window, ButtonState& state) {
    advance_check(window, state);
    // Comes last, so a parent that asks for the check while handling the notice gets the new
    // value. State is not used after it.
    notify_parent(window, BN_CLICKED);
}

bool inside_client(HWND window, LPARAM lparam) {
    RECT client;
    GetClientRect(window, &client);
    // The macros keep the sign, which matters under capture: a pointer left of or above the window
    // gives negative coordinates.
    const int x = GET_X_LPARAM(lparam);
    const int y = GET_Y_LPARAM(lparam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

// The press goes through the procedure, so a subclass sees BM_SETSTATE as the platform sends it.
void set_pushed(HWND window, bool pushed) { SendMessageW(window, BM_SETSTATE, pushed ? TRUE : FALSE, 0); }

// A press ends without a click when the button loses the mouse or the focus.
void cancel_press(HWND window, ButtonState& state) {
    // Also stops the recursion: ReleaseCapture below sends WM_CAPTURECHANGED, which leads back
    // here with both flags already cleared.
    if (!state.mouse_tracking && !state.space_down) return;
    const bool had_capture = state.mouse_tracking;
    state.mouse_tracking = false;
    state.space_down = false;
    set_pushed(window, false);
    // If another window has taken the capture meanwhile, it must keep it.
    if (had_capture && GetCapture() == window) ReleaseCapture();
}

void on_button_down(HWND window, ButtonState& state) {
    SetFocus(window);
    SetCapture(window);
    state.mouse_tracking = true;
    set_pushed(window, true);
}

void on_button_up(HWND window, ButtonState& state, LPARAM lparam) {
    if (!state.mouse_tracking) return;
    // Cleared before the capture is released, so the WM_CAPTURECHANGED this causes finds no press
    // to cancel.
    state.mouse_tracking = false;
    ReleaseCapture();
    const bool over = inside_client(window, lparam);
    // The button may already look raised because the pointer was dragged off it.
    if (state.pushed) set_pushed(window, false);
    if (over) click(window, state);
}

// While the mouse is held, the button rises when the pointer leaves and sinks when it returns.
// Comparing first sends BM_SETSTATE only when the pointer crosses the border.
void on_mouse_move(HWND window, const ButtonState& state, LPARAM lparam) {
    if (!state.mouse_tracking) return;
    const bool over = inside_client(window, lparam);
    if (over != state.pushed) set_pushed(window, over);
}

// The dialog manager uses these codes to find the default button for Enter and to treat radio
// buttons as a group. uncheck_group in this class depends on DLGC_RADIOBUTTON as well.
LRESULT dialog_code(HWND window) {
    switch (button_type(window)) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_PUSHBOX:
        case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
    }
}

UINT horizontal_format(LONG style) {
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask for both bits. With
    // neither set, the default centres the text.
    switch (style & BS_CENTER) {
        case BS_LEFT: return DT_LEFT;
        case BS_RIGHT: return DT_RIGHT;
        default: return DT_CENTER;
    }
}

// A push button's caption sits in the middle unless the alignment bits place it. DrawTextW
// places only a single line up or down, so a wrapped caption is placed here as a block.
void draw_push_caption(HWND window, HDC dc, RECT rect) {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG vertical = style & BS_VCENTER;
    if (!(style & BS_MULTILINE)) {
        const UINT placed = vertical == BS_TOP ? DT_TOP : vertical == BS_BOTTOM ? DT_BOTTOM : DT_VCENTER;
        draw_control_text(window, dc, rect, horizontal_format(style) | placed | DT_SINGLELINE);
        return;
    }
    const UINT format = horizontal_format(style) | DT_WORDBREAK;
    const std::u16string caption = control_text(window);
    RECT block = rect;
    // DT_CALCRECT draws nothing; it wraps the text at the width of the block and sets its bottom
    // to the height needed.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &block, format | DT_CALCRECT);
    const LONG height = block.bottom - block.top;
    if (vertical == BS_BOTTOM) {
        rect.top = rect.bottom - height;
    } else if (vertical != BS_TOP) {
        // A caption 26 high in a space of 40 moves down by 7. One taller than the space gets a
        // negative shift and sticks out equally at top and bottom.
        rect.top += (rect.bottom - rect.top - height) / 2;
    }
    draw_control_text(window, dc, rect, format);
}

// The focused button shows a dotted frame inside its edges.
void draw_push(HWND window, const ButtonState& state, HDC dc, RECT client) {
    DrawEdge(dc, &client, state.pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // Drawn after the edge, so the default button's frame replaces the outermost pixels of it.
    if (button_type(window) == BS_DEFPUSHBUTTON) FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    draw_push_caption(window, dc, client);
    if (!state.focused) return;
    RECT focus = client;
    InflateRect(&focus, -push_focus_inset, -push_focus_inset);
    DrawFocusRect(dc, &focus);
}

constexpr int mark_size = radio_mark_size;

// A focused check box or radio button frames its text, a pixel clear of it.
void draw_text_focus(HWND window, HDC dc, const RECT& text) {
    const std::u16string caption = control_text(window);
    if (caption.empty()) return;
    RECT measured = text;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    const LONG height = measured.bottom - measured.top;
    const LONG top = (text.top + text.bottom - height) / 2;
    // Measuring can widen the rectangle past the room there is, so the right side is held to the
    // text area.
    RECT focus{text.left - 1, top - 1, std::min(measured.right, text.right) + 1, top + height + 1};
    DrawFocusRect(dc, &focus);
}

void draw_check_mark(HDC dc, RECT box, UINT check) {
    if (check == BST_UNCHECKED) return;
    const int left = box.left + 3;
    const int middle = box.top + mark_size / 2;
    MoveToEx(dc, left, middle, nullptr);
    LineTo(dc, left + 2, middle + 2);
    LineTo(dc, box.right - 3, box.top + 3);
    // The third state keeps the tick and adds a stroke from top left to bottom right, so it can be
    // told from a plain check.
    if (check == BST_INDETERMINATE) {
        MoveToEx(dc, left, box.top + 3, nullptr);
        LineTo(dc, box.right - 3, box.bottom - 3);
    }
}

void draw_checkable(HWND window, const ButtonState& state, HDC dc, RECT client) {
    const bool text_left = (GetWindowLongW(window, GWL_STYLE) & BS_LEFTTEXT) != 0;
    const int top = (client.top + client.bottom - mark_size) / 2;
    const int left = text_left ? client.right - mark_size : client.left;
    RECT box{left, top, left + mark_size, top + mark_size};
    if (is_radio(button_type(window))) {
        draw_radio_mark(dc, {left, top}, state.check == BST_CHECKED, state.pushed);
    } else {
        FillRect(dc, &box, GetSysColorBrush(state.pushed ? COLOR_BTNFACE : COLOR_WINDOW));
        DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
        draw_check_mark(dc, box, state.check);
    }
    // The text takes what the mark leaves, less a gap of 4 pixels. The focus frame reaches one
    // pixel into that gap without touching the mark.
    RECT text = client;
    if (text_left) {
        text.right = box.left - 4;
    } else {
        text.left = box.right + 4;
    }
    draw_control_text(window, dc, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (state.focused) draw_text_focus(window, dc, text);
}

// The inside belongs to the controls that the box frames, which lie below it in Z order (a
// group box comes before its controls): only the caption gets the background. The caption is a
// line of the font high, so descenders show whole, and the frame runs through its middle.
void draw_group(HWND window, const ButtonState& state, HDC dc, RECT client, HBRUSH background) {
    const int caption_height = line_height(window, state.look);
    RECT frame = client;
    frame.top += caption_height / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT text{client.left + 8, client.top, client.right - 8, client.top + caption_height};
    const std::u16string caption = control_text(window);
    RECT caption_box = text;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &caption_box, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    caption_box.right = std::min(caption_box.right, text.right);
    // Must follow DrawEdge: the fill cuts a gap in the frame line, just as wide as the caption,
    // and the text goes on top.
    FillRect(dc, &caption_box, background);
    draw_control_text(window, dc, text, DT_LEFT | DT_SINGLELINE);
}

void paint(HWND window, const ButtonState& state, HDC dc) {
    const LONG type = button_type(window);
    // The parent draws the whole button, so no background or font is prepared here.
    if (type == BS_OWNERDRAW) {
        send_draw_item(window, ODT_BUTTON, (state.pushed ? ODS_SELECTED : 0u) | (state.focused ? ODS_FOCUS : 0u), dc);
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    // Asked for before any text is drawn, because the parent may set the text colours on the
    // device context while it answers.
    const HBRUSH background =
        parent_brush(window, dc, is_push(type) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    if (state.look.font) SelectObject(dc, state.look.font);
    if (type == BS_GROUPBOX) {
        draw_group(window, state, dc, client, background);
        return;
    }
    FillRect(dc, &client, background);
    if (is_push(type)) {
        draw_push(window, state, dc, client);
    } else {
        draw_checkable(window, state, dc, client);
    }
}

void set_check(HWND window, ButtonState& state, WPARAM check) {
    const LONG type = button_type(window);
    if (!is_checkable(type)) return;
    // A two-state button can't show the indeterminate value, so it takes it as checked. Values
    // above that are ignored.
    const UINT value = check == BST_INDETERMINATE && !is_three_state(type) ? BST_CHECKED : static_cast<UINT>(check);
    if (value > BST_INDETERMINATE) return;
    // Comes before the test for an unchanged value: a radio button that is already unchecked must
    // still lose its tab stop when the group moves to another.
    if (is_radio(type)) set_radio_tab_stop(window, value == BST_CHECKED);
    if (value == state.check) return;
    state.check = value;
    redraw(window);
}

void set_focus(HWND window, ButtonState& state, bool focused) {
    state.focused = focused;
    // Losing the focus drops a press in progress, so a space bar released later makes no click.
    if (!focused) cancel_press(window, state);
    redraw(window);
    if (notifies_focus(window)) notify_parent(window, focused ? BN_SETFOCUS : BN_KILLFOCUS);
}

std::optional<LRESULT> handle(HWND window, ButtonState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCHITTEST:
            // A transparent hit passes the mouse on to the windows beneath, so the controls inside
            // a group box can be clicked.
            return button_type(window) == BS_GROUPBOX ? std::optional<LRESULT>(HTTRANSPARENT) : std::nullopt;
        case WM_GETDLGCODE: return dialog_code(window);
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; treating it as a press keeps
        // fast clicking from losing every other click.
        case WM_LBUTTONDBLCLK: on_button_down(window, state); return 0;
        case WM_LBUTTONUP: on_button_up(window, state, lparam); return 0;
        case WM_MOUSEMOVE: on_mouse_move(window, state, lparam); return 0;
        case WM_CAPTURECHANGED:
            // lparam is the window that gains the capture, and null when it is merely released.
            if (reinterpret_cast<HWND>(lparam) != window) cancel_press(window, state);
            return 0;
        case WM_KEYDOWN:
            // A held key repeats WM_KEYDOWN, so space_down lets only the first one through. A
            // press already held by the mouse also shuts out the space bar.
            if (wparam == VK_SPACE && !state.mouse_tracking && !state.space_down) {
                state.space_down = true;
                set_pushed(window, true);
            }
            return 0;
        case WM_KEYUP:
            // The flag is false when the press was cancelled or began in another window, and then
            // the release does nothing.
            if (wparam == VK_SPACE && state.space_down) {
                state.space_down = false;
                set_pushed(window, false);
                click(window, state);
            }
            return 0;
        case WM_SETFOCUS: set_focus(window, state, true); return 0;
        case WM_KILLFOCUS: set_focus(window, state, false); return 0;
        case BM_GETCHECK: return is_checkable(button_type(window)) ? state.check : 0;
        case BM_SETCHECK: set_check(window, state, wparam); return 0;
        // The check fills the low two bits and the flags lie above them: checked with focus gives
        // 1 | 8 = 9.
        case BM_GETSTATE: return state.check | (state.pushed ? BST_PUSHED : 0u) | (state.focused ? BST_FOCUS : 0u);
        case BM_SETSTATE:
            if (state.pushed != (wparam != 0)) {
                state.pushed = wparam != 0;
                redraw(window);
            }
            return 0;
        case BM_SETSTYLE:
            // Only the type bits are replaced; alignment, tab stop and the other styles stay as
            // they were.
            SetWindowLongW(
                window, GWL_STYLE,
                (GetWindowLongW(window, GWL_STYLE) & ~BS_TYPEMASK) | (static_cast<LONG>(wparam) & BS_TYPEMASK));
            if (lparam) redraw(window);
            return 0;
        case BM_CLICK: click(window, state); return 0;
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK button_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](ButtonState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
