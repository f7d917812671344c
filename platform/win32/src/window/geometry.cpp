/*
 * Works out where a window's frame, client area and screen position lie, from its styles and its
 * rectangle. That rectangle is relative to the parent's client area, so a screen position comes
 * from walking up the parents and adding corners and frame widths. frame_insets is the single
 * source of those widths: the client helpers take them off the window and AdjustWindowRectEx adds
 * them back. The exported rectangle and point functions check their arguments, then convert
 * through these helpers.
 */
#include "geometry.h"

#include <algorithm>

#include "../exported_call.h"
#include "message_queue.h"

namespace win32 {

// The base frame is one of three widths, and the extended edges add to it. WS_OVERLAPPEDWINDOW
// with a menu gives 4 on the left, right and bottom, and 4 + 19 + 19 = 42 on top.
RECT frame_insets(DWORD style, DWORD ex_style, bool menu) {
    // Overlapped windows always have a caption.
    if (!(style & (WS_POPUP | WS_CHILD))) style |= WS_CAPTION;
    int frame = 0;
    // The widest frame is tested first because the styles overlap: WS_CAPTION includes WS_BORDER,
    // so testing the border earlier would give a captioned dialog a frame of 1 instead of 3.
    if (style & WS_THICKFRAME) {
        frame = sizing_frame_width;
    } else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME)) {
        frame = fixed_frame_width;
    } else if (style & WS_BORDER) {
        frame = border_width;
    }
    if (ex_style & WS_EX_CLIENTEDGE) frame += edge_width;
    if (ex_style & WS_EX_STATICEDGE) frame += border_width;
    int top = frame;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Without the comparison against
    // the whole mask, a window with just a border would get room for a caption.
    if ((style & WS_CAPTION) == WS_CAPTION) top += caption_height;
    if (menu && !(style & WS_CHILD)) top += menu_height;
    return {frame, top, frame, frame};
}

bool has_menu_bar(const Window& window) { return window.menu != nullptr && !(window.style & WS_CHILD); }

// The scroll bars lie inside the frame, right and below the client area; AdjustWindowRectEx
// leaves them out, as the platform does.
RECT client_rect(const Window& window) {
    const RECT insets = frame_insets(window.style, window.ex_style, has_menu_bar(window));
    const LONG bar_width = window.style & WS_VSCROLL ? scroll_bar_width : 0;
    const LONG bar_height = window.style & WS_HSCROLL ? scroll_bar_width : 0;
    // A window 200 by 100 with a sizing frame, a caption and WS_VSCROLL has 200 - 4 - 4 - 17 = 175
    // by 100 - 23 - 4 = 73 left.
    const LONG width = window.rect.right - window.rect.left - insets.left - insets.right - bar_width;
    const LONG height = window.rect.bottom - window.rect.top - insets.top - insets.bottom - bar_height;
    // A window smaller than its own frame gets an empty client area, not a negative size.
    return {0, 0, std::max(width, LONG{0}), std::max(height, LONG{0})};
}

// Adds up corners and insets until it reaches the desktop or a handle that names no window, so a
// null or dead handle gives (0, 0). A frameless child at (10, 20) in a captioned sizing window at
// (100, 50) starts at 10 + 100 + 4 = 114, 20 + 50 + 23 = 93.
POINT client_origin(HWND window) {
    POINT origin{0, 0};
    for (const Window* found = find_window(window); found && found->handle != desktop_window();
         found = find_window(found->parent)) {
        const RECT insets = frame_insets(found->style, found->ex_style, has_menu_bar(*found));
        origin.x += found->rect.left + insets.left;
        origin.y += found->rect.top + insets.top;
    }
    return origin;
}

RECT window_rect_on_screen(HWND window) {
    const Window* found = find_window(window);
    if (!found) return {};
    // The parent's client origin is the right offset here; the window's own insets stay out, since
    // its rectangle is the outer edge of its frame.
    const POINT parent = client_origin(found->parent);
    return {found->rect.left + parent.x, found->rect.top + parent.y, found->rect.right + parent.x,
            found->rect.bottom + parent.y};
}

