/*
 * Forwards window painting and DC state calls to USER and GDI. Invalidating adds to a window's
 * update area, from which WM_PAINT arises; begin_paint then validates that area and clips the DC
 * to it, and end_paint must follow with the same structure.
 */
#pragma once

#include <windows.h>

// Painting a window: its update area, the paint DC, edges, focus frames and how the DC mixes
// and fills behind text.
class PaintingFunctions {
public:
    HDC begin_paint(HWND window, PAINTSTRUCT& paint) const { return BeginPaint(window, &paint); }
    BOOL end_paint(HWND window, const PAINTSTRUCT& paint) const { return EndPaint(window, &paint); }
    // A null rectangle marks the whole client area.
    BOOL invalidate_rect(HWND window, const RECT* rect, BOOL erase) const {
        return InvalidateRect(window, rect, erase);
    }
    BOOL validate_rect(HWND window, const RECT* rect) const { return ValidateRect(window, rect); }
    BOOL get_update_rect(HWND window, LPRECT rect, BOOL erase) const { return GetUpdateRect(window, rect, erase); }
    // Sends WM_PAINT straight to the window procedure, past the queue, if the update area is not
    // empty.
    BOOL update_window(HWND window) const { return UpdateWindow(window); }
    BOOL redraw_window(HWND window, const RECT* rect, UINT flags) const {
        // The region is fixed to null, so the rectangle alone bounds the area, and a null
        // rectangle means the whole client area.
        return RedrawWindow(window, rect, nullptr, flags);
    }
    // Only one window can be locked at a time; null unlocks it.
    BOOL lock_window_update(HWND window) const { return LockWindowUpdate(window); }
    BOOL draw_edge(HDC dc, LPRECT rect, UINT edge, UINT flags) const { return DrawEdge(dc, rect, edge, flags); }
    // Draws by XOR, so a second call with the same rectangle removes the frame.
    BOOL draw_focus_rect(HDC dc, const RECT* rect) const { return DrawFocusRect(dc, rect); }
    COLORREF set_bk_color(HDC dc, COLORREF colour) const { return SetBkColor(dc, colour); }
    COLORREF get_bk_color(HDC dc) const { return GetBkColor(dc); }
    int set_bk_mode(HDC dc, int mode) const { return SetBkMode(dc, mode); }
    int get_bk_mode(HDC dc) const { return GetBkMode(dc); }
    int set_rop2(HDC dc, int mode) const { return SetROP2(dc, mode); }
    int get_rop2(HDC dc) const { return GetROP2(dc); }
};
