#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

struct MenuItem {
    UINT flags = 0;
    UINT_PTR id = 0;
    HMENU submenu = nullptr;
    std::u16string text;
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
};

Menu* find_menu(HMENU menu);
bool destroy_menu(HMENU menu);
HMENU create_system_menu();
// The entry's text as a person reads it: without '&' marks and without the key after a tab.
std::u16string shown_text(const MenuItem& item);

}  // namespace win32
