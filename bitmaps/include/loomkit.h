#pragma once

/* The exported interface of libloomkit.so; plain C. Handles are the window system's; every
   handle a function answers belongs to the caller, who deletes it. Failures show a box
   captioned "loomkit.DLL Error" with only an OK button. Texts are UTF-8 (the window system's
   ANSI texts).

   The library also carries, for hosts to load through the window system, the bitmaps
   "BMP_FOLDER", "BMP_TRASH_EMPTY" and "BMP_TRASH_FULL" (48 by 48, 16 colours, magenta where
   nothing is drawn) and the cursors "CUR_NODROP" and "CUR_OKDROP" (32 by 32, hot spot 8, 4). */

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LOOMKIT_API __attribute__((visibility("default")))

/* Reads an uncompressed .bmp file of 1, 4, 8 or 24 bits a pixel, at most 16384 pixels a side,
   into a bitmap of the screen; null after a box when the file cannot be read or is none. */
LOOMKIT_API HBITMAP LoadBitmapFromFile(const char* path);

/* Draws the bitmap at (x, y) in logical units, leaving the destination where the bitmap has
   the key colour. The bitmap is unchanged afterwards; it must not be selected into a DC. */
LOOMKIT_API void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF key);

/* A copy of the bitmap made through its device-independent form, for image lists; null after
   a box, owned by the owner window, when a step fails. */
LOOMKIT_API HBITMAP PrepareBitmapForImageList(HWND owner, HDC dc, HBITMAP bitmap);

/* A font of the face (cut to 31 characters) and the size in points on the screen. Only the low
   byte of each flag counts. */
LOOMKIT_API HFONT GetHFont(const char* face, int points, int bold, int italic, int underline, int strikeout);

/* The room the text takes in the window's font (the DC's own without one): the extent plus
   half the average and maximum character widths in the low word, the character height plus
   the descent in the high word. */
LOOMKIT_API DWORD GetTextSize(HWND window, HDC dc, const char* text);

/* The visible, enabled child of the parent at (x, y) in the parent's client coordinates; the
   parent where no such child is, null outside the parent. */
LOOMKIT_API HWND GetObjectFromPoint(HWND parent, int x, int y);

#ifdef __cplusplus
}
#endif
