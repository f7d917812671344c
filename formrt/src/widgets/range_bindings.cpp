/*
 * Finds the chains that supply a control's minimum and maximum, tells whether they are bound, and
 * reads their integer values from the host object.
 */
#include "loomrun/widgets/range_bindings.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/AbstractWidget.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

namespace {

// A null chain and a chain without a kind both give '\0', so callers need no null test of their
// own.
char kind_letter(ItemHandle chain) {
    ItemHandle kind = chain == nullptr ? nullptr : vlf_get_prop(chain, VL_KIND);
    return kind == nullptr ? '\0' : vlf_get_prop_char(kind);
}

}  // namespace

RangeBindings read_range_bindings(const CLOOMRUN_AbstractWidget& widget, PropertySign group) {
    ItemHandle range = widget.GetProp(widget.widget_item(), VL_PROPERTIES, group, VL_RANGE);
    RangeBindings bindings;
    bindings.minimum = widget.GetProp(
        widget.SelectProp(range, widget.dynamic_item(), VL_MINIMUM, VL_DYNAMIC_MINIMUM), VL_NEXT);
    bindings.maximum = widget.GetProp(
        widget.SelectProp(range, widget.dynamic_item(), VL_MAXIMUM, VL_DYNAMIC_MAXIMUM), VL_NEXT);
    const char low = kind_letter(bindings.minimum);
    const char high = kind_letter(bindings.maximum);
    // Both ends must have a kind and at least one must differ from 'L': 'L' with 'V' is dynamic,
    // 'L' with 'L' is not, nor is a range lacking one end.
    bindings.dynamic = low != '\0' && high != '\0' && !(low == 'L' && high == 'L');
    return bindings;
}

bool is_bound_chain(ItemHandle chain) {
    const char letter = kind_letter(chain);
    return letter != '\0' && letter != 'L';
}

// The exception check follows each read directly, so a failure is reported under its own bound's
// text.
int32_t read_bound_integer(CLOOMRUN_AbstractWidget& widget, ItemHandle chain, const char16_t* failure) {
    const int32_t value = loomrun_get_integer(widget.host_table(), widget.host_object(), chain);
    check_widget_exception(&widget, widget.window_class(), failure);
    return value;
}

// Reads the maximum first, then the minimum.
RangeBounds read_range_bounds(CLOOMRUN_AbstractWidget& widget, const RangeBindings& bindings,
                              const char16_t* maximum_failure, const char16_t* minimum_failure) {
    RangeBounds bounds;
    bounds.maximum = read_bound_integer(widget, bindings.maximum, maximum_failure);
    bounds.minimum = read_bound_integer(widget, bindings.minimum, minimum_failure);
    return bounds;
}
