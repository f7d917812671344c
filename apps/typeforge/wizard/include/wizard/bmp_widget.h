#pragma once

#include <formhost/vl_bitmap.h>
#include <formhost/vl_o_widget.h>

#include <cstdint>
#include <string>

// The start picture, drawn by the program with magenta as its transparent colour.
class BMP_WIDGET : public VL_O_WIDGET {
public:
    // The bitmap resource of that number in the module.
    void rc_load_i(const std::string& module_name, std::int32_t id);
    void on_paint(HWND window, HDC dc) override;

    VL_BITMAP bitmap;
};
