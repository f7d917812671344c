/*
 * Gives typed names to the flags of SetTextAlign, joined from one horizontal, one vertical and one
 * position value.
 */
#pragma once

#include <windows.h>

// Where TextOut puts its text against its point.
class TextAlignment {
public:
    static constexpr UINT ta_noupdatecp = TA_NOUPDATECP;
    // Makes text output start at the DC's current position, ignoring the point passed, and move it
    // along.
    static constexpr UINT ta_updatecp = TA_UPDATECP;
    static constexpr UINT ta_left = TA_LEFT;
    static constexpr UINT ta_right = TA_RIGHT;
    static constexpr UINT ta_center = TA_CENTER;
    static constexpr UINT ta_top = TA_TOP;
    static constexpr UINT ta_bottom = TA_BOTTOM;
    static constexpr UINT ta_baseline = TA_BASELINE;
};
