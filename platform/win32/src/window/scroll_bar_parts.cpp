/*
 * Works out where the parts of a window's scroll bar lie and converts between scroll positions and
 * thumb places. `bar_layout` builds the geometry from the window's style and bar state, `bar_part`
 * tells which part a point hits, and `position_for_thumb` turns a dragged thumb back into a
 * position. Lengths along the bar are in window coordinates, not client ones.
 */
#include "scroll_bar_parts.h"

#include <algorithm>

#include "geometry.h"

namespace win32 {
namespace {

// Both ends count, so 0 to 99 is 100. It is widened first because a full int range would overflow.
long long range_of(const ScrollBarState& state) { return static_cast<long long>(state.max) - state.min + 1; }

// The thumb is as long as the page's share of the range, at least 8 pixels; without anything to
// scroll there is none.
void place_thumb(BarLayout& layout, const ScrollBarState& state) {
    const long long range = range_of(state);
    const long long page = state.page;
    const int track = layout.track_length();
    // `thumb_start` stays unset here, which is how `bar_part` knows that there is no thumb.
    if (page <= 0 || page >= range || track <= 0) return;
    // A track shorter than 8 pixels lowers the minimum too, as clamp needs its lower bound not
    // above its upper one.
    layout.thumb_length = std::clamp(static_cast<int>(track * page / range), std::min(track, 8), track);
    const long long moved = static_cast<long long>(state.pos) - state.min;
    const int free = track - layout.thumb_length;
    // With range 0 to 99, page 25 and a track of 200, the thumb is 50 long and 150 pixels are
    // free; position 30 puts it 150 * 30 / 75 = 60 into the track.
    layout.thumb_start = layout.track_start() + static_cast<int>(std::clamp<long long>(free * moved / (range - page), 0, free));
}

}  // namespace

std::optional<BarLayout> bar_layout(const Window& window, int bar) {
    const DWORD style_bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (!(window.style & style_bit)) return std::nullopt;
    const RECT insets = frame_insets(window.style, window.ex_style, has_menu_bar(window));
    const RECT client = client_rect(window);
    const int right = insets.left + client.right;
    const int bottom = insets.top + client.bottom;
    BarLayout layout;
    layout.vertical = bar == SB_VERT;
    if (layout.vertical) {
        layout.start = insets.top;
        layout.end = bottom;
        layout.across_low = right;
    } else {
        layout.start = insets.left;
        layout.end = right;
        layout.across_low = bottom;
    }
    layout.across_high = layout.across_low + scroll_bar_width;
    // On a bar too short for two full arrows they share its length, so they don't overlap.
    layout.arrow = std::min(scroll_bar_width, (layout.end - layout.start) / 2);
    const ScrollBarState& state = layout.vertical ? window.vertical_bar : window.horizontal_bar;
    // A page of 0 still scrolls by the arrows, though `place_thumb` gives it no thumb.
    layout.scrolls = state.max > state.min && (state.page == 0 || state.page < range_of(state));
    place_thumb(layout, state);
    return layout;
}

BarPart bar_part(const BarLayout& layout, int along) {
    if (along < layout.start || along >= layout.end) return BarPart::none;
    if (along < layout.track_start()) return BarPart::line_back;
    if (along >= layout.end - layout.arrow) return BarPart::line_forward;
    if (!layout.thumb_start) return BarPart::none;
    if (along < *layout.thumb_start) return BarPart::page_back;
    if (along < *layout.thumb_start + layout.thumb_length) return BarPart::thumb;
    return BarPart::page_forward;
}

int position_for_thumb(const BarLayout& layout, const ScrollBarState& state, int thumb_start) {
    const int free = layout.track_length() - layout.thumb_length;
    const long long scrollable = range_of(state) - state.page;
    if (free <= 0 || scrollable <= 0) return state.pos;
    const int offset = std::clamp(thumb_start - layout.track_start(), 0, free);
    // Adding half of `free` rounds to the nearest position: with 150 free and 75 to scroll, offset
    // 61 is 30.5 and gives 31.
    return state.min + static_cast<int>((offset * scrollable + free / 2) / free);
}

}  // namespace win32
