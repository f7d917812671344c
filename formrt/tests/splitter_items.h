#pragma once

#include "base_writing.h"

#include <loomstore.h>

#include <cstdint>

// The items of a grid splitter widget: a band of its column (223) or row (224) list, and a cell
// holding a new widget item, which every required property fills, as the cell's third child.
class SplitterItems : BaseWriting {
public:
    static void band(ItemHandle splitter, PropertySign list, int32_t minimum, int32_t size);
    // The cell's widget item.
    static ItemHandle cell(ItemHandle splitter, int32_t column, int32_t row, PropertySign sign,
                           const Geometry& geometry, int32_t style);
};
