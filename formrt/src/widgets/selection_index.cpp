#include "selection_index.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/widget_failures.h"

bool is_index_source(CLOOMRUN_AbstractWidget& widget, ItemHandle binding) {
    if (binding == nullptr) return false;
    const bool literal = loomrun_is_literal(binding);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (update selection - literal)");
    return !literal;
}

int32_t host_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t count) {
    const int64_t index = loomrun_get_integer(widget.host_table(), widget.host_object(), binding);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (Set Selection - Selection Index)");
    const int64_t position = index - lower;
    return position >= 0 && position < count ? static_cast<int32_t>(position) : -1;
}

bool store_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t current,
                     int32_t& stored) {
    if (current == stored) return false;
    stored = current;
    loomrun_set_integer(widget.host_table(), widget.host_object(), binding, current + lower);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (update selection - selected index)");
    return true;
}
