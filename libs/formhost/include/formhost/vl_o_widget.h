#pragma once

#include <formhost/vl_o_object.h>

#include <cstdint>

// A host-drawn widget as the runtime reaches it: it writes hwnd once the window exists and
// hands every message of the window to internal_handle_message.
class VL_O_WIDGET : public VL_O_OBJECT {
public:
    using VL_O_OBJECT::VL_O_OBJECT;

    std::int32_t hwnd = 0;

    std::int32_t internal_handle_message(std::int32_t window, std::int32_t message, std::int32_t wparam,
                                         std::int32_t lparam);
    // Erases and paints the whole window at once.
    void repaint();
};
