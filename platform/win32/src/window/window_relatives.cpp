#include <algorithm>
#include <vector>

#include "../exported_call.h"
#include "painting.h"
#include "window.h"
#include "window_position.h"

// Moving a window under another parent, and walking a window's children.
namespace win32 {
namespace {

// The window keeps its place in its parent's client coordinates. As at creation, a child joins
// the bottom of its new siblings, a window given to the desktop their top.
HWND reparent(HWND window, HWND new_parent) {
    Window* found = find_window(window);
    const HWND parent = new_parent ? new_parent : desktop_window();
    if (!found || window == desktop_window() || !find_window(parent)) return nullptr;
    if (parent == window || is_descendant(window, parent)) return nullptr;
    const HWND previous = found->parent;
    if (previous == parent) return previous;
    std::erase(find_window(previous)->children, window);
    found->parent = parent;
    find_window(parent)->children.push_back(window);
    if (parent == desktop_window()) place_in_z_order(window, HWND_TOP);
    invalidate_tree(previous);
    invalidate_tree(window);
    return previous;
}

}  // namespace
}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" HWND SetParent(HWND window, HWND new_parent) {
    return exported_call("SetParent", HWND{}, [&] { return win32::reparent(window, new_parent); });
}

extern "C" HWND GetTopWindow(HWND window) {
    return exported_call("GetTopWindow", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(window ? window : win32::desktop_window());
        return found && !found->children.empty() ? found->children.front() : nullptr;
    });
}

// Every window below the parent, each child followed by its own children, in Z order; without
// a parent, the top-level windows only. The list is taken first, so the procedure may destroy
// windows: those already gone are passed over.
extern "C" BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM lparam) {
    return exported_call("EnumChildWindows", FALSE, [&] {
        if (!procedure) return FALSE;
        std::vector<HWND> windows;
        if (parent) {
            windows = win32::window_and_descendants(parent);
            if (windows.empty()) return FALSE;
            windows.erase(windows.begin());
        } else {
            windows = win32::top_level_windows();
        }
        for (HWND each : windows) {
            if (find_window(each) && !procedure(each, lparam)) return FALSE;
        }
        return TRUE;
    });
}
