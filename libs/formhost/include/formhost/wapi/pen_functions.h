/*
 * Forwards to CreatePen; the caller owns the pen and deletes it.
 */
#pragma once

#include <windows.h>

// Making pens.
class PenFunctions {
public:
    HPEN create_pen(int style, int width, COLORREF colour) const { return CreatePen(style, width, colour); }
};
