/*
 * Decides whether a button press becomes a click, a drag or neither by running a message loop of
 * its own until the answer is known. The control holds the mouse capture meanwhile, and losing it
 * ends the loop.
 */
#include "press_tracking.h"

#include <cstdlib>

namespace win32 {
namespace {

bool is_mouse_message(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Either axis is enough, and the distance itself still belongs to the click: with a limit of 4, a
// move by 4 is none, by 5 a drag.
bool beyond_drag_distance(POINT start, LPARAM point) {
    return std::abs(GET_X_LPARAM(point) - start.x) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(GET_Y_LPARAM(point) - start.y) > GetSystemMetrics(SM_CYDRAG);
}

// The next message; a pressed button that is no longer down (input posted without the person
// at the mouse) counts as released at once.
enum class Next { message, released, ended };

Next next_message(MSG& message, int button_key) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Next::message;
    // A negative key state means the button is down. It is asked only once the queue is empty, so
    // a waiting release or move is handled first.
    if (GetKeyState(button_key) >= 0) return Next::released;
    if (GetMessageW(&message, nullptr, 0, 0)) return Next::message;
    // GetMessageW has taken the quit message off the queue, so it is posted again for the outer
    // loop.
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
    return Next::ended;
}

}  // namespace

PressOutcome track_press(HWND control, UINT button_down, POINT start) {
    const bool left = button_down == WM_LBUTTONDOWN;
    const UINT button_up = left ? WM_LBUTTONUP : WM_RBUTTONUP;
    SetCapture(control);
    PressOutcome outcome = PressOutcome::cancelled;
    for (;;) {
        if (GetCapture() != control) break;
        MSG message{};
        const Next next = next_message(message, left ? VK_LBUTTON : VK_RBUTTON);
        if (next == Next::released) outcome = PressOutcome::click;
        if (next != Next::message) break;
        if (message.message == button_up) {
            outcome = PressOutcome::click;
            break;
        }
        if (message.message == WM_MOUSEMOVE && message.hwnd == control) {
            if (!beyond_drag_distance(start, message.lParam)) continue;
            outcome = PressOutcome::drag;
            break;
        }
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) break;
        if (is_mouse_message(message.message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // A window that took the capture meanwhile keeps it.
    if (GetCapture() == control) ReleaseCapture();
    return outcome;
}

}  // namespace win32
