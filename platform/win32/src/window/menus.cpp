/*
 * Keeps menus in one handle table and answers the Win32 menu calls from it. A menu is a flat list
 * of entries; a tree arises because an entry holds the handle of its sub-menu, not a pointer, so
 * each step down looks the handle up again. Calls that address a single entry go through locate,
 * and new or changed entries are built by item_from. The pointers these lookups give lead into the
 * table or an entry list, so use them only until that menu or list changes.
 */
#include "menus.h"

#include <optional>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "geometry.h"
#include "handle_table.h"
#include "message_queue.h"
#include "text_buffer.h"
#include "window.h"

namespace win32 {
namespace {

// The same bits as -1, which is how callers of the signed calls see it.
constexpr UINT not_found = 0xFFFFFFFF;

HandleTable<Menu>& menus() {
    static HandleTable<Menu>& table = lasting_state<HandleTable<Menu>>();
    return table;
}

HMENU create_menu(bool popup) {
    auto menu = std::make_unique<Menu>();
    menu->popup = popup;
    // The table takes ownership; from here on the menu is reached by its handle until destroy_menu
    // removes it.
    return to_handle<HMENU>(menus().add(std::move(menu)));
}

// An entry by position, or by command anywhere below the menu, as the flags say.
MenuItem* locate(HMENU handle, UINT item, UINT flags) {
    Menu* menu = find_menu(handle);
    if (!menu) return nullptr;
    // MF_BYCOMMAND is 0, so a search by command is the absence of MF_BYPOSITION. A position counts
    // in this menu alone and must lie below its size.
    if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
    for (MenuItem& entry : menu->items) {
        // An entry with a sub-menu is searched below but not matched itself, since its id is a
        // handle value and no command. The search is depth first and the first match wins: with
        // command 7 inside a sub-menu at position 0 and again at position 1, the inner one is
        // found.
        if (entry.submenu) {
            if (MenuItem* inner = locate(entry.submenu, item, flags)) return inner;
        } else if (entry.id == item) {
            return &entry;
        }
    }
    return nullptr;
}

MenuItem item_from(UINT flags, UINT_PTR id, LPCWSTR text) {
    MenuItem item;
    // MF_BYPOSITION says how a caller named an entry and is no property of the entry, so it is not
    // stored.
    item.flags = flags & ~MF_BYPOSITION;
    // With MF_POPUP the id parameter carries the sub-menu's handle. A menu from CreateMenu turns
    // into a popup once it is attached here.
    if (flags & MF_POPUP) {
        item.submenu = reinterpret_cast<HMENU>(id);
        item.id = id;
        if (Menu* submenu = find_menu(item.submenu)) submenu->popup = true;
    } else {
        item.id = id;
    }
    // Bitmaps and owner-drawn entries carry a value, not a text.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) item.text = text;
    return item;
}

// An entry's state flags change in place; the answer is what they were, or -1.
DWORD change_state(HMENU menu, UINT item, UINT flags, UINT mask) {
    MenuItem* entry = locate(menu, item, flags);
    if (!entry) return not_found;
    // Only the bits in the mask move. With stored flags 0x8 (checked), new flags 0x1 (grayed) and
    // the mask 0x3, the answer is 0 and the entry becomes 0x9, still checked.
    const DWORD old = entry->flags & mask;
    entry->flags = (entry->flags & ~mask) | (flags & mask);
    return old;
}

}  // namespace

Menu* find_menu(HMENU menu) { return menus().find(handle_value(menu)); }

bool destroy_menu(HMENU menu) {
    // The menu leaves the table before its sub-menus are visited, so one reached a second time, by
    // a shared handle or a cycle, is no longer found and the recursion ends. The removed menu is
    // held here while its entries are read.
    const auto removed = menus().remove(handle_value(menu));
    if (!removed) return false;
    for (const MenuItem& item : removed->items) {
        // The result is ignored: a sub-menu destroyed earlier does not make this call fail.
        if (item.submenu) destroy_menu(item.submenu);
    }
    return true;
}

HMENU create_system_menu() {
    const HMENU menu = create_menu(true);
    const struct {
        UINT flags;
        UINT id;
        const char16_t* text;
    } entries[] = {
        {MF_STRING, SC_RESTORE, u"&Restore"},     {MF_STRING, SC_MOVE, u"&Move"},
        {MF_STRING, SC_SIZE, u"&Size"},           {MF_STRING, SC_MINIMIZE, u"Mi&nimize"},
        {MF_STRING, SC_MAXIMIZE, u"Ma&ximize"},   {MF_SEPARATOR, 0, nullptr},
        {MF_STRING, SC_CLOSE, u"&Close\tAlt+F4"},
    };
    for (const auto& entry : entries) find_menu(menu)->items.push_back(item_from(entry.flags, entry.id, entry.text));
    return menu;
}

std::u16string shown_text(const MenuItem& item) {
    // Without a tab, find gives npos and substr keeps the whole text. "&Close\tAlt+F4" is cut to
    // "&Close" and then shown as "Close".
    return without_mnemonic_marks(std::u16string_view(item.text).substr(0, item.text.find(u'\t')));
}

}  // namespace win32

