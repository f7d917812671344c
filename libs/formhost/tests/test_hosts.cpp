/*
 * Implements the test widget's noting and painting, and registers both test classes with their
 * bases.
 */
#include "test_hosts.h"

#include <formhost/host_classes.h>

#include <corerun/corerun.hpp>

void TEST_WIDGET::on_paint(HWND window, HDC dc) {
    // BeginPaint has validated the window by now.
    hooks.push_back(GetUpdateRect(window, nullptr, FALSE) ? "paint" : "paint painting");
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &client, blue);
    DeleteObject(blue);
}

void TEST_WIDGET::on_timer(HWND, UINT_PTR timer_id) { hooks.push_back("timer " + std::to_string(timer_id)); }

void TEST_WIDGET::note(const char* hook, const VL_POINT& point) {
    hooks.push_back(std::string(hook) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
}

void register_test_hosts() {
    // The static's initialiser runs once, however many fixtures call; the formhost classes go in
    // before their heirs.
    static const bool registered = [] {
        register_formhost_classes();
        corerun::define<TEST_PAGE, DISPLAYABLE>("TEST_PAGE");
        corerun::define<TEST_WIDGET, VL_O_WIDGET>("TEST_WIDGET");
        return true;
    }();
    (void)registered;
}
