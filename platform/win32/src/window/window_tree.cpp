/*
 * Holds all windows in one handle table and answers questions about their tree. Each window names
 * its parent by handle and lists its children by handle, front of the list on top, with the
 * desktop as the root. The two directions must agree: adding to or removing from the table here
 * does not touch the parent's list, so callers keep it in step. The exported functions are mostly
 * thin queries over these lookups and walks up the parent chain.
 */
#include <algorithm>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "geometry.h"
#include "handle_table.h"
#include "window.h"

namespace win32 {
namespace {

HandleTable<Window>& table() {
    static HandleTable<Window>& windows = lasting_state<HandleTable<Window>>();
    return windows;
}

HWND parent_or_null(const Window& window) {
    return window.parent == desktop_window() ? nullptr : window.parent;
}

HWND sibling(const Window& window, UINT relation) {
    const Window* parent = find_window(window.parent);
    if (!parent) return nullptr;
    const auto& siblings = parent->children;
    // The window must be in its parent's list; the neighbour steps below and the first and last
    // reads rely on finding it there.
    const auto at = std::ranges::find(siblings, window.handle);
    switch (relation) {
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        case GW_HWNDNEXT: return at + 1 == siblings.end() ? nullptr : *(at + 1);
        case GW_HWNDPREV: return at == siblings.begin() ? nullptr : *(at - 1);
        default: return nullptr;
    }
}

}  // namespace

Window* find_window(HWND window) { return table().find(handle_value(window)); }

// Created on the first call and kept for all later ones. The creation must not call desktop_window
// again, which add_window respects.
HWND desktop_window() {
    static const HWND desktop = [] {
        auto window = std::make_unique<Window>();
        window->window_class = std::make_shared<const WindowClass>(WindowClass{.name = u"#32769"});
        // is_shown walks up through the desktop as well, so without WS_VISIBLE here no window
        // would count as shown.
        window->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        window->rect = {0, 0, screen_width, screen_height};
        return add_window(std::move(window));
    }();
    return desktop;
}

HWND add_window(std::unique_ptr<Window> window) {
    // The reference is taken before the pointer moves into the table, because the handle is known
    // only once the table has assigned it.
    Window& added = *window;
    added.handle = to_handle<HWND>(table().add(std::move(window)));
    return added.handle;
}

std::unique_ptr<Window> remove_window(HWND window) { return table().remove(handle_value(window)); }

bool is_top_level(const Window& window) { return window.parent == desktop_window(); }

// The desktop is refused first: the loop ends at a window whose parent is the desktop, and the
// desktop itself has no such ancestor.
HWND root_of(HWND window) {
    const Window* found = find_window(window);
    if (!found || window == desktop_window()) return nullptr;
    while (!is_top_level(*found)) found = find_window(found->parent);
    return found->handle;
}

// Follows parents, not owners, and a window is not its own descendant. The desktop counts as an
// ancestor, unlike in IsChild.
bool is_descendant(HWND ancestor, HWND window) {
    const Window* found = find_window(window);
    while (found && found->parent) {
        if (found->parent == ancestor) return true;
        found = find_window(found->parent);
    }
    return false;
}

bool is_shown(HWND window) {
    for (const Window* found = find_window(window); found; found = find_window(found->parent)) {
        if (!(found->style & WS_VISIBLE)) return false;
    }
    // Reached with an unknown handle too, as the loop then runs zero times; this check turns that
    // case into false.
    return window != nullptr && find_window(window) != nullptr;
}

bool takes_input(HWND window) {
    const Window* found = find_window(window);
    if (!found || window == desktop_window()) return false;
    for (; found && found->handle != desktop_window(); found = find_window(found->parent)) {
        if (found->style & WS_DISABLED) return false;
    }
    return true;
}

std::vector<HWND> window_and_descendants(HWND window) {
    std::vector<HWND> windows;
    if (!find_window(window)) return windows;
    windows.push_back(window);
    // Uses an index because the insertion invalidates iterators. With children A and B of W, and C
    // below A, the list grows from W to W, A, B and then to W, A, C, B. The window itself stays
    // first.
    for (std::size_t next = 0; next < windows.size(); ++next) {
        const Window* found = find_window(windows[next]);
        if (!found) continue;
        // Depth first: a window's children follow it before its next sibling.
        windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(next) + 1, found->children.begin(),
                       found->children.end());
    }
    return windows;
}

std::vector<HWND> owned_windows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND window : top_level_windows()) {
        if (find_window(window)->owner == owner) owned.push_back(window);
    }
    return owned;
}

// Returns a copy, so a caller can go through it while windows are created, destroyed or reordered.
std::vector<HWND> top_level_windows() { return find_window(desktop_window())->children; }

}  // namespace win32

using win32::exported_call;
using win32::find_window;

extern "C" BOOL IsWindow(HWND window) { return find_window(window) ? TRUE : FALSE; }

extern "C" BOOL IsChild(HWND parent, HWND window) {
    return exported_call("IsChild", FALSE, [&] {
        // Only the chain of child windows counts; the top-level window ends it.
        const win32::Window* found = find_window(window);
        while (found && (found->style & WS_CHILD)) {
            if (found->parent == parent) return TRUE;
            found = find_window(found->parent);
        }
        return FALSE;
    });
}

extern "C" HWND GetParent(HWND window) {
    return exported_call("GetParent", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(window);
        if (!found) return nullptr;
        // A child's parent is reported as null when it is the desktop, while GA_PARENT in
        // GetAncestor returns the desktop handle.
        if (found->style & WS_CHILD) return win32::parent_or_null(*found);
        return found->style & WS_POPUP ? found->owner : nullptr;
    });
}

extern "C" HWND GetAncestor(HWND window, UINT flags) {
    return exported_call("GetAncestor", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(window);
        if (!found || window == win32::desktop_window()) return nullptr;
        switch (flags) {
            case GA_PARENT: return found->parent;
            case GA_ROOT: return win32::root_of(window);
            case GA_ROOTOWNER: {
                // Climbs from owner to owner until a window has none; each owner must still be in
                // the table.
                HWND root = win32::root_of(window);
                while (const HWND owner = find_window(root)->owner) root = owner;
                return root;
            }
            default: return nullptr;
        }
    });
}

extern "C" HWND GetWindow(HWND window, UINT relation) {
    return exported_call("GetWindow", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(window);
        if (!found) return nullptr;
        if (relation == GW_OWNER) return found->owner;
        if (relation == GW_CHILD) return found->children.empty() ? nullptr : found->children.front();
        return win32::sibling(*found, relation);
    });
}

extern "C" HWND GetDesktopWindow(void) {
    return exported_call("GetDesktopWindow", HWND{}, [] { return win32::desktop_window(); });
}

extern "C" HWND GetDlgItem(HWND dialog, int id) {
    return exported_call("GetDlgItem", HWND{}, [&]() -> HWND {
        const win32::Window* found = find_window(dialog);
        if (!found) return nullptr;
        for (HWND child : found->children) {
            // Looks at direct children only, from the top of the Z order down, so the uppermost of
            // several children with the same id is found.
            if (static_cast<int>(find_window(child)->id) == id) return child;
        }
        return nullptr;
    });
}

extern "C" int GetDlgCtrlID(HWND window) {
    return exported_call("GetDlgCtrlID", 0, [&] {
        const win32::Window* found = find_window(window);
        return found && (found->style & WS_CHILD) ? static_cast<int>(found->id) : 0;
    });
}
