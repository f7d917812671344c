/*
 * Writes the store items that describe a grid splitter, below a splitter item the caller already
 * has. Both methods fetch their list through ensure and add one entry to it, so the order of calls
 * gives the order of bands and cells.
 */
#include "splitter_items.h"

#include "loomrun/widgets/control_signs.h"

namespace {

// The signs of the band and cell items; the splitter reads them in order, whatever their sign.
constexpr PropertySign entry_sign = 1;

}  // namespace

void SplitterItems::band(ItemHandle splitter, PropertySign list, int32_t minimum, int32_t size) {
    ItemHandle item = vlf_add_property(ensure(splitter, list), Ordered, entry_sign, nullptr);
    set_int(item, VL_BAND_MINIMUM, minimum);
    set_int(item, VL_BAND_SIZE, size);
}

ItemHandle SplitterItems::cell(ItemHandle splitter, int32_t column, int32_t row, PropertySign sign,
                               const Geometry& geometry, int32_t style) {
    ItemHandle item = vlf_add_property(ensure(splitter, VL_SPLITTER_CELLS), Ordered, entry_sign, nullptr);
    set_int(item, VL_CELL_COLUMN, column);
    set_int(item, VL_CELL_ROW, row);
    // Column and row have to be written first, because the widget is found by its place as third
    // child.
    ItemHandle widget = vlf_add_property(item, Ordered, sign, nullptr);
    set_geometry(widget, geometry);
    set_font(set_common(widget, style));
    return widget;
}
