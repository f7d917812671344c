/*
 * Finds the scroll bar under the mouse and runs the modal loop that follows a press on it. The
 * loop takes messages from the queue itself until the button comes up, turning thumb moves into
 * scroll messages and dispatching what is not mouse input. Each message sent or dispatched runs
 * the program's code, which may destroy the window, so the window is looked up again by handle
 * instead of through a kept pointer.
 */
#include "scroll_bar_tracking.h"

#include "geometry.h"
#include "message_queue.h"
#include "scroll_bar_parts.h"
#include "window.h"

namespace win32 {
namespace {

int bar_of(WPARAM hit) { return hit == HTVSCROLL ? SB_VERT : SB_HORZ; }

ScrollBarState* state_of(HWND window, int bar) {
    Window* found = find_window(window);
    if (!found) return nullptr;
    return bar == SB_VERT ? &found->vertical_bar : &found->horizontal_bar;
}

// How far along the bar a screen point lies, from the window's outer corner.
int along(HWND window, const BarLayout& layout, POINT screen_point) {
    const RECT outer = window_rect_on_screen(window);
    return layout.vertical ? screen_point.y - outer.top : screen_point.x - outer.left;
}

// The horizontal codes have the same values as the vertical ones, so one table serves both bars.
// The thumb and `none` never get here, which leaves `line_forward` for the default.
WORD code_of(BarPart part) {
    switch (part) {
        case BarPart::line_back: return SB_LINEUP;
        case BarPart::page_back: return SB_PAGEUP;
        case BarPart::page_forward: return SB_PAGEDOWN;
        default: return SB_LINEDOWN;
    }
}

bool is_mouse_message(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONDBLCLK);
}

}  // namespace

// The whole bar counts as a hit, including a track with no thumb; which part was pressed is
// settled in `track_scroll_bar`.
LRESULT scroll_bar_hit(HWND window, POINT screen_point) {
    const Window* found = find_window(window);
    if (!found) return HTNOWHERE;
    const RECT outer = window_rect_on_screen(window);
    const POINT inside{screen_point.x - outer.left, screen_point.y - outer.top};
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const auto layout = bar_layout(*found, bar);
        if (layout && contains(layout->span(layout->start, layout->end), inside)) {
            return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
        }
    }
    return HTNOWHERE;
}

void track_scroll_bar(HWND window, WPARAM hit, POINT screen_point) {
    const int bar = bar_of(hit);
    const Window* found = find_window(window);
    const auto layout = found ? bar_layout(*found, bar) : std::nullopt;
    if (!layout) return;
    const BarPart part = bar_part(*layout, along(window, *layout, screen_point));
    if (part == BarPart::none) return;
    // A copy, so the drag is measured against the range and page at the press even if the program
    // changes them meanwhile.
    const ScrollBarState pressed = bar == SB_VERT ? found->vertical_bar : found->horizontal_bar;
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    const auto send = [&](WORD code, int position) {
        // Only 16 bits of the position fit into the message: 70000 arrives as 4464. During a drag
        // the full value is in the bar's `track`.
        send_message(window, message, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
    };
    const bool thumb = part == BarPart::thumb;
    // An arrow or page press sends its code once, here; the loop below does not repeat it while
    // the button is held.
    if (!thumb) send(code_of(part), 0);
    // Where on the thumb the press took it, so the thumb keeps that point under the mouse.
    const int grip = thumb ? along(window, *layout, screen_point) - *layout->thumb_start : 0;
    int position = pressed.pos;
    SetCapture(window);
    MSG input{};
    bool quit = false;
    while (find_window(window)) {
        if (!GetMessageW(&input, nullptr, 0, 0)) {
            quit = true;
            break;
        }
        // The release ends the loop and is not dispatched.
        if (input.message == WM_LBUTTONUP) break;
        if (input.message == WM_MOUSEMOVE && thumb) {
            position = position_for_thumb(*layout, pressed, along(window, *layout, input.pt) - grip);
            // Stored before the message goes out, so a handler that asks for the track position
            // gets this one.
            if (ScrollBarState* state = state_of(window, bar)) state->track = position;
            send(SB_THUMBTRACK, position);
        }
        // Other mouse input is dropped during the press; timers, painting and keys still reach
        // their windows.
        if (is_mouse_message(input.message)) continue;
        TranslateMessage(&input);
        DispatchMessageW(&input);
    }
    // The program may have given the capture to another window meanwhile, which then keeps it.
    if (GetCapture() == window) ReleaseCapture();
    if (thumb && find_window(window)) send(SB_THUMBPOSITION, position);
    // Cleared only after the final position was sent, so its handler can still read the track
    // position.
    if (ScrollBarState* state = state_of(window, bar)) state->track.reset();
    if (find_window(window)) send(SB_ENDSCROLL, 0);
    // The loop swallowed the quit message, so it is posted again with its exit code for the
    // program's own loop.
    if (quit) PostQuitMessage(static_cast<int>(input.wParam));
}

}  // namespace win32
