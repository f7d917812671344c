#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "device_context.h"
#include "pixel_buffer.h"

namespace win32 {

// One image with its mask; a white mask pixel lets the destination show.
struct MaskedImage {
    PixelBuffer image;
    std::optional<PixelBuffer> mask;
};

// Draws with the image's top left corner at logical (x, y).
void draw_masked(const Canvas& canvas, const MaskedImage& image, int x, int y);

// The drag image: what ImageList_BeginDrag copied and where ImageList_DragEnter shows it.
struct DragImage {
    MaskedImage image;
    POINT hotspot{};
    HWND lock = nullptr;
    POINT position{};  // relative to the lock window's top left corner
    bool shown = false;
};

const std::optional<DragImage>& drag_image();

}  // namespace win32
