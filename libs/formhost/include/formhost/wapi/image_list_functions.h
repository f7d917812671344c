#pragma once

#include <windows.h>

#include <commctrl.h>

// Image lists: making them, filling them and drawing their images.
class ImageListFunctions {
public:
    HIMAGELIST create(int width, int height, UINT flags, int initial, int grow) const {
        return ImageList_Create(width, height, flags, initial, grow);
    }
    BOOL destroy(HIMAGELIST list) const { return ImageList_Destroy(list); }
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
};
