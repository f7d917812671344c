/*
 * Loads a bitmap from a module's resources and paints it centred by height, with magenta as the
 * transparent colour.
 */
#include "wizard/bmp_widget.h"

void BMP_WIDGET::rc_load_i(const std::string& module_name, std::int32_t id) {
    name = "BMP_WIDGET";
    bitmap.load_from_dll_i(module_name, id);
}

void BMP_WIDGET::on_paint(HWND, HDC dc) {
    bitmap.draw_transparent(dc, (area.height() - bitmap.size().height()) / 2, 4, RGB(255, 0, 255));
}
