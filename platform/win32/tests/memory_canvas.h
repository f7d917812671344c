/*
 * Gives tests an off-screen surface, filled with one colour at the start, whose pixels can be set
 * and read back; the object owns its DC and bitmap and frees both at the end.
 */
#pragma once

#include <windows.h>

#include <initializer_list>

namespace win32_test {

// A memory DC holding its own bitmap, colour or monochrome, for pixel checks.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255), bool monochrome = false)
        : dc_(CreateCompatibleDC(nullptr)),
          bitmap_(monochrome ? CreateBitmap(width, height, 1, 1, nullptr) : CreateBitmap(width, height, 1, 32, nullptr)),
          previous_(SelectObject(dc_, bitmap_)) {
        const RECT all{0, 0, width, height};
        const HBRUSH brush = CreateSolidBrush(fill);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryCanvas() {
        // A bitmap cannot be deleted while a DC holds it, so the earlier one goes back first.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would free the same handles twice.
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    COLORREF pixel(int x, int y) const { return GetPixel(dc_, x, y); }
    void set_row(int y, std::initializer_list<COLORREF> colours) const {
        int x = 0;
        for (const COLORREF colour : colours) SetPixel(dc_, x++, y, colour);
    }

private:
    // The order matters: previous_ is initialized by selecting bitmap_ into dc_.
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

}  // namespace win32_test
