#pragma once

// The window system: windows, the message queue, focus, timers, menus, accelerators and
// dialogs. Included by <windows.h>; plain C, since C sources include it as well.

#include <stddef.h>
#include <stdint.h>

#include "win32/export.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef WINAPI
#define WINAPI
#endif

typedef short SHORT;
typedef unsigned short USHORT;
typedef WORD ATOM;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef struct HWND__* HWND;
typedef struct HMENU__* HMENU;
typedef struct HACCEL__* HACCEL;
typedef struct HICON__* HICON;
typedef HICON HCURSOR;
typedef struct HBRUSH__* HBRUSH;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

// A point packed into the two signed words of a message's lparam.
typedef struct tagPOINTS {
    SHORT x;
    SHORT y;
} POINTS, *PPOINTS;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

// What WM_GETMINMAXINFO asks a window to fill in.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagWNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
} WNDCLASSW;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

typedef struct tagWNDCLASSEXW {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXW;

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA;

typedef struct tagCREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTW;

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS;

typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;

typedef struct _SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *LPSYSTEMTIME;

// The head of every WM_NOTIFY structure.
typedef struct tagNMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
} NMHDR, *LPNMHDR;

typedef struct tagCLIENTCREATESTRUCT {
    HANDLE hWindowMenu;
    UINT idFirstChild;
} CLIENTCREATESTRUCT;

typedef struct tagMDICREATESTRUCTW {
    LPCWSTR szClass;
    LPCWSTR szTitle;
    HANDLE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
} MDICREATESTRUCTW;

// Dialog templates are packed on 16-bit boundaries.
#pragma pack(push, 2)
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE;

typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE;
#pragma pack(pop)
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((uintptr_t)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((uintptr_t)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((uintptr_t)(a)) & 0xff)) | ((WORD)((BYTE)(((uintptr_t)(b)) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)(((uintptr_t)(a)) & 0xffff)) | ((DWORD)((WORD)(((uintptr_t)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define MAKEINTATOM(i) ((LPWSTR)(uintptr_t)(WORD)(i))
#define MAKEPOINTS(l) qn_points_of((LPARAM)(l))
#define POINTSTOPOINT(pt, pts) ((pt).x = (pts).x, (pt).y = (pts).y)
#define POINTTOPOINTS(pt) (MAKELONG((SHORT)((pt).x), (SHORT)((pt).y)))

// The two signed words of a message's lparam as a point.
static inline POINTS qn_points_of(LPARAM lparam) {
    POINTS points;
    points.x = (SHORT)LOWORD(lparam);
    points.y = (SHORT)HIWORD(lparam);
    return points;
}

#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_ACCELERATOR MAKEINTRESOURCEW(9)

// Window styles.
#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_MINIMIZE 0x20000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_MAXIMIZE 0x01000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_DLGMODALFRAME 0x00000001u
#define WS_EX_NOPARENTNOTIFY 0x00000004u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_ACCEPTFILES 0x00000010u
#define WS_EX_TRANSPARENT 0x00000020u
#define WS_EX_MDICHILD 0x00000040u
#define WS_EX_TOOLWINDOW 0x00000080u
#define WS_EX_WINDOWEDGE 0x00000100u
#define WS_EX_CLIENTEDGE 0x00000200u
#define WS_EX_CONTEXTHELP 0x00000400u
#define WS_EX_RIGHT 0x00001000u
#define WS_EX_LEFT 0x00000000u
#define WS_EX_CONTROLPARENT 0x00010000u
#define WS_EX_STATICEDGE 0x00020000u
#define WS_EX_APPWINDOW 0x00040000u
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

#define DS_ABSALIGN 0x01u
#define DS_SYSMODAL 0x02u
#define DS_3DLOOK 0x04u
#define DS_FIXEDSYS 0x08u
#define DS_NOFAILCREATE 0x10u
#define DS_LOCALEDIT 0x20u
#define DS_SETFONT 0x40u
#define DS_MODALFRAME 0x80u
#define DS_NOIDLEMSG 0x100u
#define DS_SETFOREGROUND 0x200u
#define DS_CONTROL 0x0400u
#define DS_CENTER 0x0800u
#define DS_CENTERMOUSE 0x1000u
#define DS_CONTEXTHELP 0x2000u
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

#define CW_USEDEFAULT ((int)0x80000000)

#define HWND_DESKTOP ((HWND)0)
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_MESSAGE ((HWND)-3)

// Messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0109
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CAPTURECHANGED 0x0215
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230

// MDI client styles and how WM_MDITILE arranges the children.
#define MDIS_ALLCHILDSTYLES 0x0001
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002
#define MDITILE_ZORDER 0x0004
#define WM_PASTE 0x0302
#define WM_USER 0x0400
#define WM_APP 0x8000

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
#define EM_SETSEL 0x00B1

// Scroll codes, the low word of WM_HSCROLL and WM_VSCROLL.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

// The bars of a window and what SetScrollInfo and GetScrollInfo carry.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_BOTH 3
#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

typedef struct tagSCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// Answers to WM_GETDLGCODE.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

#define BN_CLICKED 0

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTBORDER 18
#define HTCLOSE 20

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

#define GWL_WNDPROC (-4)
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWL_ID (-12)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_USERDATA (-21)
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC (DWLP_MSGRESULT + (int)sizeof(LRESULT))
#define DWLP_USER (DWLP_DLGPROC + (int)sizeof(DLGPROC))
#define DLGWINDOWEXTRA 30

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Which icon WM_SETICON and WM_GETICON mean: ICON_SMALL2 asks for the small one, else the big.
#define ICON_SMALL 0
#define ICON_BIG 1
#define ICON_SMALL2 2
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

#define CWP_ALL 0x0000
#define CWP_SKIPINVISIBLE 0x0001
#define CWP_SKIPDISABLED 0x0002
#define CWP_SKIPTRANSPARENT 0x0004

#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CMOUSEBUTTONS 43
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXDRAG 68
#define SM_CYDRAG 69
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80

#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

// Menus.
#define MF_INSERT 0x00000000u
#define MF_CHANGE 0x00000080u
#define MF_APPEND 0x00000100u
#define MF_DELETE 0x00000200u
#define MF_REMOVE 0x00001000u
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u
#define MF_ENABLED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_UNCHECKED 0x00000000u
#define MF_CHECKED 0x00000008u
#define MF_STRING 0x00000000u
#define MF_BITMAP 0x00000004u
#define MF_OWNERDRAW 0x00000100u
#define MF_POPUP 0x00000010u
#define MF_MENUBARBREAK 0x00000020u
#define MF_MENUBREAK 0x00000040u
#define MF_HILITE 0x00000080u
#define MF_DEFAULT 0x00001000u
#define MF_RIGHTJUSTIFY 0x00004000u

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Message boxes; MB_OK and the icons come with <windows.h>.
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#define MB_RIGHT 0x00080000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u
#define MB_MODEMASK 0x00003000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_UPARROW MAKEINTRESOURCEW(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEW(32650)
#define IDC_HELP MAKEINTRESOURCEW(32651)

// Virtual keys.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_PACKET 0xE7

// Window classes. Names match without regard to ASCII letter case; the A variants take UTF-8.
QN_WIN32_API ATOM RegisterClassW(const WNDCLASSW* window_class);
QN_WIN32_API ATOM RegisterClassA(const WNDCLASSA* window_class);
QN_WIN32_API ATOM RegisterClassExW(const WNDCLASSEXW* window_class);
QN_WIN32_API ATOM RegisterClassExA(const WNDCLASSEXA* window_class);
QN_WIN32_API BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance);
QN_WIN32_API int GetClassNameW(HWND window, LPWSTR name, int capacity);

// Windows. Handles are small integers with a generation: a stale one fails cleanly.
QN_WIN32_API HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
QN_WIN32_API HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
QN_WIN32_API BOOL DestroyWindow(HWND window);
QN_WIN32_API BOOL IsWindow(HWND window);
QN_WIN32_API BOOL IsChild(HWND parent, HWND window);
QN_WIN32_API HWND GetParent(HWND window);
QN_WIN32_API HWND GetAncestor(HWND window, UINT flags);
QN_WIN32_API HWND GetWindow(HWND window, UINT relation);
QN_WIN32_API HWND GetDesktopWindow(void);
QN_WIN32_API HWND GetDlgItem(HWND dialog, int id);
QN_WIN32_API int GetDlgCtrlID(HWND window);
// The window keeps its place in client coordinates; a null parent makes it top-level. Answers
// the previous parent (the desktop window for a top-level one); null when a window is missing
// or the new parent lies below the window.
QN_WIN32_API HWND SetParent(HWND window, HWND new_parent);
// The child at the top of the Z order; a null window asks for the top-level windows'.
QN_WIN32_API HWND GetTopWindow(HWND window);
// Calls the procedure for each window below the parent until it answers FALSE; a null parent
// walks the top-level windows. Answers FALSE when the procedure stopped the walk.
QN_WIN32_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM lparam);

QN_WIN32_API LONG GetWindowLongW(HWND window, int index);
QN_WIN32_API LONG GetWindowLongA(HWND window, int index);
QN_WIN32_API LONG SetWindowLongW(HWND window, int index, LONG value);
QN_WIN32_API LONG SetWindowLongA(HWND window, int index, LONG value);
QN_WIN32_API LONG_PTR GetWindowLongPtrW(HWND window, int index);
QN_WIN32_API LONG_PTR GetWindowLongPtrA(HWND window, int index);
QN_WIN32_API LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
QN_WIN32_API LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
QN_WIN32_API LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Properties: one list per window for both variants; names match without regard to case.
QN_WIN32_API BOOL SetPropW(HWND window, LPCWSTR name, HANDLE value);
QN_WIN32_API BOOL SetPropA(HWND window, LPCSTR name, HANDLE value);
QN_WIN32_API HANDLE GetPropW(HWND window, LPCWSTR name);
QN_WIN32_API HANDLE GetPropA(HWND window, LPCSTR name);
QN_WIN32_API HANDLE RemovePropW(HWND window, LPCWSTR name);
QN_WIN32_API HANDLE RemovePropA(HWND window, LPCSTR name);

QN_WIN32_API BOOL SetWindowTextW(HWND window, LPCWSTR text);
QN_WIN32_API BOOL SetWindowTextA(HWND window, LPCSTR text);
QN_WIN32_API int GetWindowTextW(HWND window, LPWSTR text, int capacity);
QN_WIN32_API int GetWindowTextLengthW(HWND window);
QN_WIN32_API BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
QN_WIN32_API UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int capacity);
QN_WIN32_API LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);

// Visibility, enabling and Z order.
QN_WIN32_API BOOL ShowWindow(HWND window, int command);
// A bar shows while the window has its style bit (WS_VSCROLL, WS_HSCROLL); it takes its width
// off the client area. The position is kept within the range less the page.
QN_WIN32_API int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
QN_WIN32_API BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
QN_WIN32_API BOOL ShowScrollBar(HWND window, int bar, BOOL show);
QN_WIN32_API BOOL EnableWindow(HWND window, BOOL enable);
QN_WIN32_API BOOL IsWindowEnabled(HWND window);
QN_WIN32_API BOOL IsWindowVisible(HWND window);
QN_WIN32_API BOOL IsIconic(HWND window);
QN_WIN32_API BOOL IsZoomed(HWND window);
// Minimises the window (it stays), and restores and activates a minimised one.
QN_WIN32_API BOOL CloseWindow(HWND window);
QN_WIN32_API BOOL OpenIcon(HWND window);

// Geometry on a screen of 1280 by 1024 pixels with fixed frame, caption and menu metrics.
QN_WIN32_API int GetSystemMetrics(int index);
QN_WIN32_API BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
QN_WIN32_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
QN_WIN32_API BOOL BringWindowToTop(HWND window);
QN_WIN32_API BOOL GetWindowRect(HWND window, LPRECT rect);
QN_WIN32_API BOOL GetClientRect(HWND window, LPRECT rect);
QN_WIN32_API BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
QN_WIN32_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);
QN_WIN32_API BOOL ClientToScreen(HWND window, LPPOINT point);
QN_WIN32_API BOOL ScreenToClient(HWND window, LPPOINT point);
// From one window's client coordinates to another's (null: the screen); answers the shift, x in
// the low word and y in the high word.
QN_WIN32_API int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
QN_WIN32_API HWND WindowFromPoint(POINT point);
QN_WIN32_API HWND ChildWindowFromPoint(HWND parent, POINT point);
QN_WIN32_API HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);

