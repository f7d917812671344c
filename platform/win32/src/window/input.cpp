/*
 * Turns raw keyboard and mouse input into window messages. resolve_input picks the target and
 * builds the message without recording key state; take_input then records keys and cursor
 * position, activates the clicked window and sends WM_SETCURSOR. Resolving must therefore account
 * for the key or button of the input itself, which the key table doesn't show yet.
 */
#include "input.h"

#include "../exported_call.h"
#include "activation.h"
#include "geometry.h"
#include "hit_test.h"
#include "keyboard.h"
#include "message_queue.h"
#include "window.h"

namespace win32 {
namespace {

POINT& cursor_position() {
    static POINT position{screen_width / 2, screen_height / 2};
    return position;
}

bool is_button_down(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

int button_key(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: return VK_LBUTTON;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return VK_RBUTTON;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: return VK_MBUTTON;
        default: return 0;
    }
}

// MK_ flags as they stand once this message is taken.
WPARAM mouse_keys(UINT message) {
    // The message's own button counts as down for a press and up for a release, whatever the table
    // says; the other buttons come from the table. A mouse move has no button, so all three do.
    const auto down = [&](int key) {
        if (button_key(message) == key) return is_button_down(message);
        return key_down(key);
    };
    WPARAM keys = 0;
    if (down(VK_LBUTTON)) keys |= MK_LBUTTON;
    if (down(VK_RBUTTON)) keys |= MK_RBUTTON;
    if (down(VK_MBUTTON)) keys |= MK_MBUTTON;
    if (key_down(VK_SHIFT)) keys |= MK_SHIFT;
    if (key_down(VK_CONTROL)) keys |= MK_CONTROL;
    return keys;
}

UINT client_message(const RawInput& input, HWND window) {
    if (!input.double_click) return input.message;
    const bool double_clicks = find_window(window)->window_class->style & CS_DBLCLKS;
    // The same distance of 2 fits all three buttons: 0x201 becomes 0x203 for the left, 0x204
    // becomes 0x206 for the right. A class without CS_DBLCLKS gets a second plain press.
    return double_clicks ? input.message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : input.message;
}

std::optional<MSG> resolve_keyboard(const RawInput& input) {
    const HWND focus = focus_window();
    const HWND target = focus ? focus : active_window();
    if (!target || !takes_input(target)) return std::nullopt;
    // With Alt held, or with no focus at all, keys are system keys.
    const bool system = key_down(VK_MENU) || LOWORD(input.key) == VK_MENU || !focus;
    const bool up = input.message == WM_KEYUP;
    const UINT message = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
    // The low word is a repeat count of 1. Bit 29 says that Alt is held; a release also sets bits
    // 30 and 31, for the key having been down and now going up.
    LPARAM flags = 1;
    if (key_down(VK_MENU)) flags |= 1 << 29;
    if (up) flags |= static_cast<LPARAM>(0xC0000000u);
    return MSG{target, message, input.key, flags, 0, cursor_position()};
}

std::optional<MSG> resolve_mouse(const RawInput& input) {
    // A capturing window gets the mouse wherever it is, as client messages and without a hit test.
    // Its coordinates are negative when the point lies left of or above its client area.
    if (const HWND capture = capture_window(); find_window(capture)) {
        const POINT origin = client_origin(capture);
        const POINT client{input.point.x - origin.x, input.point.y - origin.y};
        return MSG{capture, client_message(input, capture), mouse_keys(input.message),
                   MAKELPARAM(client.x, client.y), 0, input.point};
    }
    const auto hit = hit_test(input.point);
    if (!hit || !takes_input(hit->window)) return std::nullopt;
    if (hit->code == HTCLIENT) {
        const POINT origin = client_origin(hit->window);
        return MSG{hit->window, client_message(input, hit->window), mouse_keys(input.message),
                   MAKELPARAM(input.point.x - origin.x, input.point.y - origin.y), 0, input.point};
    }
    const UINT base = input.double_click ? input.message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : input.message;
    // Non-client messages follow the order of the client ones, so a shift converts them: 0x201 -
    // 0x200 + 0xA0 is 0xA1, WM_NCLBUTTONDOWN. They carry the hit code and screen coordinates, and
    // their double clicks don't depend on CS_DBLCLKS.
    return MSG{hit->window, base - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(hit->code),
               MAKELPARAM(input.point.x, input.point.y), 0, input.point};
}

}  // namespace

bool is_mouse(const RawInput& input) { return input.message >= WM_MOUSEFIRST && input.message <= WM_MOUSELAST; }

std::optional<MSG> resolve_input(const RawInput& input) {
    return is_mouse(input) ? resolve_mouse(input) : resolve_keyboard(input);
}

void track_key_state(const RawInput& input) {
    if (!is_mouse(input)) {
        // VK_PACKET carries a character and is no real key, so it leaves no key held.
        if (LOWORD(input.key) != VK_PACKET) set_key_down(LOWORD(input.key), input.message == WM_KEYDOWN);
        return;
    }
    if (const int key = button_key(input.message)) set_key_down(key, is_button_down(input.message));
}

void take_input(const RawInput& input, const MSG& message) {
    // Comes before the activation and WM_SETCURSOR below, so that handlers run by them see the new
    // key state.
    track_key_state(input);
    if (!is_mouse(input)) return;
    cursor_position() = input.point;
    if (find_window(capture_window())) return;
    if (is_button_down(input.message)) {
        if (const HWND root = root_of(message.hwnd); root && root != active_window()) {
            set_active(root, WA_CLICKACTIVE);
        }
    }
    // Activation runs window procedures, which may have destroyed the clicked window.
    if (!find_window(message.hwnd)) return;
    // Non-client messages carry the hit-test code; client ones lie above them.
    const LRESULT code = message.message >= WM_MOUSEFIRST ? HTCLIENT : static_cast<LRESULT>(message.wParam);
    send_message(message.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(message.hwnd),
                 MAKELPARAM(static_cast<WORD>(code), input.message));
}

}  // namespace win32

// Gives the point of the last mouse input taken, not of input still waiting; before the first it
// is the middle of the screen, (640, 512).
extern "C" BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = win32::cursor_position();
    return TRUE;
}
