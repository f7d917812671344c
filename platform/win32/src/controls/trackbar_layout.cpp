/*
 * Places and paints a trackbar: it maps positions to pixels along the control's axis and back, and
 * draws channel, ticks and thumb from the same mapping. axis_of reads the client size and TBS_VERT
 * into a TrackbarAxis, and span turns along/across pairs into a RECT, so the drawing code has no
 * branch for orientation. coordinate_of and position_at must stay inverse to each other up to
 * rounding, since thumb, ticks and selection all stand where coordinate_of puts them.
 */
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "control_paint.h"
#include "trackbar_state.h"

namespace win32 {
namespace {

// The channel stops short of the ends so the thumb stays whole at either end of the range.
constexpr int channel_margin = 8;
constexpr int channel_half = 2;
constexpr int thumb_half = 5;
constexpr int thumb_reach = 9;  // half the thumb's extent across the axis
constexpr int tick_gap = 2;
constexpr int tick_length = 3;

// Clamped at zero because a control shorter than both margins would otherwise give a negative
// length to divide by in position_at.
int usable_length(const TrackbarAxis& axis) { return std::max(0, axis.length - 2 * channel_margin); }

// Widened before subtracting, as a minimum far below zero and a large maximum would overflow int.
std::int64_t range_of(const TrackbarState& state) { return static_cast<std::int64_t>(state.maximum) - state.minimum; }

LONG style_of(HWND trackbar) { return GetWindowLongW(trackbar, GWL_STYLE); }

void draw_tick(HDC dc, const TrackbarAxis& axis, int along, int across_from) {
    const RECT tick = axis.span(along, along + 1, across_from, across_from + tick_length);
    FillRect(dc, &tick, GetSysColorBrush(COLOR_BTNTEXT));
}

void draw_ticks(HWND trackbar, const TrackbarAxis& axis, const TrackbarState& state, HDC dc) {
    const LONG style = style_of(trackbar);
    if (style & TBS_NOTICKS) return;
    // The two flags are worked out apart because TBS_BOTH wins over TBS_TOP: with both set, ticks
    // go on either side; with TBS_TOP alone, only before the channel.
    const bool before = (style & (TBS_TOP | TBS_BOTH)) != 0;
    const bool after = (style & TBS_TOP) == 0 || (style & TBS_BOTH) != 0;
    const auto tick_at = [&](int value) {
        const int along = coordinate_of(axis, state, value);
        if (before) draw_tick(dc, axis, along, axis.middle - thumb_reach - tick_gap - tick_length);
        if (after) draw_tick(dc, axis, along, axis.middle + thumb_reach + tick_gap);
    };
    tick_at(state.minimum);
    if ((style & TBS_AUTOTICKS) && state.tick_frequency > 0) {
        // The 64-bit counter can pass maximum without wrapping when maximum is near the int limit.
        // The ends are drawn outside the loop, so range 0 to 10 with frequency 4 gives ticks at 0,
        // 4, 8 and 10.
        for (std::int64_t value = static_cast<std::int64_t>(state.minimum) + state.tick_frequency;
             value < state.maximum; value += state.tick_frequency) {
            tick_at(static_cast<int>(value));
        }
    }
    tick_at(state.maximum);
}

void draw_channel(HWND trackbar, const TrackbarAxis& axis, const TrackbarState& state, HDC dc) {
    // Reaches from 3 to length - 3, half a thumb beyond the outermost thumb centres.
    RECT channel = axis.span(channel_margin - thumb_half, axis.length - channel_margin + thumb_half,
                             axis.middle - channel_half, axis.middle + channel_half);
    // BF_ADJUST shrinks the rectangle to what lies inside the edge, so the fill below leaves the
    // edge standing.
    DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &channel, GetSysColorBrush(COLOR_WINDOW));
    if (!(style_of(trackbar) & TBS_ENABLESELRANGE) || state.selection_end <= state.selection_start) return;
    const RECT selection =
        axis.span(coordinate_of(axis, state, state.selection_start), coordinate_of(axis, state, state.selection_end),
                  axis.middle - channel_half + 1, axis.middle + channel_half - 1);
    FillRect(dc, &selection, GetSysColorBrush(COLOR_HIGHLIGHT));
}

}  // namespace

RECT TrackbarAxis::span(int along_from, int along_to, int across_from, int across_to) const {
    return vertical ? RECT{across_from, along_from, across_to, along_to}
                    : RECT{along_from, across_from, along_to, across_to};
}

int TrackbarAxis::along(POINT point) const { return vertical ? point.y : point.x; }

TrackbarAxis axis_of(HWND trackbar) {
    RECT client;
    GetClientRect(trackbar, &client);
    TrackbarAxis axis;
    axis.vertical = (style_of(trackbar) & TBS_VERT) != 0;
    axis.length = axis.vertical ? client.bottom : client.right;
    axis.middle = (axis.vertical ? client.right : client.bottom) / 2;
    return axis;
}

int coordinate_of(const TrackbarAxis& axis, const TrackbarState& state, int position) {
    const std::int64_t range = range_of(state);
    // Has to come before the clamp and the division, which need a range above zero; an empty or
    // reversed range puts everything at the start of the channel.
    if (range <= 0) return channel_margin;
    const std::int64_t offset = std::clamp<std::int64_t>(position - static_cast<std::int64_t>(state.minimum), 0, range);
    // Length 216 leaves 200 usable pixels, so position 25 of 0 to 100 stands at 8 + 25 * 200 / 100
    // = 58.
    return channel_margin + static_cast<int>(offset * usable_length(axis) / range);
}

int position_at(const TrackbarAxis& axis, const TrackbarState& state, int coordinate) {
    const std::int64_t range = range_of(state);
    const int usable = usable_length(axis);
    if (range <= 0 || usable == 0) return state.minimum;
    const std::int64_t offset = std::clamp(coordinate - channel_margin, 0, usable);
    // Adding half the divisor rounds to the nearest position: with 200 usable pixels and range
    // 100, coordinate 59 gives (51 * 100 + 100) / 200 = 26.
    return static_cast<int>(state.minimum + (offset * range + usable / 2) / usable);
}

RECT thumb_rect(const TrackbarAxis& axis, const TrackbarState& state) {
    const int centre = coordinate_of(axis, state, state.position);
    // The far edge of a RECT is exclusive, so the extra 1 makes the thumb 11 pixels long with its
    // centre pixel in the middle.
    return axis.span(centre - thumb_half, centre + thumb_half + 1, axis.middle - thumb_reach,
                     axis.middle + thumb_reach);
}

void paint_trackbar(HWND trackbar, const TrackbarState& state, HDC dc) {
    RECT client;
    GetClientRect(trackbar, &client);
    FillRect(dc, &client, parent_brush(trackbar, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    const TrackbarAxis axis = axis_of(trackbar);
    draw_channel(trackbar, axis, state, dc);
    draw_ticks(trackbar, axis, state, dc);
    RECT thumb = thumb_rect(axis, state);
    FillRect(dc, &thumb, GetSysColorBrush(state.press == TrackbarPress::thumb ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
    // Drawn last and over a fresh background: DrawFocusRect inverts pixels, so a second call on
    // the same pixels would remove the frame.
    if (state.focused) DrawFocusRect(dc, &client);
}

}  // namespace win32
