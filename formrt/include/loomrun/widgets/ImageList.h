#pragma once

#include <windows.h>

#include <commctrl.h>

// An image list of the common controls, owned, with the drag image shown from it. The drag
// image outlives the list: it is a copy, kept until EndDrag.
class CLOOMRUN_ImageList {
public:
    CLOOMRUN_ImageList();
    ~CLOOMRUN_ImageList();
    CLOOMRUN_ImageList(const CLOOMRUN_ImageList&) = delete;
    CLOOMRUN_ImageList& operator=(const CLOOMRUN_ImageList&) = delete;

    // Replaces a list held before.
    bool Create(int width, int height, UINT flags, int initial, int grow);
    // The index of the first image added; -1 when none was.
    int AddMasked(HBITMAP bitmap, COLORREF mask_colour);
    bool BeginDrag(int image, int hotspot_x, int hotspot_y);
    // A null window shows the image over the whole screen, in screen coordinates.
    bool DragEnter(HWND window, int x, int y);
    bool DragMove(int x, int y);
    bool DragLeave(HWND window);
    void EndDrag();
    void Destroy();

    HIMAGELIST handle() const { return list_; }
    // From BeginDrag to EndDrag.
    bool drag_shown() const { return drag_shown_; }

private:
    HIMAGELIST list_ = nullptr;
    bool drag_shown_ = false;
};
