/*
 * Forwards rectangle arithmetic to USER. The calls work on the caller's structures alone, and
 * since right and bottom are exclusive, a width is right minus left and a rectangle without
 * positive width and height is empty.
 */
#pragma once

#include <windows.h>

// Rectangles: their right and bottom edges lie outside.
class RectangleFunctions {
public:
    BOOL set_rect(LPRECT rect, int left, int top, int right, int bottom) const {
        return SetRect(rect, left, top, right, bottom);
    }
    BOOL set_rect_empty(LPRECT rect) const { return SetRectEmpty(rect); }
    BOOL copy_rect(LPRECT target, const RECT* source) const { return CopyRect(target, source); }
    BOOL is_rect_empty(const RECT* rect) const { return IsRectEmpty(rect); }
    BOOL equal_rect(const RECT* first, const RECT* second) const { return EqualRect(first, second); }
    // Returns zero and empties the target when the two do not overlap.
    BOOL intersect_rect(LPRECT target, const RECT* first, const RECT* second) const {
        return IntersectRect(target, first, second);
    }
    // Gives the smallest rectangle around both, ignoring an empty one.
    BOOL union_rect(LPRECT target, const RECT* first, const RECT* second) const {
        return UnionRect(target, first, second);
    }
    // Cuts only where the rest is still a rectangle: 0,0,10,10 less 6,0,20,10 leaves 0,0,6,10,
    // while cutting out a corner changes nothing.
    BOOL subtract_rect(LPRECT target, const RECT* first, const RECT* second) const {
        return SubtractRect(target, first, second);
    }
    BOOL offset_rect(LPRECT rect, int dx, int dy) const { return OffsetRect(rect, dx, dy); }
    // Moves every edge, so a dx of 2 widens by 4; negative values shrink.
    BOOL inflate_rect(LPRECT rect, int dx, int dy) const { return InflateRect(rect, dx, dy); }
    BOOL pt_in_rect(const RECT* rect, POINT point) const { return PtInRect(rect, point); }
};
