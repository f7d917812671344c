#pragma once

#include <formhost/vl_rect.h>
#include <formhost/vl_wapi_server.h>

#include <windows.h>

#include <cstdint>
#include <string>

// A bitmap loaded through loomkit or the window system, drawn with a transparent colour. It
// owns its handle: loading another one or going away deletes it. Without a bitmap every
// operation is harmless.
class VL_BITMAP : public VL_WAPI_SERVER {
public:
    VL_BITMAP() = default;
    ~VL_BITMAP();
    VL_BITMAP(const VL_BITMAP&) = delete;
    VL_BITMAP& operator=(const VL_BITMAP&) = delete;

    // Null when nothing is loaded.
    HBITMAP hbitmap() const { return hbitmap_; }

    // loomkit shows its own box when the file is no loadable bitmap.
    void load_from_bmpfile(const std::string& path);
    // A module by its path or file name: the loaded one, else loaded now.
    void load_from_dll(const std::string& module_name, const std::string& resource_name);
    void load_from_dll_i(const std::string& module_name, std::int32_t id);
    // Null when the module or its bitmap cannot be had; the caller owns the bitmap.
    static HBITMAP get_bitmap_handle(const std::string& module_name, LPCSTR resource);

    void draw_transparent(HDC dc, int x, int y, COLORREF key) const;
    // Does nothing: bitmaps are drawn with a transparent colour only.
    void draw() const;
    // 0, 0, width, height of this bitmap.
    VL_RECT size() const;

    // The bare bindings of loomkit's two functions that the routines above call. The loaded
    // bitmap belongs to the caller.
    static HBITMAP load_bitmap_from_file(const char* path);
    static void drawtransparentbitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key);

private:
    void replace(HBITMAP bitmap);

    HBITMAP hbitmap_ = nullptr;
};
