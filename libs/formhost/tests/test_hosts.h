#pragma once

#include <formhost/displayable.h>
#include <formhost/vl_o_widget.h>

#include <string>
#include <vector>

// A page with forms, as programs derive them from DISPLAYABLE.
struct TEST_PAGE : DISPLAYABLE {};

// A host-drawn widget that notes each hook it gets as a line: "lbuttondown -10,20",
// "timer 9", "paint" (with "painting" when BeginPaint had run), and paints its client blue.
struct TEST_WIDGET : VL_O_WIDGET {
    std::vector<std::string> hooks;

    void on_paint(HWND window, HDC dc) override;
    void on_lbuttondown(HWND, const VL_POINT& point) override { note("lbuttondown", point); }
    void on_lbuttonup(HWND, const VL_POINT& point) override { note("lbuttonup", point); }
    void on_lbuttondblclk(HWND, const VL_POINT& point) override { note("lbuttondblclk", point); }
    void on_rbuttondown(HWND, const VL_POINT& point) override { note("rbuttondown", point); }
    void on_rbuttonup(HWND, const VL_POINT& point) override { note("rbuttonup", point); }
    void on_mousemove(HWND, const VL_POINT& point) override { note("mousemove", point); }
    void on_timer(HWND window, UINT_PTR timer_id) override;

private:
    void note(const char* hook, const VL_POINT& point);
};

// Registers the formhost classes and both test classes, once per process.
void register_test_hosts();
