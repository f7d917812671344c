/*
 * Keeps the range, position and step of a progress bar and paints it. Messages reach one handler
 * through the window procedure, and each change of position goes through a single function that
 * clamps it to the range and redraws only if it moved. Painting derives the filled length from the
 * same values, so nothing about the drawn bar is stored.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "../lasting_state.h"
#include "control_classes.h"
#include "control_paint.h"
#include "control_states.h"

namespace win32 {
namespace {

constexpr int chunk_gap = 2;

struct ProgressState {
    int low = 0;
    int high = 100;
    int position = 0;
    int step = 10;
    // CLR_DEFAULT stands for the system highlight colour here, and for the parent's brush in the
    // background.
    COLORREF bar_colour = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
    ControlLook look;
};

ControlStates<ProgressState>& states() {
    static ControlStates<ProgressState>& progress_bars = lasting_state<ControlStates<ProgressState>>();
    return progress_bars;
}

bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// Each end is cut to 16 bits, so a high end of 70000 comes back as 4464; PBM_GETRANGE gives the
// full values.
LRESULT packed_range(const ProgressState& state) {
    return MAKELONG(static_cast<WORD>(state.low), static_cast<WORD>(state.high));
}

// The position arrives in 64 bits, so a sum of position and delta cannot overflow before it is
// clamped. If low lies above high, the result is low.
LRESULT move_to(HWND window, ProgressState& state, std::int64_t position) {
    const int previous = state.position;
    state.position = static_cast<int>(std::max<std::int64_t>(state.low, std::min<std::int64_t>(position, state.high)));
    if (state.position != previous) redraw(window);
    return previous;
}

LRESULT set_range(HWND window, ProgressState& state, int low, int high) {
    const LRESULT previous = packed_range(state);
    state.low = low;
    state.high = high;
    // Pulls the position into the new range: 80 becomes 50 when the range shrinks to 0 to 50.
    move_to(window, state, state.position);
    // Needed even when the position stays, as the same position fills a different share of the new
    // range.
    redraw(window);
    return previous;
}

// A step past either end starts over from the other, as a bar that fills again and again.
LRESULT step_it(HWND window, ProgressState& state) {
    const std::int64_t span = static_cast<std::int64_t>(state.high) - state.low;
    std::int64_t target = static_cast<std::int64_t>(state.position) + state.step;
    if (span > 0 && (target > state.high || target < state.low)) {
        // In a range of 0 to 100, 95 plus 10 wraps to 5 and 5 minus 10 to 95; the added span makes
        // a negative remainder positive. Landing exactly on an end does not wrap, so a full bar
        // can show.
        target = state.low + ((target - state.low) % span + span) % span;
    }
    return move_to(window, state, target);
}

LRESULT get_range(const ProgressState& state, WPARAM want_low, LPARAM range) {
    if (range) *reinterpret_cast<PBRANGE*>(range) = PBRANGE{state.low, state.high};
    return want_low ? state.low : state.high;
}

LRESULT replace_colour(HWND window, COLORREF& colour, LPARAM value) {
    const COLORREF previous = colour;
    colour = static_cast<COLORREF>(value);
    redraw(window);
    return static_cast<LRESULT>(previous);
}

HBRUSH colour_brush(COLORREF colour, int fallback) {
    return colour == CLR_DEFAULT ? GetSysColorBrush(fallback) : CreateSolidBrush(colour);
}

// Takes the colour the brush was made from: only a brush created for a set colour is deleted,
// while one got for CLR_DEFAULT is not owned here.
void release_brush(HBRUSH brush, COLORREF colour) {
    if (colour != CLR_DEFAULT) DeleteObject(brush);
}

// The filled part grows from the left, or from the bottom with PBS_VERTICAL; without PBS_SMOOTH
// it is made of whole chunks.
void draw_bar(HWND window, const ProgressState& state, HDC dc, RECT inside) {
    const std::int64_t span = static_cast<std::int64_t>(state.high) - state.low;
    // An empty or reversed range draws no bar and would make the division below fail or turn
    // negative.
    if (span <= 0) return;
    const bool vertical = has_style(window, PBS_VERTICAL);
    const int length = vertical ? inside.bottom - inside.top : inside.right - inside.left;
    const int breadth = vertical ? inside.right - inside.left : inside.bottom - inside.top;
    const int filled = static_cast<int>((static_cast<std::int64_t>(state.position) - state.low) * length / span);
    const bool smooth = has_style(window, PBS_SMOOTH);
    // A smooth bar is one piece as long as the filled part, so the loop runs once, or not at all
    // at length 0. Otherwise a breadth of 15 gives chunks of 10.
    const int chunk = smooth ? filled : std::max(1, breadth * 2 / 3);
    const int gap = smooth ? 0 : chunk_gap;
    const HBRUSH brush = colour_brush(state.bar_colour, COLOR_HIGHLIGHT);
    for (int start = 0; start < filled; start += chunk + gap) {
        // A chunk that starts within the filled part is drawn whole: with 25 filled and chunks of
        // 10, they start at 0, 12 and 24, and the last ends at 34 unless the bar is shorter.
        const int end = std::min(start + chunk, length);
        const RECT part = vertical ? RECT{inside.left, inside.bottom - end, inside.right, inside.bottom - start}
                                   : RECT{inside.left + start, inside.top, inside.left + end, inside.bottom};
        FillRect(dc, &part, brush);
    }
    release_brush(brush, state.bar_colour);
}

void paint(HWND window, const ProgressState& state, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH background = state.background == CLR_DEFAULT
                                  ? parent_brush(window, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE)
                                  : CreateSolidBrush(state.background);
    FillRect(dc, &client, background);
    release_brush(background, state.background);
    // BF_ADJUST shrinks the rectangle to the inside of the edge, so the bar does not paint over
    // the border.
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    draw_bar(window, state, dc, client);
}

std::optional<LRESULT> handle(HWND window, ProgressState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        // This form carries both ends as unsigned 16-bit halves; negative or larger ends need
        // PBM_SETRANGE32.
        case PBM_SETRANGE: return set_range(window, state, LOWORD(lparam), HIWORD(lparam));
        case PBM_SETRANGE32: return set_range(window, state, static_cast<int>(wparam), static_cast<int>(lparam));
        case PBM_GETRANGE: return get_range(state, wparam, lparam);
        case PBM_SETPOS: return move_to(window, state, static_cast<int>(wparam));
        case PBM_DELTAPOS:
            // The cast to int keeps the sign, so a negative delta moves the bar back.
            return move_to(window, state, static_cast<std::int64_t>(state.position) + static_cast<int>(wparam));
        case PBM_GETPOS: return state.position;
        case PBM_SETSTEP: {
            const int previous = state.step;
            state.step = static_cast<int>(wparam);
            return previous;
        }
        case PBM_STEPIT: return step_it(window, state);
        case PBM_SETBARCOLOR: return replace_colour(window, state.bar_colour, lparam);
        case PBM_SETBKCOLOR: return replace_colour(window, state.background, lparam);
        case WM_PAINT: paint_control(window, state.look.redraw, [&](HDC dc) { paint(window, state, dc); }); return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK progress_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](ProgressState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
