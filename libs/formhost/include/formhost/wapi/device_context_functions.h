/*
 * Obtains device contexts, selects drawing objects into them and gives both back. A context from
 * the two get calls goes back through release_dc with the same window, one from
 * create_compatible_dc through delete_dc.
 */
#pragma once

#include <windows.h>

// Device contexts and the objects selected into them.
class DeviceContextFunctions {
public:
    static constexpr int white_brush = WHITE_BRUSH;
    static constexpr int ltgray_brush = LTGRAY_BRUSH;
    static constexpr int gray_brush = GRAY_BRUSH;
    static constexpr int dkgray_brush = DKGRAY_BRUSH;
    static constexpr int black_brush = BLACK_BRUSH;
    static constexpr int null_brush = NULL_BRUSH;
    static constexpr int white_pen = WHITE_PEN;
    static constexpr int black_pen = BLACK_PEN;
    static constexpr int null_pen = NULL_PEN;
    static constexpr int system_font = SYSTEM_FONT;
    static constexpr int default_gui_font = DEFAULT_GUI_FONT;

    HDC get_dc(HWND window) const { return GetDC(window); }
    HDC get_window_dc(HWND window) const { return GetWindowDC(window); }
    int release_dc(HWND window, HDC dc) const { return ReleaseDC(window, dc); }
    HDC create_compatible_dc(HDC dc) const { return CreateCompatibleDC(dc); }
    BOOL delete_dc(HDC dc) const { return DeleteDC(dc); }
    int save_dc(HDC dc) const { return SaveDC(dc); }
    // A positive number names a state returned by save_dc, a negative one counts back from the
    // latest: -1 is the last saved.
    BOOL restore_dc(HDC dc, int saved) const { return RestoreDC(dc, saved); }
    // Keep the returned former object and select it back before deleting the new one, since GDI
    // does not delete a selected pen, brush or bitmap properly.
    HGDIOBJ select_object(HDC dc, HGDIOBJ object) const { return SelectObject(dc, object); }
    BOOL delete_object(HGDIOBJ object) const { return DeleteObject(object); }
    int get_object(HGDIOBJ object, int size, LPVOID buffer) const { return GetObjectA(object, size, buffer); }
    HGDIOBJ get_stock_object(int index) const { return GetStockObject(index); }
    int get_device_caps(HDC dc, int index) const { return GetDeviceCaps(dc, index); }
};
