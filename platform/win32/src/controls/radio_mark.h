#pragma once

#include <windows.h>

namespace win32 {

// The side of the box a radio button's round mark stands in, the same as a check box's.
constexpr int radio_mark_size = 13;

// The sunken round mark with its top left corner at `corner`, the inside in the window colour
// (the face colour while pressed) and a dot while checked; the box's corners stay untouched.
void draw_radio_mark(HDC dc, POINT corner, bool checked, bool pushed);

}  // namespace win32
