/*
 * Runs an MDI client window: it creates, activates, arranges and destroys the children and lists
 * them in the window menu. Messages enter through the window procedure and reach one handler,
 * which works on the state kept for that client. The order of the child list decides the ids, the
 * menu entries and which child comes next. Calls into child windows can run code that destroys
 * windows, so dead handles are dropped before the list is used, and the state is looked up again
 * after such calls.
 */
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../lasting_state.h"
#include "../window/menus.h"
#include "control_classes.h"
#include "control_look.h"
#include "control_states.h"

namespace win32 {
namespace {

constexpr DWORD child_frame_styles =
    WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Unless the client has MDIS_ALLCHILDSTYLES, these are the only style bits a creation request can
// choose for itself.
constexpr DWORD child_own_styles = WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL;
constexpr int minimized_width = 160;

struct MdiClientState {
    ControlLook look;
    HMENU window_menu = nullptr;
    // The child at index n has the id first_id + n, both as a window and as a menu entry.
    UINT first_id = 0;
    std::vector<HWND> children;  // in creation order; their ids count up from first_id
    HWND active = nullptr;
    bool separator = false;  // the window menu holds the separator before the children's entries
};

ControlStates<MdiClientState>& states() {
    static ControlStates<MdiClientState>& clients = lasting_state<ControlStates<MdiClientState>>();
    return clients;
}

// The offset from one cascaded child to the next: a caption and a frame.
int cascade_step() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

RECT client_area(HWND client) {
    RECT area{};
    GetClientRect(client, &area);
    return area;
}

// Catches children that were destroyed by some way other than WM_MDIDESTROY; an active child that
// is gone leaves no child active.
void forget_dead_children(MdiClientState& state) {
    std::erase_if(state.children, [](HWND child) { return !IsWindow(child); });
    if (!IsWindow(state.active)) state.active = nullptr;
}

// The window menu ends with a separator and the entries "&1 Title", "&2 Title" ... of the
// children, the active child's checked.
void remove_window_menu_entries(MdiClientState& state, std::size_t count) {
    Menu* menu = find_menu(state.window_menu);
    if (!menu) return;
    auto& items = menu->items;
    // Entries are recognised by id: with first_id 100 and a count of 3, those from 100 to 102.
    // Submenus and separators are passed over whatever their id.
    const auto owned = [&](const MenuItem& item) {
        return !item.submenu && !(item.flags & MF_SEPARATOR) && item.id >= state.first_id &&
               item.id < state.first_id + count;
    };
    const auto first = std::ranges::find_if(items, owned);
    // The separator has no id of its own and is found by its place before the first entry, so it
    // has to go while that entry still marks the place.
    if (state.separator && first != items.begin() && (std::prev(first)->flags & MF_SEPARATOR)) {
        items.erase(std::prev(first));
    }
    std::erase_if(items, owned);
    state.separator = false;
}

void add_window_menu_entries(MdiClientState& state) {
    // Without children the menu gets no separator either, so it does not end in a bare line.
    if (!find_menu(state.window_menu) || state.children.empty()) return;
    if (GetMenuItemCount(state.window_menu) > 0) {
        AppendMenuW(state.window_menu, MF_SEPARATOR, 0, nullptr);
        state.separator = true;
    }
    for (std::size_t index = 0; index < state.children.size(); ++index) {
        const HWND child = state.children[index];
        // The reported length leaves out the terminator, hence the extra character; the string is
        // then cut to what was really copied.
        std::u16string title(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, u'\0');
        title.resize(static_cast<std::size_t>(GetWindowTextW(child, title.data(), static_cast<int>(title.size()))));
        // The first nine children get a digit as access key: index 0 gives "&1 Title", index 9
        // only the title.
        const std::u16string entry =
            index < 9 ? u"&" + std::u16string(1, static_cast<char16_t>(u'1' + index)) + u" " + title : title;
        const UINT flags = MF_STRING | (child == state.active ? MF_CHECKED : MF_UNCHECKED);
        AppendMenuW(state.window_menu, flags, state.first_id + index, entry.c_str());
    }
}

void rebuild_window_menu(MdiClientState& state, std::size_t old_count) {
    remove_window_menu_entries(state, old_count);
    add_window_menu_entries(state);
}

// The children keep ids without gaps, so the menu entry of each is its id.
void renumber(MdiClientState& state) {
    for (std::size_t index = 0; index < state.children.size(); ++index) {
        SetWindowLongPtrW(state.children[index], GWLP_ID, static_cast<LONG_PTR>(state.first_id + index));
    }
}

// The child that was active hears of it, unless it is being destroyed (departed); the new one
// is told in full.
void activate(HWND client, MdiClientState& state, HWND child, HWND departed = nullptr) {
    forget_dead_children(state);
    if (child == state.active) return;
    // A window that is not in the list is ignored, while null passes and leaves no child active.
    if (child && std::ranges::find(state.children, child) == state.children.end()) return;
    const HWND old = state.active;
    // Set before any message goes out, so a child that asks for the active one while handling them
    // gets the new answer.
    state.active = child;
    if (old) {
        SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
        SendMessageW(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    }
    // When a child is being destroyed the active handle is already cleared, so the departed one
    // stands in as the previous child.
    const HWND previous = old ? old : departed;
    if (child && IsWindow(child)) {
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessageW(child, WM_NCACTIVATE, TRUE, 0);
        SendMessageW(child, WM_CHILDACTIVATE, 0, 0);
        SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
        // The focus moves only if the client's top-level window is the active one; activating a
        // child in a background window leaves the focus alone. The child is tested again because
        // the messages above may have destroyed it.
        if (IsWindow(child) && GetActiveWindow() == GetAncestor(client, GA_ROOT)) SetFocus(child);
    }
    // The handlers may have destroyed the client and its state with it. If it still exists, the
    // rebuild moves the check mark to the new active child.
    if (MdiClientState* still = states().find(client)) rebuild_window_menu(*still, still->children.size());
}

HWND create_child(HWND client, MdiClientState& state, const MDICREATESTRUCTW& request) {
    forget_dead_children(state);
    MDICREATESTRUCTW creation = request;
    const RECT area = client_area(client);
    // The offset starts over after eight children: with a step of 24 the third child starts at 48
    // and the ninth at 0 again.
    const int offset = static_cast<int>(state.children.size() % 8) * cascade_step();
    // A default x decides for y as well, whatever y holds; cx does the same for cy below.
    if (creation.x == CW_USEDEFAULT) {
        creation.x = offset;
        creation.y = offset;
    }
    if (creation.cx == CW_USEDEFAULT) {
        creation.cx = (area.right - area.left) * 3 / 4;
        creation.cy = (area.bottom - area.top) * 3 / 4;
    }
    DWORD style = creation.style | WS_CHILD | WS_VISIBLE;
    if (!(GetWindowLongW(client, GWL_STYLE) & MDIS_ALLCHILDSTYLES)) {
        style = WS_CHILD | WS_VISIBLE | child_frame_styles | (creation.style & child_own_styles);
    }
    // The id is fixed before the child joins the list, so the current size is the index it will
    // get.
    const UINT id = state.first_id + static_cast<UINT>(state.children.size());
    const HWND child = CreateWindowExW(
        WS_EX_MDICHILD, creation.szClass, creation.szTitle, style, creation.x, creation.y, creation.cx, creation.cy,
        client, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), static_cast<HINSTANCE>(creation.hOwner), &creation);
    // Creation runs the child's own procedure, which may destroy the client. Then there is no list
    // to join, and the handle is returned as it is.
    MdiClientState* still = states().find(client);
    if (!child || !still) return child;
    const std::size_t old_count = still->children.size();
    still->children.push_back(child);
    rebuild_window_menu(*still, old_count);
    activate(client, *still, child);
    return child;
}

void destroy_child(HWND client, MdiClientState& state, HWND child) {
    const auto found = std::ranges::find(state.children, child);
    // A window that is not a child in the list is left alone and not destroyed.
    if (found == state.children.end()) return;
    // Taken before the erase, so that the removal also covers the last id: of three entries, all
    // three go and two are added.
    const std::size_t old_count = state.children.size();
    const auto position = found - state.children.begin();
    // The child leaves the list, the ids and the menu before its window is destroyed, so messages
    // sent during the destruction meet a state without it.
    state.children.erase(found);
    renumber(state);
    rebuild_window_menu(state, old_count);
    if (state.active == child) {
        // With the active handle cleared, activate sends no deactivation to the child that is
        // about to go.
        state.active = nullptr;
        if (!state.children.empty()) {
            // The child that moved into the freed place becomes active. After the last of three is
            // removed, 2 % 2 gives 0, so the first follows.
            activate(client, state, state.children[static_cast<std::size_t>(position) % state.children.size()], child);
        }
    }
    DestroyWindow(child);
}

// The child after (or before) the given one, round the list.
HWND next_child(const MdiClientState& state, HWND from, bool previous) {
    if (state.children.empty()) return nullptr;
    const auto found = std::ranges::find(state.children, from ? from : state.active);
    const auto count = static_cast<std::ptrdiff_t>(state.children.size());
    // A window that is not in the list counts as index 0, so the child after it is the second one,
    // if there are two.
    const std::ptrdiff_t at = found == state.children.end() ? 0 : found - state.children.begin();
    // Adding count - 1 steps back without going negative: of three children, the one before index
    // 0 is (0 + 2) % 3 = 2.
    return state.children[static_cast<std::size_t>((at + (previous ? count - 1 : 1)) % count)];
}

std::vector<HWND> arranged_children(const MdiClientState& state) {
    std::vector<HWND> shown;
    for (HWND child : state.children) {
        // Hidden and minimized children keep their position and take up no place in a cascade or
        // grid.
        if (IsWindowVisible(child) && !IsIconic(child)) shown.push_back(child);
    }
    return shown;
}

void cascade(HWND client, const MdiClientState& state) {
    const std::vector<HWND> children = arranged_children(state);
    const RECT area = client_area(client);
    const int step = cascade_step();
    const int count = static_cast<int>(children.size());
    // The shifts of all later children are taken off the size: 800 wide with three children and a
    // step of 24 gives 752, and the last ends at 48 + 752 = 800. With many children the minimum of
    // four steps wins, and the last ones reach beyond the client.
    const int width = std::max<int>((area.right - area.left) - step * (count - 1), step * 4);
    const int height = std::max<int>((area.bottom - area.top) - step * (count - 1), step * 4);
    for (int index = 0; index < count; ++index) {
        if (IsZoomed(children[index])) ShowWindow(children[index], SW_RESTORE);
        MoveWindow(children[index], index * step, index * step, width, height, TRUE);
    }
}

// Tiles in a grid: MDITILE_VERTICAL puts the children side by side, column by column;
// MDITILE_HORIZONTAL one above the other, row by row.
void tile(HWND client, const MdiClientState& state, WPARAM how) {
    const std::vector<HWND> children = arranged_children(state);
    // An empty list would also make the line count 0, and the division below needs at least 1.
    if (children.empty()) return;
    const RECT area = client_area(client);
    const int count = static_cast<int>(children.size());
    // The grid is as near to square as the count allows: five children give 3 lines of up to 2.
    // That is 3 rows by 2 columns when horizontal, 3 columns by 2 rows when vertical, with one
    // cell left empty.
    const int lines = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int across = (count + lines - 1) / lines;
    const bool horizontal = how & MDITILE_HORIZONTAL;
    const int columns = horizontal ? across : lines;
    const int rows = horizontal ? lines : across;
    const int width = (area.right - area.left) / columns;
    const int height = (area.bottom - area.top) / rows;
    for (int index = 0; index < count; ++index) {
        // In the vertical grid of five, index 3 lands in column 3 / 2 = 1 and row 3 % 2 = 1.
        const int column = horizontal ? index % columns : index / rows;
        const int row = horizontal ? index / columns : index % rows;
        if (IsZoomed(children[index])) ShowWindow(children[index], SW_RESTORE);
        MoveWindow(children[index], column * width, row * height, width, height, TRUE);
    }
}

void arrange_icons(HWND client, const MdiClientState& state) {
    const RECT area = client_area(client);
    const int height = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    int index = 0;
    for (HWND child : state.children) {
        if (!IsIconic(child)) continue;
        // Only minimized children advance the index, so they stand without gaps in one row along
        // the bottom edge; the third starts at 320.
        MoveWindow(child, index++ * minimized_width, area.bottom - height, minimized_width, height, TRUE);
    }
}

std::optional<LRESULT> handle(HWND client, MdiClientState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto child = reinterpret_cast<HWND>(wparam);
    switch (message) {
        // The bars of the style show only while children reach beyond the client, which the
        // layer does not follow: the client starts without them.
        case WM_CREATE: {
            ShowScrollBar(client, SB_BOTH, FALSE);
            const auto& creation = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
            // Without creation data the menu stays null and the ids start at 0; WM_MDISETMENU can
            // still supply a menu later.
            if (const auto* data = static_cast<const CLIENTCREATESTRUCT*>(creation.lpCreateParams)) {
                state.window_menu = static_cast<HMENU>(data->hWindowMenu);
                state.first_id = data->idFirstChild;
            }
            return 0;
        }
        case WM_MDICREATE:
            if (!lparam) return 0;
            return reinterpret_cast<LRESULT>(
                create_child(client, state, *reinterpret_cast<const MDICREATESTRUCTW*>(lparam)));
        case WM_MDIDESTROY: destroy_child(client, state, child); return 0;
        case WM_MDIACTIVATE: activate(client, state, child); return 0;
        case WM_MDIGETACTIVE:
            forget_dead_children(state);
            if (lparam) *reinterpret_cast<BOOL*>(lparam) = state.active && IsZoomed(state.active);
            return reinterpret_cast<LRESULT>(state.active);
        case WM_MDINEXT:
            forget_dead_children(state);
            // A null child means the active one, and a nonzero lparam goes backwards.
            activate(client, state, next_child(state, child, lparam != 0));
            return 0;
        case WM_MDIMAXIMIZE: ShowWindow(child, SW_MAXIMIZE); return 0;
        case WM_MDIRESTORE: ShowWindow(child, SW_RESTORE); return 0;
        case WM_MDITILE:
            forget_dead_children(state);
            tile(client, state, wparam);
            return TRUE;
        case WM_MDICASCADE:
            forget_dead_children(state);
            cascade(client, state);
            return TRUE;
        case WM_MDIICONARRANGE:
            forget_dead_children(state);
            arrange_icons(client, state);
            return 0;
        case WM_MDISETMENU: {
            const HWND frame = GetParent(client);
            const HMENU old = GetMenu(frame);
            if (wparam) SetMenu(frame, reinterpret_cast<HMENU>(wparam));
            if (lparam) {
                forget_dead_children(state);
                // The entries have to leave the old menu before its handle is replaced, as the
                // removal finds the menu through the state.
                remove_window_menu_entries(state, state.children.size());
                state.window_menu = reinterpret_cast<HMENU>(lparam);
                add_window_menu_entries(state);
            }
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_SETFOCUS:
            // The client passes the focus on, so that keys reach the active child.
            if (IsWindow(state.active)) SetFocus(state.active);
            return 0;
        default: return std::nullopt;
    }
}

}  // namespace

LRESULT CALLBACK mdi_client_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return dispatch_to_control(states(), window, message, wparam, lparam,
                               [&](MdiClientState& state) { return handle(window, state, message, wparam, lparam); });
}

}  // namespace win32
