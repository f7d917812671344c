#pragma once

#include "loomrun/widgets/AbstractWidget.h"

#include <cstdint>

// A host's selection index over the items a control shows: host index = control index + the
// array's lower bound. Failures are reported for the widget.

// Whether the binding exists and is no literal: a literal index is neither read nor written.
bool is_index_source(CLOOMRUN_AbstractWidget& widget, ItemHandle binding);
// The control index the host's index names; -1 when it lies outside the count items.
int32_t host_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t count);
// Writes the current control index when it differs from the stored one, which then follows it;
// true when it wrote.
bool store_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t current,
                     int32_t& stored);