using win32::exported_call;
using win32::find_menu;

extern "C" HMENU CreateMenu(void) {
    return exported_call("CreateMenu", HMENU{}, [] { return win32::create_menu(false); });
}

extern "C" HMENU CreatePopupMenu(void) {
    return exported_call("CreatePopupMenu", HMENU{}, [] { return win32::create_menu(true); });
}

extern "C" BOOL DestroyMenu(HMENU menu) {
    return exported_call("DestroyMenu", FALSE, [&] { return win32::destroy_menu(menu) ? TRUE : FALSE; });
}

extern "C" BOOL IsMenu(HMENU menu) { return find_menu(menu) ? TRUE : FALSE; }

extern "C" BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    return exported_call("AppendMenuW", FALSE, [&] {
        win32::Menu* found = find_menu(menu);
        // A popup entry needs a live sub-menu at this moment; nothing is appended otherwise. The
        // entry holds the handle only, so the sub-menu can still be destroyed later on its own.
        if (!found || ((flags & MF_POPUP) && !find_menu(reinterpret_cast<HMENU>(id)))) return FALSE;
        found->items.push_back(win32::item_from(flags, id, text));
        return TRUE;
    });
}

extern "C" BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    return exported_call("ModifyMenuW", FALSE, [&] {
        win32::MenuItem* entry = win32::locate(menu, position, flags);
        if (!entry) return FALSE;
        // True only when a live menu other than the attached one is given. An unknown handle or
        // the present one leaves the existing sub-menu in place.
        const bool new_submenu = (flags & MF_POPUP) && find_menu(reinterpret_cast<HMENU>(id)) &&
                                 reinterpret_cast<HMENU>(id) != entry->submenu;
        // Built without MF_POPUP first, so that an unknown handle is not stored as a sub-menu.
        win32::MenuItem changed = win32::item_from(flags & ~MF_POPUP, id, text);
        if (new_submenu) {
            changed = win32::item_from(flags, id, text);
        } else if (entry->submenu) {
            changed.flags |= MF_POPUP;
            changed.submenu = entry->submenu;
            changed.id = reinterpret_cast<UINT_PTR>(entry->submenu);
        }
        *entry = std::move(changed);
        return TRUE;
    });
}

extern "C" HMENU GetSubMenu(HMENU menu, int position) {
    return exported_call("GetSubMenu", HMENU{}, [&]() -> HMENU {
        // A negative position becomes a huge unsigned one, -1 being 0xFFFFFFFF, and fails the size
        // check in locate.
        const win32::MenuItem* entry = win32::locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
        return entry ? entry->submenu : nullptr;
    });
}

extern "C" int GetMenuItemCount(HMENU menu) {
    const win32::Menu* found = find_menu(menu);
    return found ? static_cast<int>(found->items.size()) : -1;
}

