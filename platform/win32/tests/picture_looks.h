#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "testing/png_image.h"
#include "testing/temp_folder.h"
#include "win32/user.h"

// What a window looks like, as its snapshot shows it.
inline Png picture_of(HWND window, const TempFolder& folder) {
    const std::string path = folder.path("picture.png");
    if (!win32::user::snapshot(window, path)) return {};
    return read_png(path);
}

// The smallest rectangle that holds every pixel where two pictures of one size differ; empty
// (right below left) when they are the same.
inline RECT differing(const Png& one, const Png& other) {
    RECT box{one.width, one.height, -1, -1};
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            if (one.at(x, y) == other.at(x, y)) continue;
            box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                   std::max<LONG>(box.bottom, y + 1)};
        }
    }
    return box;
}

inline int count_of(const Png& png, const RECT& area, COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) count += png.at(x, y) == colour;
    }
    return count;
}
