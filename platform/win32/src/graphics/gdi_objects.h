#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <variant>

#include "pixel_buffer.h"

namespace win32 {

struct Brush {
    COLORREF color = 0;
    int hatch = -1;  // -1 for a solid brush
    bool hollow = false;
};

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Font {
    LOGFONTW description{};
};

struct Bitmap {
    PixelBuffer buffer;
    HDC selected_in = nullptr;  // a bitmap lives in one DC at a time
};

// An icon: its colours and its mask (white where the destination shows).
struct Icon {
    PixelBuffer image;
    PixelBuffer mask;
};

// Pens, brushes, fonts and bitmaps share one table, as their handles share one type.
struct GdiObject {
    std::variant<Brush, Pen, Font, Bitmap, Icon> value;
    bool stock = false;
};

std::uint32_t add_object(GdiObject object);
GdiObject* find_object(HGDIOBJ handle);

template <typename Kind>
Kind* find_kind(HGDIOBJ handle) {
    GdiObject* found = find_object(handle);
    return found ? std::get_if<Kind>(&found->value) : nullptr;
}

template <typename Handle, typename Kind>
Handle add_kind(Kind value) {
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(add_object({std::move(value), false})));
}

HGDIOBJ stock_object(int index);
HBRUSH system_colour_brush(int index);
// The 1 by 1 monochrome bitmap every memory DC starts with; a fresh one per DC.
HBITMAP new_default_bitmap();

}  // namespace win32
