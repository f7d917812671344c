#include <utility>

#include "device_context.h"

// Only MM_TEXT exists here: a logical unit is a pixel, and logical and device points differ
// by the viewport origin less the window origin.
namespace win32 {
namespace {

using OriginOf = POINT DcState::*;

// Sets one origin of the DC; the previous one goes to *previous when asked for.
BOOL set_origin(HDC dc, OriginOf origin, POINT value, LPPOINT previous) {
    DeviceContext* found = find_dc(dc);
    if (!found) return FALSE;
    const POINT old = std::exchange(found->state.*origin, value);
    if (previous) *previous = old;
    return TRUE;
}

BOOL get_origin(HDC dc, OriginOf origin, LPPOINT point) {
    const DeviceContext* found = find_dc(dc);
    if (!found || !point) return FALSE;
    *point = found->state.*origin;
    return TRUE;
}

BOOL offset_origin(HDC dc, OriginOf origin, int dx, int dy, LPPOINT previous) {
    const DeviceContext* found = find_dc(dc);
    if (!found) return FALSE;
    const POINT old = found->state.*origin;
    return set_origin(dc, origin, {old.x + dx, old.y + dy}, previous);
}

// Adds the device offset of a logical point, with sign +1 from logical to device and -1 back.
BOOL shift_points(HDC dc, LPPOINT points, int count, int sign) {
    const DeviceContext* found = find_dc(dc);
    if (!found || (!points && count != 0)) return FALSE;
    const int dx = found->state.viewport_origin.x - found->state.window_origin.x;
    const int dy = found->state.viewport_origin.y - found->state.window_origin.y;
    for (int each = 0; each < count; ++each) {
        points[each].x += sign * dx;
        points[each].y += sign * dy;
    }
    return TRUE;
}

}  // namespace
}  // namespace win32

extern "C" int SetMapMode(HDC dc, int mode) { return win32::find_dc(dc) && mode == MM_TEXT ? MM_TEXT : 0; }

extern "C" int GetMapMode(HDC dc) { return win32::find_dc(dc) ? MM_TEXT : 0; }

extern "C" BOOL DPtoLP(HDC dc, LPPOINT points, int count) { return win32::shift_points(dc, points, count, -1); }

extern "C" BOOL LPtoDP(HDC dc, LPPOINT points, int count) { return win32::shift_points(dc, points, count, 1); }

extern "C" BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return win32::set_origin(dc, &win32::DcState::viewport_origin, {x, y}, previous);
}

extern "C" BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) {
    return win32::get_origin(dc, &win32::DcState::viewport_origin, origin);
}

extern "C" BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    return win32::offset_origin(dc, &win32::DcState::viewport_origin, dx, dy, previous);
}

extern "C" BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return win32::set_origin(dc, &win32::DcState::window_origin, {x, y}, previous);
}

extern "C" BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) {
    return win32::get_origin(dc, &win32::DcState::window_origin, origin);
}

extern "C" BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous) {
    return win32::offset_origin(dc, &win32::DcState::window_origin, dx, dy, previous);
}
