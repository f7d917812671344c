/*
 * Forwards to the common controls' image list calls. A list is created with a fixed image size,
 * filled from bitmaps, drawn by zero-based index and finally destroyed by its owner. A drag runs
 * in the order begin_drag, drag_enter, drag_move, drag_leave, end_drag.
 */
#pragma once

#include <windows.h>

#include <commctrl.h>

// Image lists: making them, filling them, drawing their images and dragging one of them.
class ImageListFunctions {
public:
    // The list starts with room for the initial count and makes room for more images by the grow
    // count when full.
    HIMAGELIST create(int width, int height, UINT flags, int initial, int grow) const {
        return ImageList_Create(width, height, flags, initial, grow);
    }
    BOOL destroy(HIMAGELIST list) const { return ImageList_Destroy(list); }
    // Returns the index of the first new image, or -1 on failure. The number added follows from
    // the bitmap's width: 48 pixels in a list of 16-pixel images adds three. The bitmaps are
    // copied, so the caller still owns them.
    int add(HIMAGELIST list, HBITMAP image, HBITMAP mask) const { return ImageList_Add(list, image, mask); }
    int add_masked(HIMAGELIST list, HBITMAP image, COLORREF mask_colour) const {
        return ImageList_AddMasked(list, image, mask_colour);
    }
    int get_image_count(HIMAGELIST list) const { return ImageList_GetImageCount(list); }
    BOOL get_icon_size(HIMAGELIST list, int* width, int* height) const {
        return ImageList_GetIconSize(list, width, height);
    }
    BOOL draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) const {
        return ImageList_Draw(list, index, dc, x, y, style);
    }
    // The hotspot is measured from the image's top left corner.
    BOOL begin_drag(HIMAGELIST list, int index, int hotspot_x, int hotspot_y) const {
        return ImageList_BeginDrag(list, index, hotspot_x, hotspot_y);
    }
    // Coordinates here and in drag_move are relative to the window's top left corner, not its
    // client area.
    BOOL drag_enter(HWND lock, int x, int y) const { return ImageList_DragEnter(lock, x, y); }
    BOOL drag_move(int x, int y) const { return ImageList_DragMove(x, y); }
    BOOL drag_leave(HWND lock) const { return ImageList_DragLeave(lock); }
    void end_drag() const { ImageList_EndDrag(); }
};
