#pragma once

#include "loomrun/widgets/AbstractWidget.h"

#include <cstdint>
#include <vector>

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

// The host's array of selected indices, read through the index binding.
jobject selection_array(CLOOMRUN_AbstractWidget& widget, ItemHandle binding);
// Hands the host indices to an Eiffel host's array through the array's own from_c, which makes
// it hold exactly them from index 1. A failure there raises the routine-call exception of
// ARRAY.from_c.
void fill_by_from_c(JNIEnv* env, jobject selection, const std::vector<int32_t>& selected);
// The host raised, or failed to make what was asked: the multiple selection's write ends there.
[[noreturn]] void fail_selection_write(JNIEnv* env, const char* routine);
