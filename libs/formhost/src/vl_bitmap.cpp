/*
 * Owns one bitmap handle, loads it from a file or a module's resources, and draws or measures it.
 * The loaders all finish through replace, which deletes the handle held before, as the destructor
 * does too. A failed load therefore leaves the object with no bitmap, and drawing then does
 * nothing.
 */
#include <formhost/vl_bitmap.h>

#include <loomkit.h>
#include <text/utf.h>

#include <utility>

VL_BITMAP::~VL_BITMAP() { replace(nullptr); }

void VL_BITMAP::replace(HBITMAP bitmap) {
    if (hbitmap_ != nullptr) devctx().delete_object(hbitmap_);
    hbitmap_ = bitmap;
}

void VL_BITMAP::load_from_bmpfile(const std::string& path) { replace(load_bitmap_from_file(path.c_str())); }

void VL_BITMAP::load_from_dll(const std::string& module_name, const std::string& resource_name) {
    replace(get_bitmap_handle(module_name, resource_name.c_str()));
}

void VL_BITMAP::load_from_dll_i(const std::string& module_name, std::int32_t id) {
    replace(get_bitmap_handle(module_name, MAKEINTRESOURCEA(id)));
}

HBITMAP VL_BITMAP::get_bitmap_handle(const std::string& module_name, LPCSTR resource) {
    // A module already in the process is used as it is; load_library runs only when that lookup
    // finds none. Null here reaches replace and clears the bitmap.
    HMODULE module = dllf().get_module_handle(module_name.c_str());
    if (module == nullptr) module = dllf().load_library(text::utf8_to_utf16(module_name).c_str());
    if (module == nullptr) return nullptr;
    return bmp().load_bitmap(module, resource);
}

void VL_BITMAP::draw_transparent(HDC dc, int x, int y, COLORREF key) const {
    if (hbitmap_ != nullptr) drawtransparentbitmap(dc, hbitmap_, x, y, key);
}

void VL_BITMAP::draw() const {}

VL_RECT VL_BITMAP::size() const {
    BITMAP record;
    // With no bitmap, or when get_object reports 0 bytes, record is unfilled and must not be read.
    if (hbitmap_ == nullptr || devctx().get_object(hbitmap_, sizeof record, &record) == 0) return VL_RECT();
    return VL_RECT::make_ltrb(0, 0, record.bmWidth, record.bmHeight);
}

HBITMAP VL_BITMAP::load_bitmap_from_file(const char* path) { return LoadBitmapFromFile(path); }

void VL_BITMAP::drawtransparentbitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key) {
    DrawTransparentBitmap(dc, bitmap, x, y, key);
}
