/*
 * Wraps GDI's bitmap creation, pixel transfer and block copies one to one, handing back GDI's own
 * results, so callers check for null or zero themselves. The class keeps no handle: a bitmap
 * created or loaded here belongs to the caller, who selects it into a memory device context to
 * draw with it, selects it out again and then deletes it with DeleteObject.
 */
#pragma once

#include <windows.h>

// Bitmaps, their pixels and the blits between device contexts, with the raster operations
// the blits take.
class BitmapFunctions {
public:
    static constexpr DWORD srccopy = SRCCOPY;
    static constexpr DWORD srcpaint = SRCPAINT;
    static constexpr DWORD srcand = SRCAND;
    static constexpr DWORD srcinvert = SRCINVERT;
    static constexpr DWORD srcerase = SRCERASE;
    static constexpr DWORD notsrccopy = NOTSRCCOPY;
    static constexpr DWORD notsrcerase = NOTSRCERASE;
    static constexpr DWORD mergecopy = MERGECOPY;
    static constexpr DWORD mergepaint = MERGEPAINT;
    static constexpr DWORD patcopy = PATCOPY;
    static constexpr DWORD patpaint = PATPAINT;
    static constexpr DWORD patinvert = PATINVERT;
    static constexpr DWORD dstinvert = DSTINVERT;
    static constexpr DWORD blackness = BLACKNESS;
    static constexpr DWORD whiteness = WHITENESS;

    HBITMAP create_bitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) const {
        return CreateBitmap(width, height, planes, bits_per_pixel, bits);
    }
    // The bitmap takes the colour format of dc. A fresh memory device context holds a 1 by 1
    // monochrome bitmap, so passing one gives a monochrome result; pass the window's or the paint
    // device context for colour.
    HBITMAP create_compatible_bitmap(HDC dc, int width, int height) const {
        return CreateCompatibleBitmap(dc, width, height);
    }
    HBITMAP create_dibitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                            const BITMAPINFO* info, UINT usage) const {
        return CreateDIBitmap(dc, header, init, bits, info, usage);
    }
    // The null section and offset 0 make the system allocate the pixel memory, whose address it
    // stores in *bits. That memory goes away with the bitmap, so the pointer must not be used or
    // freed after DeleteObject.
    HBITMAP create_dib_section(HDC dc, const BITMAPINFO* info, UINT usage, void** bits) const {
        return CreateDIBSection(dc, info, usage, bits, nullptr, 0);
    }
    // The bitmap must not be selected into a device context during this call or set_dibits.
    int get_dibits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) const {
        return GetDIBits(dc, bitmap, start, lines, bits, info, usage);
    }
    int set_dibits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                   UINT usage) const {
        return SetDIBits(dc, bitmap, start, lines, bits, info, usage);
    }
    // The ANSI form: a numeric resource id goes in through MAKEINTRESOURCEA.
    HBITMAP load_bitmap(HINSTANCE module, LPCSTR name) const { return LoadBitmapA(module, name); }
    BOOL bit_blt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                 DWORD rop) const {
        return BitBlt(dc, x, y, width, height, source, source_x, source_y, rop);
    }
    BOOL stretch_blt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                     int source_width, int source_height, DWORD rop) const {
        return StretchBlt(dc, x, y, width, height, source, source_x, source_y, source_width, source_height, rop);
    }
    // CLR_INVALID when the pixel lies outside the clipping region.
    COLORREF get_pixel(HDC dc, int x, int y) const { return GetPixel(dc, x, y); }
    COLORREF set_pixel(HDC dc, int x, int y, COLORREF colour) const { return SetPixel(dc, x, y, colour); }
    BOOL flood_fill(HDC dc, int x, int y, COLORREF border) const { return FloodFill(dc, x, y, border); }
};
