#pragma once

#include <loomstore.h>

#include <cstdint>

class CLOOMRUN_AbstractWidget;

// The two chains a range control takes its range from: the range item's maximum (105) and
// minimum (106) in the widget's group under 44, or the dynamic 203 and 202 when bound.
struct RangeBindings {
    ItemHandle minimum = nullptr;
    ItemHandle maximum = nullptr;
    // Both exist and are not both literals: the range is read at every update.
    bool dynamic = false;
};

struct RangeBounds {
    int32_t minimum = 0;
    int32_t maximum = 0;
};

RangeBindings read_range_bindings(const CLOOMRUN_AbstractWidget& widget, PropertySign group);

// The bounds from the host, the maximum first; each failure is reported under its text.
RangeBounds read_range_bounds(CLOOMRUN_AbstractWidget& widget, const RangeBindings& bindings,
                              const char16_t* maximum_failure, const char16_t* minimum_failure);

// A host integer through the chain; a failure is reported under the text.
int32_t read_bound_integer(CLOOMRUN_AbstractWidget& widget, ItemHandle chain, const char16_t* failure);

// Whether the chain's first link has a kind letter other than the literal's 'L'; false without
// a letter.
bool is_bound_chain(ItemHandle chain);
