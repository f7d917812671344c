#include <formhost/vl_o_object.h>

#include <utility>

VL_O_OBJECT::VL_O_OBJECT(std::string name) : name(std::move(name)) {}

void VL_O_OBJECT::set_active(bool flag) { is_active = flag; }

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
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return handle_mouse(window, message, lparam);
        default: return 1;
    }
}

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
    const HDC dc = BeginPaint(window, &paint);
    on_paint(window, dc);
    EndPaint(window, &paint);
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
    area.left = VL_POINT::short_to_signed(LOWORD(lparam));
    area.top = VL_POINT::short_to_signed(HIWORD(lparam));
    return 0;
}

std::int32_t VL_O_OBJECT::handle_wm_timer(HWND window, WPARAM wparam) {
    on_timer(window, wparam);
    return 0;
}

std::int32_t VL_O_OBJECT::handle_mouse(HWND window, UINT message, LPARAM lparam) {
    const VL_POINT point = VL_POINT::make(LOWORD(lparam), HIWORD(lparam));
    switch (message) {
        case WM_MOUSEMOVE: on_mousemove(window, point); break;
        case WM_LBUTTONDOWN: on_lbuttondown(window, point); break;
        case WM_LBUTTONUP: on_lbuttonup(window, point); break;
        case WM_LBUTTONDBLCLK: on_lbuttondblclk(window, point); break;
        case WM_RBUTTONDOWN: on_rbuttondown(window, point); break;
        default: on_rbuttonup(window, point); break;
    }
    return 0;
}