// Rectangles: the right and bottom edges lie outside; a rectangle without width or height is
// empty. The calls answer FALSE for a null pointer.
QN_WIN32_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
QN_WIN32_API BOOL SetRectEmpty(LPRECT rect);
QN_WIN32_API BOOL CopyRect(LPRECT target, const RECT* source);
QN_WIN32_API BOOL IsRectEmpty(const RECT* rect);
QN_WIN32_API BOOL EqualRect(const RECT* first, const RECT* second);
// These answer whether the result is not empty; an empty result is all zero.
QN_WIN32_API BOOL IntersectRect(LPRECT target, const RECT* first, const RECT* second);
QN_WIN32_API BOOL UnionRect(LPRECT target, const RECT* first, const RECT* second);
// The part of the first outside the second when that part is a rectangle, else the first.
QN_WIN32_API BOOL SubtractRect(LPRECT target, const RECT* first, const RECT* second);
QN_WIN32_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
QN_WIN32_API BOOL InflateRect(LPRECT rect, int dx, int dy);
QN_WIN32_API BOOL PtInRect(const RECT* rect, POINT point);

// Painting: WM_PAINT comes while a visible window keeps an invalid area.
QN_WIN32_API BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
QN_WIN32_API BOOL ValidateRect(HWND window, const RECT* rect);
QN_WIN32_API BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
QN_WIN32_API BOOL UpdateWindow(HWND window);
QN_WIN32_API BOOL RedrawWindow(HWND window, const RECT* rect, HANDLE region, UINT flags);
QN_WIN32_API BOOL LockWindowUpdate(HWND window);

