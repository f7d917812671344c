/*
 * Gives typed names to the line styles that CreatePen takes.
 */
#pragma once

#include <windows.h>

// The styles of pens.
class PenStyles {
public:
    static constexpr int ps_solid = PS_SOLID;
    // The dashed and dotted styles hold only for pens up to one unit wide; CreatePen makes wider
    // ones solid.
    static constexpr int ps_dash = PS_DASH;
    static constexpr int ps_dot = PS_DOT;
    static constexpr int ps_dashdot = PS_DASHDOT;
    static constexpr int ps_dashdotdot = PS_DASHDOTDOT;
    static constexpr int ps_null = PS_NULL;
    static constexpr int ps_insideframe = PS_INSIDEFRAME;
};
