/*
 * Draws a window and its descendants into a fresh pixel buffer and, for the exported call, writes
 * that buffer out as a PNG. Window drawing is redirected for one scope while paint messages run
 * the windows' own handlers. The drag image comes last, through a canvas built directly on the
 * buffer, so it needs no redirection.
 */
#include "snapshot.h"

#include "../exported_call.h"
#include "../window/geometry.h"
#include "../window/message_queue.h"
#include "../window/window.h"
#include "image_list.h"
#include "non_client.h"
#include "png_writer.h"
#include "render_target.h"
#include "win32/user.h"

namespace win32 {
namespace {

bool visible(const Window& window) { return (window.style & WS_VISIBLE) != 0; }

void paint_tree(HWND handle) {
    const Window* window = find_window(handle);
    // A hidden window ends the walk here, so its children are left out even if they carry
    // WS_VISIBLE themselves.
    if (!window || !visible(*window)) return;
    paint_non_client(handle);
    // Marks the whole client area for repainting; otherwise BeginPaint would clip the handler to
    // whatever was already invalid.
    InvalidateRect(handle, nullptr, TRUE);
    send_message(handle, WM_PAINT, 0, 0);
    // A control sets its bars while it paints; they are drawn after it.
    paint_scroll_bars(handle);
    // Handlers can destroy the window, so the handle is looked up again before its children are
    // read.
    window = find_window(handle);
    if (!window) return;
    // Children are kept top first; the bottom one is painted first so upper ones cover it.
    const std::vector<HWND> children = window->children;
    // Walks a copy, because painting a child may change the parent's list.
    for (auto child = children.rbegin(); child != children.rend(); ++child) paint_tree(*child);
}

void paint_drag_image(PixelBuffer& buffer, POINT origin) {
    const auto& drag = drag_image();
    if (!drag || !drag->shown) return;
    POINT base{};
    if (drag->lock && find_window(drag->lock)) {
        const RECT lock = window_rect_on_screen(drag->lock);
        base = {lock.left, lock.top};
    }
    // The drag position is relative to the lock window, or to the screen without one. A lock
    // window at (100, 50) in a snapshot starting at (80, 40) gives the canvas origin (20, 10).
    const Canvas canvas{&buffer, {base.x - origin.x, base.y - origin.y}, {0, 0, buffer.width, buffer.height}};
    draw_masked(canvas, drag->image, drag->position.x - drag->hotspot.x, drag->position.y - drag->hotspot.y);
}

}  // namespace

PixelBuffer render_window(HWND window) {
    const RECT on_screen = window_rect_on_screen(window);
    PixelBuffer buffer(on_screen.right - on_screen.left, on_screen.bottom - on_screen.top, false,
                       to_pixel(GetSysColor(COLOR_WINDOW)));
    {
        const RenderRedirect redirect(buffer, {on_screen.left, on_screen.top});
        paint_tree(window);
    }
    paint_drag_image(buffer, {on_screen.left, on_screen.top});
    return buffer;
}

}  // namespace win32

bool win32::user::snapshot(HWND window, const std::string& path) {
    return win32::exported_call("snapshot", false, [&] {
        if (!win32::find_window(window)) return false;
        win32::write_png(win32::render_window(window), path);
        return true;
    });
}
