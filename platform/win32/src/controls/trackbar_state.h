#pragma once

#include <windows.h>

#include "control_look.h"

namespace win32 {

enum class TrackbarPress { none, thumb, channel };

struct TrackbarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int selection_start = 0;
    int selection_end = 0;
    int page_size = 20;
    int line_size = 1;
    int tick_frequency = 1;
    bool focused = false;
    TrackbarPress press = TrackbarPress::none;
    int grab_offset = 0;  // from the thumb's centre to where the mouse holds it
    ControlLook look;
};

// The trackbar's client area seen along its axis (left to right, or top to bottom with
// TBS_VERT) and across it, so layout and input need not care about the orientation.
struct TrackbarAxis {
    bool vertical = false;
    int length = 0;
    int middle = 0;  // the channel's centre line across the axis

    RECT span(int along_from, int along_to, int across_from, int across_to) const;
    int along(POINT point) const;
};

TrackbarAxis axis_of(HWND trackbar);

// Where the thumb's centre stands for a position, and the position nearest to a coordinate.
int coordinate_of(const TrackbarAxis& axis, const TrackbarState& state, int position);
int position_at(const TrackbarAxis& axis, const TrackbarState& state, int coordinate);

RECT thumb_rect(const TrackbarAxis& axis, const TrackbarState& state);

void paint_trackbar(HWND trackbar, const TrackbarState& state, HDC dc);

}  // namespace win32