// The message queue. Order: posted messages first in first out, then input, WM_QUIT, WM_PAINT
// and WM_TIMER. A loop that waits on an empty queue takes the next step of the scripted user.
QN_WIN32_API LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API void PostQuitMessage(int exit_code);
QN_WIN32_API BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last);
QN_WIN32_API BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
QN_WIN32_API BOOL TranslateMessage(const MSG* message);
QN_WIN32_API LRESULT DispatchMessageW(const MSG* message);
QN_WIN32_API SHORT GetKeyState(int virtual_key);
// The time and the cursor's place (screen coordinates, signed words x low, y high) of the message
// GetMessageW or PeekMessageW took last; each taken message carries the place in its pt.
QN_WIN32_API LONG GetMessageTime(void);
QN_WIN32_API DWORD GetMessagePos(void);
// One message number from 0xC000 up per name, whatever its letter case; 0 for an empty name.
QN_WIN32_API UINT RegisterWindowMessageW(LPCWSTR name);
QN_WIN32_API BOOL GetCursorPos(LPPOINT point);

// Timers on a virtual clock that only the scripted user advances.
QN_WIN32_API UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure);
QN_WIN32_API BOOL KillTimer(HWND window, UINT_PTR id);
QN_WIN32_API DWORD GetTickCount(void);
QN_WIN32_API void GetSystemTime(LPSYSTEMTIME time);

