#pragma once

#include <windows.h>

// The fields BeginPaint fills in.
class PaintStructure {
public:
    HDC dc(const PAINTSTRUCT& paint) const { return paint.hdc; }
    // Whether the background is still to be erased.
    bool erase(const PAINTSTRUCT& paint) const { return paint.fErase != FALSE; }
    RECT paint_rect(const PAINTSTRUCT& paint) const { return paint.rcPaint; }
};
