/*
 * Converts points between coordinate systems and sets the origins and mapping mode those
 * conversions depend on. Points are overwritten in place, so a caller who still needs the old
 * values copies them first. The origin setters store the former origin in previous, which may be
 * null.
 */
#pragma once

#include <windows.h>

// Between screen, client, device and logical coordinates.
class CoordinateSpaceFunctions {
public:
    static constexpr int mm_text = MM_TEXT;

    BOOL client_to_screen(HWND window, LPPOINT point) const { return ClientToScreen(window, point); }
    BOOL screen_to_client(HWND window, LPPOINT point) const { return ScreenToClient(window, point); }
    // A null window stands for the screen. Zero can mean failure or simply that no shift was
    // needed.
    int map_window_points(HWND from, HWND to, LPPOINT points, UINT count) const {
        return MapWindowPoints(from, to, points, count);
    }
    BOOL dp_to_lp(HDC dc, LPPOINT points, int count) const { return DPtoLP(dc, points, count); }
    BOOL lp_to_dp(HDC dc, LPPOINT points, int count) const { return LPtoDP(dc, points, count); }
    int set_map_mode(HDC dc, int mode) const { return SetMapMode(dc, mode); }
    int get_map_mode(HDC dc) const { return GetMapMode(dc); }
    // In MM_TEXT with the window origin at 0, 0, a viewport origin of 10, 20 puts logical 5, 5 at
    // device 15, 25.
    BOOL set_viewport_org_ex(HDC dc, int x, int y, LPPOINT previous) const {
        return SetViewportOrgEx(dc, x, y, previous);
    }
    BOOL get_viewport_org_ex(HDC dc, LPPOINT origin) const { return GetViewportOrgEx(dc, origin); }
    BOOL offset_viewport_org_ex(HDC dc, int dx, int dy, LPPOINT previous) const {
        return OffsetViewportOrgEx(dc, dx, dy, previous);
    }
    BOOL set_window_org_ex(HDC dc, int x, int y, LPPOINT previous) const { return SetWindowOrgEx(dc, x, y, previous); }
    BOOL get_window_org_ex(HDC dc, LPPOINT origin) const { return GetWindowOrgEx(dc, origin); }
    BOOL offset_window_org_ex(HDC dc, int dx, int dy, LPPOINT previous) const {
        return OffsetWindowOrgEx(dc, dx, dy, previous);
    }
};
