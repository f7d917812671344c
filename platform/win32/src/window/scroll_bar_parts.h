#pragma once

#include <windows.h>

#include <optional>

#include "window.h"

namespace win32 {

enum class BarPart { none, line_back, page_back, thumb, page_forward, line_forward };

// One shown scroll bar in window coordinates: the arrows at either end of [start, end) along
// the bar, the track between them, and the thumb within the track while there is anything to
// scroll.
struct BarLayout {
    bool vertical = true;
    int start = 0;
    int end = 0;
    int across_low = 0;
    int across_high = 0;
    int arrow = 0;
    std::optional<int> thumb_start;  // along the bar
    int thumb_length = 0;
    bool scrolls = false;  // the range is larger than a page: the arrows are enabled

    RECT span(int from, int to) const {
        return vertical ? RECT{across_low, from, across_high, to} : RECT{from, across_low, to, across_high};
    }
    int track_start() const { return start + arrow; }
    int track_length() const { return end - start - 2 * arrow; }
};

// The bar (SB_VERT or SB_HORZ) when the window shows it.
std::optional<BarLayout> bar_layout(const Window& window, int bar);
// The part under a point along the bar.
BarPart bar_part(const BarLayout& layout, int along);
// The position a thumb starting at `thumb_start` along the bar stands for.
int position_for_thumb(const BarLayout& layout, const ScrollBarState& state, int thumb_start);

}  // namespace win32
