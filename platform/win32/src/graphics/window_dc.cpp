#include "../exported_call.h"
#include "../window/geometry.h"
#include "../window/message_queue.h"
#include "../window/window.h"
#include "device_context.h"
#include "gdi_objects.h"
#include "raster.h"

namespace win32 {
namespace {

// Dialogs erase with the brush their procedure answers to WM_CTLCOLORDLG, other windows with
// their class brush.
HBRUSH erase_brush(HWND window) {
    const Window* found = find_window(window);
    if (!found) return nullptr;
    if (found->window_class->atom == dialog_class_atom) {
        const HDC dc = GetDC(window);
        const auto answer = send_message(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
        ReleaseDC(window, dc);
        return answer ? reinterpret_cast<HBRUSH>(answer) : system_colour_brush(COLOR_BTNFACE);
    }
    return found->window_class->background;
}

// The default procedures answer WM_ERASEBKGND with 0 and leave the erasing to this layer, so an
// unhandled erase is done here as theirs would do it.
bool erase_background(HWND window, HDC dc) {
    if (send_message(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)) return true;
    const HBRUSH brush = erase_brush(window);
    const Window* found = find_window(window);
    if (!brush || !found) return false;
    const RECT client = client_rect(*found);
    return FillRect(dc, &client, brush) != 0;
}

HDC window_dc(HWND window, DcKind kind) {
    if (!window) return add_dc(kind, desktop_window());
    return find_window(window) ? add_dc(kind, window) : nullptr;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" HDC GetDC(HWND window) {
    return exported_call("GetDC", HDC{}, [&] { return win32::window_dc(window, win32::DcKind::client); });
}

extern "C" HDC GetWindowDC(HWND window) {
    return exported_call("GetWindowDC", HDC{}, [&] { return win32::window_dc(window, win32::DcKind::whole_window); });
}

extern "C" int ReleaseDC(HWND, HDC dc) {
    return exported_call("ReleaseDC", 0, [&] {
        const win32::DeviceContext* found = win32::find_dc(dc);
        if (!found || found->kind == win32::DcKind::memory) return 0;
        return win32::delete_dc(dc) ? 1 : 0;
    });
}

// The paint DC draws only inside the update rectangle and starts with the default font,
// whatever WM_SETFONT gave the window.
extern "C" HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    return exported_call("BeginPaint", HDC{}, [&]() -> HDC {
        const win32::Window* found = win32::find_window(window);
        if (!found || !paint) return nullptr;
        const RECT update = found->needs_paint ? found->update : RECT{};
        const bool erase = found->needs_paint;
        ValidateRect(window, nullptr);
        const HDC dc = win32::add_dc(win32::DcKind::client, window);
        win32::find_dc(dc)->paint_clip = update;
        *paint = PAINTSTRUCT{};
        paint->hdc = dc;
        paint->rcPaint = update;
        paint->fErase = erase && !win32::erase_background(window, dc) ? TRUE : FALSE;
        return dc;
    });
}

extern "C" BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    return exported_call("EndPaint", FALSE, [&] { return paint && win32::delete_dc(paint->hdc) ? TRUE : FALSE; });
}
