/*
 * Creates windows and takes them apart, sending the messages a program expects at each stage.
 * create_window builds the record, links it into its parent's children and then sends WM_NCCREATE,
 * WM_CREATE and the size and move messages before showing it. destroy_window hides the window,
 * destroys what it owns, sends WM_DESTROY down the tree and frees the tree from the leaves up.
 * Each message may run code that destroys windows, so handles are looked up again afterwards and
 * child lists are copied before they are walked.
 */
#include "window_lifetime.h"

#include <text/utf.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "activation.h"
#include "dialogs.h"
#include "geometry.h"
#include "menus.h"
#include "message_queue.h"
#include "timers.h"
#include "visibility.h"
#include "window_position.h"

namespace win32 {
namespace {

constexpr POINT default_position{32, 32};
constexpr POINT default_size{640, 480};

// HWND_MESSAGE is no window of the layer: a child cannot be created under it, and a top-level
// window that names it gets no owner.
bool is_real_parent(HWND parent) { return parent && parent != HWND_MESSAGE && find_window(parent); }

// CW_USEDEFAULT in x decides y as well, and in width decides height; the partner's value is then
// ignored. A top-level window asked for at (CW_USEDEFAULT, 5) with size 300 by 200 gets {32, 32,
// 332, 232}. Negative sizes become 0, so the rectangle is never inverted.
RECT initial_rect(const WindowRequest& request, bool child) {
    int x = request.x, y = request.y, width = request.width, height = request.height;
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : default_position.x;
        y = child ? 0 : default_position.y;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : default_size.x;
        height = child ? 0 : default_size.y;
    }
    return {x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

std::unique_ptr<Window> new_window(const WindowRequest& request, ClassPointer window_class) {
    const bool child = request.style & WS_CHILD;
    auto window = std::make_unique<Window>();
    window->procedure = window_class->procedure;
    window->unicode = window_class->unicode;
    window->instance = request.instance;
    // The class is read up to here and moved into the window on the next line; after that the
    // parameter is empty.
    window->extra.resize(window_class->window_extra);
    window->window_class = std::move(window_class);
    // The window starts hidden even when WS_VISIBLE is asked for. create_window shows it at the
    // end, so that show_window sees a real change and sends WM_SHOWWINDOW.
    window->style = request.style & ~WS_VISIBLE;
    // Overlapped windows always have a caption.
    if (!(request.style & (WS_CHILD | WS_POPUP))) window->style |= WS_CAPTION | WS_CLIPSIBLINGS;
    window->ex_style = request.ex_style;
    window->rect = initial_rect(request, child);
    window->restored = window->rect;
    if (child) {
        window->parent = request.parent;
        // For a child the menu argument carries its id, not a menu.
        window->id = reinterpret_cast<UINT_PTR>(request.menu);
    } else {
        window->parent = desktop_window();
        // The owner is the top-level window around the given parent, so a popup created from a
        // button belongs to the window that holds the button.
        window->owner = is_real_parent(request.parent) ? root_of(request.parent) : nullptr;
        window->menu = request.menu;
    }
    return window;
}

// WM_DESTROY reaches a parent before its children, so its handler still finds them alive. A
// handler may destroy some of them, hence the check before each step down.
void send_destroy(HWND window) {
    send_message(window, WM_DESTROY, 0, 0);
    const Window* found = find_window(window);
    if (!found) return;
    for (HWND child : std::vector<HWND>(found->children)) {
        if (find_window(child)) send_destroy(child);
    }
}

std::vector<std::function<void(HWND)>>& freed_listeners() {
    static std::vector<std::function<void(HWND)>>& listeners = lasting_state<std::vector<std::function<void(HWND)>>>();
    return listeners;
}

// Children go first, so WM_NCDESTROY reaches the parent last. The clean-up after it runs while the
// record still exists, because the listeners, the menus and the parent link are served from it;
// remove_window has to stay the final step.
void free_window(HWND window) {
    const Window* found = find_window(window);
    if (!found) return;
    for (HWND child : std::vector<HWND>(found->children)) free_window(child);
    send_message(window, WM_NCDESTROY, 0, 0);
    found = find_window(window);
    if (!found) return;
    forget(window);
    drop_messages_for(window);
    kill_timers_of(window);
    forget_dialog(window);
    for (const auto& listener : freed_listeners()) listener(window);
    if (has_menu_bar(*found)) destroy_menu(found->menu);
    if (found->system_menu) destroy_menu(found->system_menu);
    if (Window* parent = find_window(found->parent)) std::erase(parent->children, window);
    remove_window(window);
}

// destroy_window refuses marked windows, so a WM_DESTROY handler that calls DestroyWindow on its
// own window or on a child does not start a second destruction.
void mark_destroying(HWND window) {
    for (HWND each : window_and_descendants(window)) find_window(each)->destroying = true;
}

}  // namespace

void when_window_freed(std::function<void(HWND)> listener) { freed_listeners().push_back(std::move(listener)); }

// Answers null for an unknown class, for a child without a real parent, when the procedure
// refuses, or when a handler destroys the window before creation ends.
HWND create_window(const WindowRequest& request, const std::function<void(Window&)>& prepare) {
    ClassPointer window_class = find_window_class(request.class_name);
    if (!window_class) return nullptr;
    if ((request.style & WS_CHILD) && !is_real_parent(request.parent)) return nullptr;

    const HWND window = add_window(new_window(request, std::move(window_class)));
    Window& added = *find_window(window);
    // Children join the bottom, top-level windows the top.
    find_window(added.parent)->children.push_back(window);
    if (!(request.style & WS_CHILD)) {
        place_in_z_order(window, added.ex_style & WS_EX_TOPMOST ? HWND_TOPMOST : HWND_TOP);
    }
    if (prepare) prepare(added);

    // Handlers see the request as the caller made it: a CW_USEDEFAULT stays unresolved here, while
    // the window's own rectangle already holds the real numbers.
    CREATESTRUCTW create{request.param,      request.instance,  request.menu,       request.parent,
                         request.height,     request.width,     request.y,          request.x,
                         static_cast<LONG>(request.style), request.window_name, request.class_name,
                         request.ex_style};
    // A refusal here frees the window with WM_NCDESTROY alone. After -1 from WM_CREATE it goes
    // through destroy_window and gets WM_DESTROY too.
    if (!send_message(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        free_window(window);
        return nullptr;
    }
    if (!find_window(window)) return nullptr;
    if (send_message(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        destroy_window(window);
        return nullptr;
    }
    send_size_and_move(window);
    if (find_window(window) && (request.style & WS_VISIBLE)) {
        show_window(window, request.style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
    return find_window(window) ? window : nullptr;
}

bool destroy_window(HWND window) {
    const Window* found = find_window(window);
    if (!found || window == desktop_window() || found->destroying) return false;
    if (found->style & WS_VISIBLE) show_window(window, SW_HIDE);
    // Owned windows go first, each with its own destruction.
    for (HWND owned : owned_windows(window)) destroy_window(owned);
    // Handlers of the owned windows may have destroyed this one meanwhile, which still counts as
    // success.
    if (!find_window(window)) return true;
    leave(window);
    // A capture held by the window or anything below it must end while the handles are still
    // valid.
    if (capture_window() == window || is_descendant(window, capture_window())) release_capture();
    mark_destroying(window);
    send_destroy(window);
    free_window(window);
    return true;
}

}  // namespace win32

namespace {

// Atoms and null both give nothing, since neither points to text that could be converted.
std::optional<std::u16string> wide_or_null(LPCSTR text) {
    if (!text || IS_INTRESOURCE(text)) return std::nullopt;
    return text::utf8_to_utf16(text);
}

}  // namespace

extern "C" HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                                int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return win32::exported_call("CreateWindowExW", HWND{}, [&] {
        return win32::create_window(
            {ex_style, class_name, window_name, style, x, y, width, height, parent, menu, instance, param});
    });
}

extern "C" HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                                int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return win32::exported_call("CreateWindowExA", HWND{}, [&] {
        const auto wide_class = wide_or_null(class_name);
        const auto wide_name = wide_or_null(window_name);
        // Without converted text the pointer goes on unchanged, so an atom such as 0x8002 still
        // reaches find_window_class as an atom. The converted strings outlive the call, because
        // the creation messages point into them.
        const LPCWSTR class_argument =
            wide_class ? wide_class->c_str() : reinterpret_cast<LPCWSTR>(class_name);
        return win32::create_window({ex_style, class_argument, wide_name ? wide_name->c_str() : nullptr, style, x, y,
                                     width, height, parent, menu, instance, param});
    });
}

extern "C" BOOL DestroyWindow(HWND window) {
    return win32::exported_call("DestroyWindow", FALSE, [&] { return win32::destroy_window(window) ? TRUE : FALSE; });
}
