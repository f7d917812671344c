#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window_class.h"

namespace win32 {

struct Property {
    std::u16string name;  // empty for an atom
    ATOM atom = 0;
    HANDLE value = nullptr;
};

// A scroll bar's range, page and position; it shows while the window has the bar's style bit.
struct ScrollBarState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    std::optional<int> track;  // where the thumb is dragged to, while it is
};

// One window. Top-level windows are children of the desktop window; their owner is separate.
struct Window {
    HWND handle = nullptr;
    ClassPointer window_class;
    WNDPROC procedure = nullptr;
    bool unicode = true;
    DWORD style = 0;  // WS_VISIBLE and WS_DISABLED live here, so reads and writes see the state
    DWORD ex_style = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // Z order, top first; creation order is tab order
    UINT_PTR id = 0;
    HMENU menu = nullptr;
    HMENU system_menu = nullptr;
    HINSTANCE instance = nullptr;
    std::u16string text;
    RECT rect{};  // in the parent's client coordinates (the screen for top-level windows)
    RECT restored{};
    LONG_PTR user_data = 0;
    std::vector<unsigned char> extra;
    std::vector<Property> properties;
    bool needs_paint = false;
    RECT update{};  // client coordinates; the bounding box of what is invalid
    bool destroying = false;
    ScrollBarState vertical_bar;
    ScrollBarState horizontal_bar;
    HICON big_icon = nullptr;  // set with WM_SETICON
    HICON small_icon = nullptr;
};

Window* find_window(HWND window);
HWND desktop_window();

HWND add_window(std::unique_ptr<Window> window);
std::unique_ptr<Window> remove_window(HWND window);

bool is_top_level(const Window& window);
// The top-level window that holds the window (itself when top-level); null for the desktop.
HWND root_of(HWND window);
// True when window lies anywhere below ancestor.
bool is_descendant(HWND ancestor, HWND window);
// Visible with every ancestor up to the desktop.
bool is_shown(HWND window);
// Enabled with every ancestor up to the top-level window.
bool takes_input(HWND window);
// The window and everything below it, parents before children, each level in Z order.
std::vector<HWND> window_and_descendants(HWND window);
std::vector<HWND> owned_windows(HWND owner);
std::vector<HWND> top_level_windows();

}  // namespace win32