// The right and bottom edges lie outside, so a point on the seam of two adjoining rectangles
// belongs to one of them, and an empty rectangle contains nothing.
bool contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void send_size_and_move(HWND window) {
    const Window* found = find_window(window);
    if (!found) return;
    const RECT client = client_rect(*found);
    const WPARAM kind = found->style & WS_MINIMIZE ? SIZE_MINIMIZED
                        : found->style & WS_MAXIMIZE ? SIZE_MAXIMIZED
                                                     : SIZE_RESTORED;
    send_message(window, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
    // The WM_SIZE handler may move, restyle or destroy the window, so the pointer from before the
    // call can't be used for WM_MOVE.
    found = find_window(window);
    if (!found) return;
    const RECT insets = frame_insets(found->style, found->ex_style, has_menu_bar(*found));
    send_message(window, WM_MOVE, 0, MAKELPARAM(found->rect.left + insets.left, found->rect.top + insets.top));
}

}  // namespace win32

using win32::exported_call;
using win32::find_window;

// Answers from the same constants that frame_insets uses, so programs that compute layouts from
// these metrics agree with the real frames. An index not listed gives 0.
extern "C" int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
        case SM_CXVIRTUALSCREEN: return win32::screen_width;
        case SM_CYSCREEN:
        case SM_CYVIRTUALSCREEN: return win32::screen_height;
        // The height left below a caption on a full screen window: 1024 - 19 = 1005.
        case SM_CYFULLSCREEN: return win32::screen_height - win32::caption_height;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB: return win32::scroll_bar_width;
        case SM_CYCAPTION: return win32::caption_height;
        case SM_CYMENU: return win32::menu_height;
        case SM_CXBORDER:
        case SM_CYBORDER: return win32::border_width;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return win32::fixed_frame_width;
        case SM_CXFRAME:
        case SM_CYFRAME: return win32::sizing_frame_width;
        case SM_CXEDGE:
        case SM_CYEDGE: return win32::edge_width;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR: return 32;
        case SM_CXSMICON:
        case SM_CYSMICON: return 16;
        case SM_CYSMCAPTION: return 15;
        case SM_CXSIZE:
        case SM_CYSIZE: return 18;
        case SM_CXMIN: return 112;
        case SM_CYMIN: return 27;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
        case SM_CXDRAG:
        case SM_CYDRAG: return 4;
        case SM_CMOUSEBUTTONS: return 3;
        case SM_CMONITORS: return 1;
        default: return 0;
    }
}

// Grows a client rectangle outward to the window rectangle around it. {0, 0, 300, 200} with
// WS_OVERLAPPEDWINDOW and no menu becomes {-4, -23, 304, 204}.
extern "C" BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style) {
    if (!rect) return FALSE;
    const RECT insets = win32::frame_insets(style, ex_style, menu != FALSE);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

extern "C" BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rect, style, menu, 0);
}

extern "C" BOOL GetWindowRect(HWND window, LPRECT rect) {
    return exported_call("GetWindowRect", FALSE, [&] {
        if (!find_window(window) || !rect) return FALSE;
        *rect = win32::window_rect_on_screen(window);
        return TRUE;
    });
}

extern "C" BOOL GetClientRect(HWND window, LPRECT rect) {
    return exported_call("GetClientRect", FALSE, [&] {
        const win32::Window* found = find_window(window);
        if (!found || !rect) return FALSE;
        *rect = win32::client_rect(*found);
        return TRUE;
    });
}

extern "C" BOOL ClientToScreen(HWND window, LPPOINT point) {
    return exported_call("ClientToScreen", FALSE, [&] {
        // client_origin gives (0, 0) for an unknown window, so without this check the call would
        // report success and leave the point as it was.
        if (!find_window(window) || !point) return FALSE;
        const POINT origin = win32::client_origin(window);
        point->x += origin.x;
        point->y += origin.y;
        return TRUE;
    });
}

extern "C" BOOL ScreenToClient(HWND window, LPPOINT point) {
    return exported_call("ScreenToClient", FALSE, [&] {
        if (!find_window(window) || !point) return FALSE;
        const POINT origin = win32::client_origin(window);
        point->x -= origin.x;
        point->y -= origin.y;
        return TRUE;
    });
}
