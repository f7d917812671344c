/*
 * Implements the host objects behind the shelf forms and prints a line for what reaches them.
 * Registration ties routine names to small lambdas that print the event, list the form's child
 * windows or switch the canvas between painting and not painting. Drag routines whose cursor
 * matters also post a message to a hidden window, which prints the cursor later from the message
 * loop. The canvas gets its window messages through a registered routine and answers with 0 or 1.
 */
#include "shelf_object.h"

#include "loomrun/loomrun.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The range from WM_APP up is left to applications, so this cannot collide with a system message.
constexpr UINT probe_message = WM_APP + 1;
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr int first_reported_id = 100;

HWND window_of(std::int32_t handle) {
    // Going through the unsigned 32-bit type stops sign extension: a handle with its top bit set
    // is negative as int32_t and would otherwise fill the upper half of a 64-bit pointer with
    // ones.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle)));
}

const char* cursor_name() {
    const HCURSOR cursor = GetCursor();
    // System cursors are shared, so loading one again yields the same handle and comparing handles
    // is enough.
    if (cursor == LoadCursorW(nullptr, IDC_ARROW)) return "arrow";
    if (cursor == LoadCursorW(nullptr, IDC_NO)) return "no";
    return "other";
}

LRESULT CALLBACK probe_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != probe_message) return DefWindowProcW(window, message, wparam, lparam);
    std::printf("cursor=%s\n", cursor_name());
    return 0;
}

void say(const char* routine) { std::printf("%s\n", routine); }

void say_and_probe(const char* routine) {
    say(routine);
    // Posted, not sent: the cursor is read when the message loop gets to it, after this routine
    // has returned and its caller could set the cursor. Sending would print the cursor from
    // before.
    PostMessageW(probe_window(), probe_message, 0, 0);
}

// Windows of id 100 and above, depth first in id order, placed in their parent's client area.
void report_children(HWND parent, int parent_id, bool top) {
    // GetWindow walks the siblings in z-order, so they are collected and sorted by id to make the
    // output independent of stacking. Equal ids keep their z-order because the sort is stable.
    std::vector<std::pair<int, HWND>> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.emplace_back(GetDlgCtrlID(child), child);
    }
    std::ranges::stable_sort(children, {}, &std::pair<int, HWND>::first);
    for (const auto& [id, child] : children) {
        if (id >= first_reported_id) {
            RECT rect;
            GetWindowRect(child, &rect);
            POINT origin{rect.left, rect.top};
            // GetWindowRect gives screen coordinates; converting the corner makes the printed
            // place independent of where the form stands. The size comes from the unconverted
            // rectangle.
            ScreenToClient(parent, &origin);
            // A direct child of the form prints as "#100", a deeper one with its parent's id in
            // front, such as "#100/101".
            if (top) std::printf("#%d", id);
            else std::printf("#%d/%d", parent_id, id);
            std::printf(" %d,%d %dx%d\n", static_cast<int>(origin.x), static_cast<int>(origin.y),
                        static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
        }
        // Outside the id check on purpose of reach: a window below id 100 is not printed, but its
        // children are still visited.
        report_children(child, id, false);
    }
}

}  // namespace

HWND probe_window() {
    // Created on first use and kept. Posted messages go to the queue of the thread that created
    // the window, so the first call must come from the thread that runs the message loop. Without
    // WS_VISIBLE the window does not appear.
    static const HWND window = [] {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = &probe_procedure;
        window_class.lpszClassName = u"ShelfProbe";
        RegisterClassW(&window_class);
        return CreateWindowExW(0, u"ShelfProbe", u"probe", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }();
    return window;
}

// Returns 1 for messages it does not list, and also for listed ones while paints is false; those
// are then only logged. With paints set it returns 0 for all four, and WM_PAINT is really drawn.
std::int32_t Canvas::handle_message(std::int32_t window, std::int32_t message, std::int32_t, std::int32_t lparam) {
    const char* word = nullptr;
    switch (message) {
    case WM_SIZE: word = "size"; break;
    case WM_MOVE: word = "move"; break;
    case WM_PAINT: word = "paint"; break;
    case WM_LBUTTONDOWN: word = "down"; break;
    default: return 1;
    }
    // For WM_SIZE the parameter holds the height in the high word and the width in the low one, so
    // 120x40 prints as 0x00280078.
    std::printf("canvas %s 0x%08x", word, static_cast<unsigned>(lparam));
    // The exchange sets the flag while testing it, so only the first line of a canvas tells
    // whether hwnd was already set.
    if (!std::exchange(printed, true)) std::printf(" hwnd=%s", hwnd != 0 ? "set" : "0");
    std::printf("\n");
    if (!paints) return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint also validates the update region; without it Windows would keep sending
        // WM_PAINT.
        const HDC device_context = BeginPaint(window_of(window), &paint);
        RECT client;
        GetClientRect(window_of(window), &client);
        const HBRUSH brush = CreateSolidBrush(blue);
        FillRect(device_context, &client, brush);
        // The brush belongs to this code, and leaving it would leak a GDI object with each paint.
        DeleteObject(brush);
        EndPaint(window_of(window), &paint);
    }
    return 0;
}

// The names must match those in the shelf form base. sys_id serves as the form's window handle
// when report lists the children.
void register_shelf_classes() {
    static const bool registered = [] {
        corerun::define<Item>("ITEM").attribute("name", &Item::name);
        corerun::define<Canvas>("CANVAS")
            .attribute("hwnd", &Canvas::hwnd)
            .attribute("paints", &Canvas::paints)
            .routine("internal_handle_message", [](Canvas& canvas, std::int32_t window, std::int32_t message,
                                                   std::int32_t wparam, std::int32_t lparam) {
                return canvas.handle_message(window, message, wparam, lparam);
            });
        corerun::define<Shelf>("SHELF")
            .attribute("data_was_accepted", &Shelf::data_was_accepted)
            .attribute("sys_id", &Shelf::sys_id)
            .attribute("current", &Shelf::current)
            .attribute("can_drag", &Shelf::can_drag)
            .attribute("accepting", &Shelf::accepting)
            .attribute("bin_text", &Shelf::bin_text)
            .attribute("left_text", &Shelf::left_text)
            .attribute("right_text", &Shelf::right_text)
            .attribute("canvas", &Shelf::canvas)
            .attribute("void_canvas", [](Shelf&) -> Canvas* { return nullptr; })
            .routine("started", [](Shelf&) { say("started"); })
            .routine("entered_source", [](Shelf&) { say("entered_source"); })
            .routine("entered", [](Shelf&) { say_and_probe("entered"); })
            .routine("left", [](Shelf&) { say("left"); })
            .routine("over", [](Shelf&) { say_and_probe("over"); })
            .routine("entered_locked", [](Shelf&) { say_and_probe("entered_locked"); })
            .routine("take",
                     [](Shelf&, Item* item) {
                         // The dragged object may be absent, so null has to be handled before the
                         // name is read.
                         if (item == nullptr) std::printf("take void\n");
                         else std::printf("take %s\n", item->name.c_str());
                     })
            .routine("report", [](Shelf& shelf) { report_children(window_of(shelf.sys_id), 0, true); })
            .routine("toggle", [](Shelf& shelf) {
                // The flag changes before the update is requested, so a repaint that follows
                // already goes by the new value.
                shelf.canvas.paints = !shelf.canvas.paints;
                loomrun_update_widget(get_jni_table(0), corerun::handle_of(shelf.canvas), 0);
            });
        return true;
    }();
    (void)registered;
}
