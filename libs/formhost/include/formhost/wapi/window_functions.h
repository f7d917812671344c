/*
 * Forwards window management to the wide USER calls. A handle comes from create_window_ex or a
 * lookup and stays good until the window is destroyed, which also destroys its children. Many of
 * these calls send messages to the window procedure before they return, so a handler can run again
 * inside them.
 */
#pragma once

#include <windows.h>

// Windows: making and destroying them, their place, size, state, class, text and relatives,
// and which of them is active.
class WindowFunctions {
public:
    // The window procedure already receives WM_NCCREATE and WM_CREATE, with param in their
    // CREATESTRUCT, before the handle is returned. The result is null on failure, also when a
    // handler refuses creation.
    HWND create_window_ex(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU menu, HINSTANCE module, LPVOID param) const {
        return CreateWindowExW(ex_style, class_name, window_name, style, x, y, width, height, parent, menu, module,
                               param);
    }
    // Works only on the thread that created the window.
    BOOL destroy_window(HWND window) const { return DestroyWindow(window); }
    BOOL is_window(HWND window) const { return IsWindow(window); }
    // For a top-level pop-up window this gives the owner, not a parent; get_ancestor with
    // GA_PARENT leaves owners out.
    HWND get_parent(HWND window) const { return GetParent(window); }
    // Returns the former parent and leaves the WS_CHILD and WS_POPUP styles as they are, so the
    // caller has to adjust these.
    HWND set_parent(HWND window, HWND new_parent) const { return SetParent(window, new_parent); }
    BOOL is_child(HWND parent, HWND window) const { return IsChild(parent, window); }
    HWND get_ancestor(HWND window, UINT flags) const { return GetAncestor(window, flags); }
    HWND get_window(HWND window, UINT relation) const { return GetWindow(window, relation); }
    HWND get_desktop_window() const { return GetDesktopWindow(); }
    HWND get_top_window(HWND window) const { return GetTopWindow(window); }
    // Visits grandchildren as well, and stops as soon as the procedure returns FALSE.
    BOOL enum_child_windows(HWND parent, WNDENUMPROC procedure, LPARAM lparam) const {
        return EnumChildWindows(parent, procedure, lparam);
    }
    // The result tells whether the window was visible before, not whether the call succeeded.
    BOOL show_window(HWND window, int command) const { return ShowWindow(window, command); }
    BOOL is_window_visible(HWND window) const { return IsWindowVisible(window); }
    BOOL is_iconic(HWND window) const { return IsIconic(window); }
    BOOL is_zoomed(HWND window) const { return IsZoomed(window); }
    // Minimises the window and does not destroy it.
    BOOL close_window(HWND window) const { return CloseWindow(window); }
    BOOL open_icon(HWND window) const { return OpenIcon(window); }
    // Returns nonzero if the window was disabled before the call.
    BOOL enable_window(HWND window, BOOL enable) const { return EnableWindow(window, enable); }
    BOOL is_window_enabled(HWND window) const { return IsWindowEnabled(window); }
    // Coordinates are relative to the parent's client area for a child window and to the screen
    // for a top-level one.
    BOOL move_window(HWND window, int x, int y, int width, int height, BOOL repaint) const {
        return MoveWindow(window, x, y, width, height, repaint);
    }
    // The flags decide which arguments count: SWP_NOMOVE ignores x and y, SWP_NOSIZE the size and
    // SWP_NOZORDER insert_after.
    BOOL set_window_pos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags) const {
        return SetWindowPos(window, insert_after, x, y, width, height, flags);
    }
    BOOL bring_window_to_top(HWND window) const { return BringWindowToTop(window); }
    BOOL get_window_rect(HWND window, LPRECT rect) const { return GetWindowRect(window, rect); }
    // Left and top are always zero, so right and bottom are the width and height; get_window_rect
    // answers in screen coordinates.
    BOOL get_client_rect(HWND window, LPRECT rect) const { return GetClientRect(window, rect); }
    // Turns a wanted client rectangle into the window rectangle around it, in place. It leaves out
    // the extra rows of a wrapped menu and any scroll bars.
    BOOL adjust_window_rect(LPRECT rect, DWORD style, BOOL menu) const { return AdjustWindowRect(rect, style, menu); }
    BOOL adjust_window_rect_ex(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style) const {
        return AdjustWindowRectEx(rect, style, menu, ex_style);
    }
    HWND window_from_point(POINT point) const { return WindowFromPoint(point); }
    // Looks at immediate children only, and also finds hidden and disabled ones; the Ex form can
    // skip these by flags.
    HWND child_window_from_point(HWND parent, POINT point) const { return ChildWindowFromPoint(parent, point); }
    HWND child_window_from_point_ex(HWND parent, POINT point, UINT flags) const {
        return ChildWindowFromPointEx(parent, point, flags);
    }
    int get_class_name(HWND window, LPWSTR name, int capacity) const { return GetClassNameW(window, name, capacity); }
    BOOL set_window_text(HWND window, LPCWSTR text) const { return SetWindowTextW(window, text); }
    // The capacity includes the null, and longer text is cut off.
    int get_window_text(HWND window, LPWSTR text, int capacity) const { return GetWindowTextW(window, text, capacity); }
    // May exceed the true length but is not below it, so a buffer of this size plus one is large
    // enough.
    int get_window_text_length(HWND window) const { return GetWindowTextLengthW(window); }
    LONG get_window_long(HWND window, int index) const { return GetWindowLongW(window, index); }
    LONG set_window_long(HWND window, int index, LONG value) const { return SetWindowLongW(window, index, value); }
    // Wide enough for pointers and handles on 64-bit Windows, where get_window_long holds just 32
    // bits.
    LONG_PTR get_window_long_ptr(HWND window, int index) const { return GetWindowLongPtrW(window, index); }
    // Returns the previous value, so zero can be a success; clearing the last error beforehand
    // tells the two apart.
    LONG_PTR set_window_long_ptr(HWND window, int index, LONG_PTR value) const {
        return SetWindowLongPtrW(window, index, value);
    }
    // Answers for the calling thread's windows only, while get_foreground_window looks across all
    // threads.
    HWND get_active_window() const { return GetActiveWindow(); }
    HWND set_active_window(HWND window) const { return SetActiveWindow(window); }
    HWND get_foreground_window() const { return GetForegroundWindow(); }
    // Windows may refuse this to a process that is not in the foreground.
    BOOL set_foreground_window(HWND window) const { return SetForegroundWindow(window); }
    HWND set_focus(HWND window) const { return SetFocus(window); }
    HWND get_focus() const { return GetFocus(); }
};
