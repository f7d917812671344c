/*
 * Small helpers for rectangles, points and dialog units, and the placing of a window centred over
 * another one or on the screen.
 */
#include "loomrun/drawing.h"

RECT* rect_from_size(RECT* rect, int x, int y, int width, int height) {
    if (rect == nullptr) return nullptr;
    *rect = RECT{x, y, x + width, y + height};
    return rect;
}

RECT* rect_inflate(RECT* rect, int dx, int dy) {
    if (rect == nullptr) return nullptr;
    // Each side moves, so the width grows by twice dx: left 10, right 20 and dx 2 give 8 and 22.
    // Negative amounts shrink.
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return rect;
}

POINT make_point(int x, int y) { return POINT{x, y}; }

// Multiplying first keeps the precision: 10 pixels at a base width of 8 give 5 units, where 10 / 8
// * 4 would give 4.
int pixels_to_dialog_x(int pixels) { return pixels * 4 / LOWORD(GetDialogBaseUnits()); }

int pixels_to_dialog_y(int pixels) { return pixels * 8 / HIWORD(GetDialogBaseUnits()); }

namespace {

// Start 100, reference 400 and size 200 give 200. A size of 500 does not fit that reference and is
// centred on the screen instead: 710 on a width of 1920.
int centred(int start, int reference_size, int screen_size, int size) {
    if (size < reference_size) return start + (reference_size - size) / 2;
    return (screen_size - size) / 2;
}

}  // namespace

void center_window(HWND window, HWND reference) {
    RECT own{};
    GetWindowRect(window, &own);
    // Without a reference this stays all zero, and no window is narrower than 0, so the screen is
    // used.
    RECT outer{};
    if (reference != nullptr) GetWindowRect(reference, &outer);
    const int x = centred(outer.left, outer.right - outer.left, GetSystemMetrics(SM_CXSCREEN), own.right - own.left);
    const int y = centred(outer.top, outer.bottom - outer.top, GetSystemMetrics(SM_CYSCREEN), own.bottom - own.top);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
