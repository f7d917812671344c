#pragma once

#include <formhost/displayable.h>
#include <formhost/exception_service.h>
#include <formhost/vl_point.h>
#include <formhost/vl_rect.h>
#include <formhost/vl_wapi_server.h>

#include <windows.h>

#include <cstdint>
#include <string>

// The host side of a host-drawn widget: window messages become calls of the hooks, which
// heirs redefine; each does nothing here.
class VL_O_OBJECT : public DISPLAYABLE, public VL_WAPI_SERVER {
public:
    explicit VL_O_OBJECT(std::string name = {});

    std::string name;
    // left and top: the last position the window system reported; right and bottom: the last
    // client width and height.
    VL_RECT area;
    bool is_active = false;

    void set_active(bool flag);
    // The same object, or the same name and area.
    bool is_equal(const VL_O_OBJECT& other) const;
    bool has_point(const VL_POINT& point) const;

    // 0 when the message was handled, 1 when the runtime should go on with it.
    std::int32_t on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // Called between BeginPaint and EndPaint with the paint DC.
    virtual void on_paint(HWND window, HDC dc);
    // Points in client coordinates, negative left of or above the window.
    virtual void on_lbuttondown(HWND window, const VL_POINT& point);
    virtual void on_lbuttonup(HWND window, const VL_POINT& point);
    virtual void on_lbuttondblclk(HWND window, const VL_POINT& point);
    virtual void on_rbuttondown(HWND window, const VL_POINT& point);
    virtual void on_rbuttonup(HWND window, const VL_POINT& point);
    virtual void on_mousemove(HWND window, const VL_POINT& point);
    virtual void on_timer(HWND window, UINT_PTR timer_id);

    // The program's one exception service, for heirs to raise what the runtime describes.
    static const ExceptionService& error();

private:
    using MouseHook = void (VL_O_OBJECT::*)(HWND, const VL_POINT&);

    std::int32_t handle_wm_paint(HWND window);
    std::int32_t handle_wm_size(LPARAM lparam);
    std::int32_t handle_wm_move(LPARAM lparam);
    std::int32_t handle_wm_timer(HWND window, WPARAM wparam);
    std::int32_t handle_wm_lbuttondown(HWND window, LPARAM lparam);
    std::int32_t handle_wm_lbuttonup(HWND window, LPARAM lparam);
    std::int32_t handle_wm_lbuttondblclk(HWND window, LPARAM lparam);
    std::int32_t handle_wm_rbuttondown(HWND window, LPARAM lparam);
    std::int32_t handle_wm_rbuttonup(HWND window, LPARAM lparam);
    std::int32_t handle_wm_mousemove(HWND window, LPARAM lparam);
    // The hook with the point of the message, which counts as handled.
    std::int32_t call_mouse_hook(MouseHook hook, HWND window, LPARAM lparam);
};
