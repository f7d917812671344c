/*
 * Turns window messages into calls of hooks that a derived class can fill in. on_message picks a
 * handler by message number; the handler unpacks the parameters, updates area or calls its hook,
 * and answers 0. Mouse handlers share one helper that decodes the position. Size and move messages
 * have no hook here and only record their values in area.
 */
#include <formhost/vl_o_object.h>

#include <utility>

namespace {

// Mouse positions are signed words: a captured mouse left of or above the window is negative.
VL_POINT point_of(LPARAM lparam) { return VL_POINT::make(LOWORD(lparam), HIWORD(lparam)); }

}  // namespace

VL_O_OBJECT::VL_O_OBJECT(std::string name) : name(std::move(name)) {}

void VL_O_OBJECT::set_active(bool flag) { is_active = flag; }

// The same object is equal without comparing anything; two different ones need the same name and
// the same area. is_active takes no part.
bool VL_O_OBJECT::is_equal(const VL_O_OBJECT& other) const {
    return this == &other || (name == other.name && area.is_equal(other.area));
}

bool VL_O_OBJECT::has_point(const VL_POINT& point) const { return area.has_point(point.x, point.y); }

std::int32_t VL_O_OBJECT::on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SIZE: return handle_wm_size(lparam);
        case WM_MOVE: return handle_wm_move(lparam);
        case WM_PAINT: return handle_wm_paint(window);
        case WM_TIMER: return handle_wm_timer(window, wparam);
        // Mouse handlers receive no wparam, so the key and button state it carries does not reach
        // the hooks.
        case WM_MOUSEMOVE: return handle_wm_mousemove(window, lparam);
        case WM_LBUTTONDOWN: return handle_wm_lbuttondown(window, lparam);
        case WM_LBUTTONUP: return handle_wm_lbuttonup(window, lparam);
        case WM_LBUTTONDBLCLK: return handle_wm_lbuttondblclk(window, lparam);
        case WM_RBUTTONDOWN: return handle_wm_rbuttondown(window, lparam);
        case WM_RBUTTONUP: return handle_wm_rbuttonup(window, lparam);
        // 1 marks a message with no handler here, in contrast to the 0 that the handlers return.
        default: return 1;
    }
}

// The empty bodies let a class supply just the hooks it needs. A message whose hook does nothing
// still answers 0.
void VL_O_OBJECT::on_paint(HWND, HDC) {}
void VL_O_OBJECT::on_lbuttondown(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_lbuttonup(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_lbuttondblclk(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_rbuttondown(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_rbuttonup(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_mousemove(HWND, const VL_POINT&) {}
void VL_O_OBJECT::on_timer(HWND, UINT_PTR) {}

std::int32_t VL_O_OBJECT::handle_wm_paint(HWND window) {
    PAINTSTRUCT paint;
    // begin_paint must come first: it supplies the device context that on_paint draws with and
    // validates the update region. Without the pair, the window would keep receiving WM_PAINT.
    pdraw().begin_paint(window, paint);
    on_paint(window, ps().dc(paint));
    pdraw().end_paint(window, paint);
    return 0;
}

// Sizes are unsigned words.
std::int32_t VL_O_OBJECT::handle_wm_size(LPARAM lparam) {
    area.right = LOWORD(lparam);
    area.bottom = HIWORD(lparam);
    return 0;
}

// Positions are signed words: a window left of or above its parent's origin has negative ones.
std::int32_t VL_O_OBJECT::handle_wm_move(LPARAM lparam) {
    // A low word of 0xFFF6 is 65526 unsigned and becomes -10 here.
    area.left = VL_POINT::short_to_signed(LOWORD(lparam));
    area.top = VL_POINT::short_to_signed(HIWORD(lparam));
    return 0;
}

std::int32_t VL_O_OBJECT::handle_wm_timer(HWND window, WPARAM wparam) {
    on_timer(window, wparam);
    return 0;
}

// The hook is given as a member pointer, which still reaches an override when the hook is virtual.
// For lparam 0x0005FFFE the hook gets x = -2 and y = 5.
std::int32_t VL_O_OBJECT::call_mouse_hook(MouseHook hook, HWND window, LPARAM lparam) {
    (this->*hook)(window, point_of(lparam));
    return 0;
}

std::int32_t VL_O_OBJECT::handle_wm_lbuttondown(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_lbuttondown, window, lparam);
}

std::int32_t VL_O_OBJECT::handle_wm_lbuttonup(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_lbuttonup, window, lparam);
}

std::int32_t VL_O_OBJECT::handle_wm_lbuttondblclk(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_lbuttondblclk, window, lparam);
}

std::int32_t VL_O_OBJECT::handle_wm_rbuttondown(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_rbuttondown, window, lparam);
}

std::int32_t VL_O_OBJECT::handle_wm_rbuttonup(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_rbuttonup, window, lparam);
}

std::int32_t VL_O_OBJECT::handle_wm_mousemove(HWND window, LPARAM lparam) {
    return call_mouse_hook(&VL_O_OBJECT::on_mousemove, window, lparam);
}

const ExceptionService& VL_O_OBJECT::error() {
    static const ExceptionService service;
    return service;
}
