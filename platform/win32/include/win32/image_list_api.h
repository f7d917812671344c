#pragma once

// Image lists and drag images.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _IMAGELIST* HIMAGELIST;

#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

#define ILC_MASK 0x00000001u
#define ILC_COLOR 0x00000000u
#define ILC_COLORDDB 0x000000FEu
#define ILC_COLOR4 0x00000004u
#define ILC_COLOR8 0x00000008u
#define ILC_COLOR16 0x00000010u
#define ILC_COLOR24 0x00000018u
#define ILC_COLOR32 0x00000020u

#define ILD_NORMAL 0x00000000u
#define ILD_TRANSPARENT 0x00000001u
#define ILD_MASK 0x00000010u

// Lists copy what is added: the caller keeps its bitmaps and may delete them.
QN_WIN32_API HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
QN_WIN32_API BOOL ImageList_Destroy(HIMAGELIST list);
QN_WIN32_API int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
QN_WIN32_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask_colour);
QN_WIN32_API int ImageList_GetImageCount(HIMAGELIST list);
QN_WIN32_API BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
QN_WIN32_API BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);

// One drag image per process; BeginDrag copies the image, so the list may go at once.
QN_WIN32_API BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotspot_x, int hotspot_y);
QN_WIN32_API BOOL ImageList_DragEnter(HWND lock, int x, int y);
QN_WIN32_API BOOL ImageList_DragMove(int x, int y);
QN_WIN32_API BOOL ImageList_DragLeave(HWND lock);
QN_WIN32_API void ImageList_EndDrag(void);

#ifdef __cplusplus
}
#endif
