/*
 * Gives the tests a real child window whose messages reach a TestContainer. Create makes the
 * window and hangs the object on it as a window property; container_proc then looks the object up
 * and hands it command, notify and invalid-widget messages. On WM_DESTROY the property is taken
 * off and the notices still queued are freed.
 */
#include "test_container.h"

#include <cstdlib>

namespace {

// Notices still queued when the window goes would keep their text copies.
void drop_invalid_notices(HWND window) {
    MSG notice;
    while (PeekMessageW(&notice, window, WM_VL_INVALID_WIDGET, WM_VL_INVALID_WIDGET, PM_REMOVE))
        std::free(reinterpret_cast<char16_t*>(notice.wParam));
}

// The container takes what it routes to its children; painting and the rest stay the window's.
LRESULT CALLBACK container_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        RemovePropW(window, widget_property_name);
        drop_invalid_notices(window);
    }
    CLOOMRUN_AbstractWidget* container = widget_of_window(window);
    const bool routed = message == WM_VL_INVALID_WIDGET || message == WM_COMMAND || message == WM_NOTIFY;
    // Messages sent while CreateWindowExW is still running come before Create has set the
    // property, so they take the default path.
    if (container == nullptr || !routed) return DefWindowProcW(window, message, wparam, lparam);
    return container->WindowProc(message, wparam, lparam);
}

const char16_t* container_class() {
    // The static initialiser registers the class on the first call and not again; a second
    // registration under the same name would fail.
    static const char16_t* name = [] {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = container_proc;
        window_class.lpszClassName = u"WidgetTestContainer";
        RegisterClassW(&window_class);
        return u"WidgetTestContainer";
    }();
    return name;
}

}  // namespace

void TestContainer::adopt(std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> widgets) {
    // Must come before the move below, which leaves the vector without its widgets.
    for (const std::unique_ptr<CLOOMRUN_AbstractWidget>& widget : widgets) widget->set_container(this);
    set_children(std::move(widgets));
}

std::unique_ptr<CLOOMRUN_AbstractWidget> TestContainer::Clone(JNIEnv* host_table) const {
    return std::make_unique<TestContainer>(host_table);
}

bool TestContainer::Create(HWND parent, int child_id) {
    set_window(CreateWindowExW(0, container_class(), u"Container", WS_CHILD | WS_VISIBLE, 0, 0, 380, 280, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)), nullptr, nullptr));
    if (window() == nullptr) return false;
    // A property stores an untyped handle, so the pointer is cast to the base type first, the type
    // widget_of_window hands out.
    SetPropW(window(), widget_property_name, static_cast<CLOOMRUN_AbstractWidget*>(this));
    return true;
}

bool TestContainer::IsActive() { return active_; }

CLOOMRUN_Form* TestContainer::GetForm() { return form_; }

HostValue TestContainer::GetBoundValue() { return HostValue{}; }

jobject TestContainer::GetBoundReference() { return nullptr; }

void TestContainer::ShowValidationError(const char16_t*) {}

void TestContainer::MarkInvalid(const char16_t*, bool) {}
