#pragma once

// Graphics: device contexts over 32-bit pixel buffers, pens, brushes, bitmaps, blits, system
// colours and text drawn with FreeType. Included by <windows.h>; plain C.

#include "win32/window_api.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef DWORD COLORREF;
typedef struct HDC__* HDC;
typedef void* HGDIOBJ;
typedef struct HBITMAP__* HBITMAP;
typedef struct HPEN__* HPEN;
typedef struct HFONT__* HFONT;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define CLR_INVALID 0xFFFFFFFFu
#define GDI_ERROR 0xFFFFFFFFu

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

#define LF_FACESIZE 32

typedef struct tagLOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW;

typedef struct tagLOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONTA;

typedef struct tagTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICW, *LPTEXTMETRICW;

typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *LPTEXTMETRICA;

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// Raster operations.
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

#define TRANSPARENT 1
#define OPAQUE 2

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

#define MM_TEXT 1

// Which insides of a polygon fill: every other one between crossing edges, or every one that
// the edges wind around.
#define ALTERNATE 1
#define WINDING 2

// Mix modes of the pen and of the brush in shapes (SetROP2).
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define LOGPIXELSX 88
#define LOGPIXELSY 90

#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04

#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define DT_TOP 0x00000000u
#define DT_LEFT 0x00000000u
#define DT_CENTER 0x00000001u
#define DT_RIGHT 0x00000002u
#define DT_VCENTER 0x00000004u
#define DT_BOTTOM 0x00000008u
#define DT_WORDBREAK 0x00000010u
#define DT_SINGLELINE 0x00000020u
#define DT_EXPANDTABS 0x00000040u
#define DT_NOCLIP 0x00000100u
#define DT_CALCRECT 0x00000400u
#define DT_NOPREFIX 0x00000800u

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
// Set in tmPitchAndFamily for a font that is NOT fixed pitch, as the platform defines it.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04

#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

// Device contexts. A window DC draws on the window's client area (GetWindowDC: the whole
// window), a memory DC on the bitmap selected into it.
QN_WIN32_API HDC GetDC(HWND window);
QN_WIN32_API HDC GetWindowDC(HWND window);
QN_WIN32_API int ReleaseDC(HWND window, HDC dc);
QN_WIN32_API HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
QN_WIN32_API BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
QN_WIN32_API HDC CreateCompatibleDC(HDC dc);
QN_WIN32_API BOOL DeleteDC(HDC dc);
QN_WIN32_API int SaveDC(HDC dc);
QN_WIN32_API BOOL RestoreDC(HDC dc, int saved);
QN_WIN32_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
QN_WIN32_API int GetDeviceCaps(HDC dc, int index);
// Only MM_TEXT: logical points differ from device points by the viewport origin (in device
// units) less the window origin (in logical units). Both start at (0, 0) and SaveDC keeps them.
QN_WIN32_API int SetMapMode(HDC dc, int mode);
QN_WIN32_API int GetMapMode(HDC dc);
QN_WIN32_API BOOL DPtoLP(HDC dc, LPPOINT points, int count);
QN_WIN32_API BOOL LPtoDP(HDC dc, LPPOINT points, int count);
QN_WIN32_API BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
QN_WIN32_API BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
QN_WIN32_API BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
QN_WIN32_API BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
QN_WIN32_API BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
QN_WIN32_API BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
QN_WIN32_API COLORREF SetBkColor(HDC dc, COLORREF color);
QN_WIN32_API COLORREF GetBkColor(HDC dc);
QN_WIN32_API COLORREF SetTextColor(HDC dc, COLORREF color);
QN_WIN32_API COLORREF GetTextColor(HDC dc);
QN_WIN32_API int SetBkMode(HDC dc, int mode);
QN_WIN32_API int GetBkMode(HDC dc);
// Lines, the frames of shapes and their insides meet the destination in the mix mode.
QN_WIN32_API int SetROP2(HDC dc, int mode);
QN_WIN32_API int GetROP2(HDC dc);
// Both answer GDI_ERROR for a DC that does not exist.
QN_WIN32_API UINT SetTextAlign(HDC dc, UINT align);
QN_WIN32_API UINT GetTextAlign(HDC dc);
// ALTERNATE (the start) or WINDING; SaveDC keeps it. 0 for another mode or a missing DC.
QN_WIN32_API int SetPolyFillMode(HDC dc, int mode);
QN_WIN32_API int GetPolyFillMode(HDC dc);
QN_WIN32_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
QN_WIN32_API BOOL LineTo(HDC dc, int x, int y);