extern "C" UINT GetMenuItemID(HMENU menu, int position) {
    return exported_call("GetMenuItemID", win32::not_found, [&] {
        const win32::MenuItem* entry = win32::locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
        // An entry that opens a sub-menu has no command, so it answers -1 like a missing entry.
        return entry && !entry->submenu ? static_cast<UINT>(entry->id) : win32::not_found;
    });
}

extern "C" int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags) {
    return exported_call("GetMenuStringW", 0, [&] {
        const win32::MenuItem* entry = win32::locate(menu, item, flags);
        if (!entry) return 0;
        // A null buffer asks for the length, which does not count a terminator.
        if (!text) return static_cast<int>(entry->text.size());
        return win32::copy_text(entry->text, text, capacity);
    });
}

extern "C" UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    return exported_call("GetMenuState", win32::not_found, [&] {
        const win32::MenuItem* entry = win32::locate(menu, item, flags);
        if (!entry) return win32::not_found;
        // A sub-menu entry gives the count of its entries in the high byte.
        if (const win32::Menu* submenu = find_menu(entry->submenu)) {
            // The flags are cut to their low byte so that higher ones do not mix with the count. A
            // sub-menu of 3 entries with only MF_POPUP (0x10) set gives 0x310.
            return static_cast<UINT>(submenu->items.size()) << 8 | (entry->flags & 0xFF);
        }
        return entry->flags;
    });
}

extern "C" DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    return exported_call("CheckMenuItem", DWORD{win32::not_found},
                         [&] { return win32::change_state(menu, item, flags, MF_CHECKED); });
}

extern "C" BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    return exported_call("EnableMenuItem", BOOL{-1}, [&] {
        // For a missing entry, 0xFFFFFFFF turns into the -1 that callers expect.
        return static_cast<BOOL>(win32::change_state(menu, item, flags, MF_GRAYED | MF_DISABLED));
    });
}

extern "C" BOOL SetMenu(HWND window, HMENU menu) {
    return exported_call("SetMenu", FALSE, [&] {
        win32::Window* found = win32::find_window(window);
        // A child window has no menu bar. A null menu is accepted and takes the bar away, while a
        // handle that is not null must name a live menu.
        if (!found || (found->style & WS_CHILD) || (menu && !find_menu(menu))) return FALSE;
        // Measured on both sides of the change, because the client area depends on the menu the
        // window holds. The window is told only if its height really changed, for instance not
        // when one bar replaces another of the same height.
        const RECT before = win32::client_rect(*found);
        found->menu = menu;
        const RECT after = win32::client_rect(*found);
        // The menu bar takes its height from the client area.
        if (before.bottom != after.bottom) win32::send_size_and_move(window);
        return TRUE;
    });
}

extern "C" HMENU GetMenu(HWND window) {
    const win32::Window* found = win32::find_window(window);
    return found && !(found->style & WS_CHILD) ? found->menu : nullptr;
}

extern "C" BOOL DrawMenuBar(HWND window) {
    const win32::Window* found = win32::find_window(window);
    // Nothing is drawn here; the answer only says whether the window has a menu bar.
    return found && win32::has_menu_bar(*found) ? TRUE : FALSE;
}

extern "C" HMENU GetSystemMenu(HWND window, BOOL revert) {
    return exported_call("GetSystemMenu", HMENU{}, [&]() -> HMENU {
        win32::Window* found = win32::find_window(window);
        if (!found) return nullptr;
        if (revert) {
            // Reverting drops the window's own copy with the changes made to it. The handle is
            // cleared so that the next call without revert builds a fresh menu instead of giving
            // out a destroyed one.
            if (found->system_menu) win32::destroy_menu(found->system_menu);
            found->system_menu = nullptr;
            return nullptr;
        }
        // Built on first request and kept in the window, so later calls return the same handle and
        // the program's changes last.
        if (!found->system_menu) found->system_menu = win32::create_system_menu();
        return found->system_menu;
    });
}