// Activation, focus, capture and cursors.
QN_WIN32_API HWND SetActiveWindow(HWND window);
QN_WIN32_API HWND GetActiveWindow(void);
QN_WIN32_API BOOL SetForegroundWindow(HWND window);
QN_WIN32_API HWND GetForegroundWindow(void);
QN_WIN32_API HWND SetFocus(HWND window);
QN_WIN32_API HWND GetFocus(void);
QN_WIN32_API HWND SetCapture(HWND window);
QN_WIN32_API HWND GetCapture(void);
QN_WIN32_API BOOL ReleaseCapture(void);
// Standard cursors (module NULL) and a module's cursors (RT_GROUP_CURSOR, else RT_CURSOR,
// holding a whole .cur file, as icon resources hold an .ico file); each gives the same handle
// every time. The A variant takes a UTF-8 name.
QN_WIN32_API HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
QN_WIN32_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
QN_WIN32_API HCURSOR SetCursor(HCURSOR cursor);
QN_WIN32_API HCURSOR GetCursor(void);

// Menus.
QN_WIN32_API HMENU CreateMenu(void);
QN_WIN32_API HMENU CreatePopupMenu(void);
QN_WIN32_API BOOL DestroyMenu(HMENU menu);
QN_WIN32_API BOOL IsMenu(HMENU menu);
QN_WIN32_API BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
// An entry that opens a sub-menu keeps it unless the change names another menu with MF_POPUP.
QN_WIN32_API BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text);
QN_WIN32_API HMENU GetSubMenu(HMENU menu, int position);
QN_WIN32_API int GetMenuItemCount(HMENU menu);
QN_WIN32_API UINT GetMenuItemID(HMENU menu, int position);
QN_WIN32_API int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags);
QN_WIN32_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
QN_WIN32_API DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
QN_WIN32_API BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
QN_WIN32_API BOOL SetMenu(HWND window, HMENU menu);
QN_WIN32_API HMENU GetMenu(HWND window);
QN_WIN32_API BOOL DrawMenuBar(HWND window);
QN_WIN32_API HMENU GetSystemMenu(HWND window, BOOL revert);

// Accelerator tables; resources hold the platform's 8-byte entries.
QN_WIN32_API HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
QN_WIN32_API HACCEL CreateAcceleratorTableW(LPACCEL entries, int count);
QN_WIN32_API int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int capacity);
QN_WIN32_API BOOL DestroyAcceleratorTable(HACCEL table);
QN_WIN32_API int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message);

// Dialogs from templates in memory or in resources (type RT_DIALOG). Base units are 8 by 16.
QN_WIN32_API HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                             DLGPROC procedure, LPARAM param);
QN_WIN32_API HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                                     LPARAM param);
QN_WIN32_API INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                             DLGPROC procedure, LPARAM param);
QN_WIN32_API INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                                     LPARAM param);
QN_WIN32_API BOOL EndDialog(HWND dialog, INT_PTR result);
QN_WIN32_API BOOL IsDialogMessageW(HWND dialog, LPMSG message);
QN_WIN32_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
QN_WIN32_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
QN_WIN32_API LONG GetDialogBaseUnits(void);
QN_WIN32_API BOOL MapDialogRect(HWND dialog, LPRECT rect);
QN_WIN32_API LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Buttons of a dialog checked through BM_SETCHECK and BM_GETCHECK; CheckRadioButton checks one
// id of the range and clears the others that exist.
QN_WIN32_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
QN_WIN32_API UINT IsDlgButtonChecked(HWND dialog, int id);
QN_WIN32_API BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int checked_id);
// A control's text as a decimal number: blanks around it are allowed, a minus sign only when
// signed; anything else, or a number out of range, gives 0 and FALSE in translated.
QN_WIN32_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
QN_WIN32_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);

// The defaults of MDI frames and children; the client window class belongs to the controls.
QN_WIN32_API LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wparam, LPARAM lparam);
QN_WIN32_API BOOL TranslateMDISysAccel(HWND client, LPMSG message);

// Message boxes are answered by the scripted user and recorded.
QN_WIN32_API int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
QN_WIN32_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

#ifdef __cplusplus
}
#endif
