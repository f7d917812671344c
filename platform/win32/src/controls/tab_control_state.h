#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "control_look.h"

namespace win32 {

struct TabItem {
    std::u16string text;
    int image = -1;
    DWORD state = 0;
    LPARAM data = 0;
};

struct TabControlState {
    std::vector<TabItem> items;
    int current = -1;
    bool focused = false;
    ControlLook look;
};

// Where the tabs stand: one rectangle per item in client coordinates, the rows they fill and
// the display area, the part of the client area left to the pages.
struct TabLayout {
    std::vector<RECT> items;
    int rows = 0;
    RECT display{};
};

TabLayout layout_tabs(HWND tabs, const TabControlState& state);

// TCM_ADJUSTRECT: from a window rectangle to its display area, or back when larger is set.
void adjust_rect(HWND tabs, const TabControlState& state, bool larger, RECT& rect);

// The item under a client point; -1 when there is none.
int item_at(const TabLayout& layout, POINT point);

void paint_tabs(HWND tabs, const TabControlState& state, HDC dc);

}  // namespace win32
