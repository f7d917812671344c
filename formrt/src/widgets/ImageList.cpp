/*
 * Owns one common controls image list and forwards drag calls to the library. Move, enter and
 * leave take no list, because the library keeps a single current drag image, set by BeginDrag.
 */
#include "loomrun/widgets/ImageList.h"

CLOOMRUN_ImageList::CLOOMRUN_ImageList() { InitCommonControls(); }

CLOOMRUN_ImageList::~CLOOMRUN_ImageList() { Destroy(); }

bool CLOOMRUN_ImageList::Create(int width, int height, UINT flags, int initial, int grow) {
    // The old list is freed first, so Create can be called again.
    Destroy();
    list_ = ImageList_Create(width, height, flags, initial, grow);
    return list_ != nullptr;
}

int CLOOMRUN_ImageList::AddMasked(HBITMAP bitmap, COLORREF mask_colour) {
    // Without a list the answer is -1, the library's own failure value.
    return list_ == nullptr ? -1 : ImageList_AddMasked(list_, bitmap, mask_colour);
}

bool CLOOMRUN_ImageList::BeginDrag(int image, int hotspot_x, int hotspot_y) {
    drag_shown_ = ImageList_BeginDrag(list_, image, hotspot_x, hotspot_y) != FALSE;
    return drag_shown_;
}

bool CLOOMRUN_ImageList::DragEnter(HWND window, int x, int y) { return ImageList_DragEnter(window, x, y) != FALSE; }

bool CLOOMRUN_ImageList::DragMove(int x, int y) { return ImageList_DragMove(x, y) != FALSE; }

bool CLOOMRUN_ImageList::DragLeave(HWND window) { return ImageList_DragLeave(window) != FALSE; }

void CLOOMRUN_ImageList::EndDrag() {
    ImageList_EndDrag();
    drag_shown_ = false;
}

void CLOOMRUN_ImageList::Destroy() {
    if (list_ == nullptr) return;
    ImageList_Destroy(list_);
    // Clearing the handle makes a second Destroy harmless.
    list_ = nullptr;
}