// Objects. Stock objects survive DeleteObject.
QN_WIN32_API HBRUSH CreateSolidBrush(COLORREF color);
QN_WIN32_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
QN_WIN32_API HPEN CreatePen(int style, int width, COLORREF color);
QN_WIN32_API HGDIOBJ GetStockObject(int index);
QN_WIN32_API DWORD GetSysColor(int index);
QN_WIN32_API HBRUSH GetSysColorBrush(int index);
QN_WIN32_API BOOL DeleteObject(HGDIOBJ object);
QN_WIN32_API int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
QN_WIN32_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);

// Drawing.
QN_WIN32_API COLORREF GetPixel(HDC dc, int x, int y);
QN_WIN32_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
QN_WIN32_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
QN_WIN32_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
QN_WIN32_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
QN_WIN32_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
QN_WIN32_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                         DWORD rop);
QN_WIN32_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                             int source_width, int source_height, DWORD rop);
QN_WIN32_API BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);

// Shapes in their bounding box, right and bottom edges outside. The pen frames them inside that
// outline, its width wide, and the brush fills the rest. Arcs, pies and chords run
// counterclockwise from the radial through the start point to the one through the end point;
// the same radial twice makes the whole ellipse. Polygon fills by the DC's polygon fill mode and
// joins the last point to the first; Polyline leaves out its last point and the current position.
QN_WIN32_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
QN_WIN32_API BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
QN_WIN32_API BOOL Arc(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                      int end_y);
QN_WIN32_API BOOL Pie(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                      int end_y);
QN_WIN32_API BOOL Chord(HDC dc, int left, int top, int right, int bottom, int start_x, int start_y, int end_x,
                        int end_y);
QN_WIN32_API BOOL Polygon(HDC dc, const POINT* points, int count);
QN_WIN32_API BOOL Polyline(HDC dc, const POINT* points, int count);
// Lines from the current position through every point, which leave it at the last one.
QN_WIN32_API BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
// One Polyline for each count, taking the points in turn; every count is at least 2.
QN_WIN32_API BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);
// Cubic curves: the first point, then three for each curve (two control points and its end,
// where the next one starts). The current position is neither used nor changed.
QN_WIN32_API BOOL PolyBezier(HDC dc, const POINT* points, DWORD count);
// Every pixel of the rectangle turns to its inverse colour.
QN_WIN32_API BOOL InvertRect(HDC dc, const RECT* rect);
// Fills with the brush every pixel reached from the point without crossing the border colour,
// side to side and up and down; FALSE when the point is outside the clip or has that colour.
QN_WIN32_API BOOL FloodFill(HDC dc, int x, int y, COLORREF border);
QN_WIN32_API BOOL DrawFocusRect(HDC dc, const RECT* rect);

// Bitmaps: 1 bit (monochrome) or 32 bits a pixel inside.
QN_WIN32_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
QN_WIN32_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
QN_WIN32_API HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                                    const BITMAPINFO* info, UINT usage);
// The bits stay the bitmap's own: *bits points into the live pixels until DeleteObject.
QN_WIN32_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                      DWORD offset);
QN_WIN32_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
                           UINT usage);
QN_WIN32_API int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                           UINT usage);

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x00000000u
#define LR_LOADFROMFILE 0x00000010u
#define LR_DEFAULTSIZE 0x00000040u
#define LR_SHARED 0x00008000u
#define IDI_APPLICATION MAKEINTRESOURCEW(32512)

// Bitmap resources (RT_BITMAP) hold a whole .bmp file, icon resources (RT_GROUP_ICON, else
// RT_ICON) a whole .ico file; A variants take UTF-8 names. Icons come at the size asked (0 for
// 32 by 32 with LR_DEFAULTSIZE or no size) from the nearest image of the file.
QN_WIN32_API HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
QN_WIN32_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
QN_WIN32_API HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);
QN_WIN32_API HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
// Draws the icon (or a module's cursor) at its own size; its mask lets the destination show.
QN_WIN32_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Shared icons (LR_SHARED, LoadIconW) stay; the call still succeeds.
QN_WIN32_API BOOL DestroyIcon(HICON icon);

// Text.
QN_WIN32_API HFONT CreateFontIndirectW(const LOGFONTW* font);
QN_WIN32_API HFONT CreateFontIndirectA(const LOGFONTA* font);
QN_WIN32_API BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
QN_WIN32_API BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                              const INT* widths);
QN_WIN32_API BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                              const INT* widths);
QN_WIN32_API int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format);
QN_WIN32_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
QN_WIN32_API BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);
QN_WIN32_API BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
QN_WIN32_API BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size);
QN_WIN32_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
// The typeface of the selected font, the face it is drawn with when it names none. A null name
// asks for the length with the closing 0; otherwise at most count - 1 characters are copied and
// closed, and the answer is the number copied without the closing 0.
QN_WIN32_API int GetTextFaceW(HDC dc, int count, LPWSTR name);
QN_WIN32_API int MulDiv(int number, int numerator, int denominator);

#ifdef __cplusplus
}
#endif
