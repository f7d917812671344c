/*
 * Converts between the host's selection index and the control's zero-based position, and hands a
 * multiple selection back as an array. A host call made through a binding is followed by
 * check_widget_exception, so a failure is reported and cleared before the value is used. The array
 * write instead ends in a C++ exception, thrown by fail_selection_write.
 */
#include "selection_index.h"

#include "loomrun/JavaXCP.h"
#include "loomrun/binding.h"
#include "loomrun/widgets/widget_failures.h"

#include "host_table.h"

bool is_index_source(CLOOMRUN_AbstractWidget& widget, ItemHandle binding) {
    if (binding == nullptr) return false;
    const bool literal = loomrun_is_literal(binding);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (update selection - literal)");
    return !literal;
}

int32_t host_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t count) {
    const int64_t index = loomrun_get_integer(widget.host_table(), widget.host_object(), binding);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (Set Selection - Selection Index)");
    // Computed in 64 bits so that an index near the 32-bit limits cannot wrap into range. With
    // lower 1 and count 3, host index 3 gives 2, while 0 and 4 give -1.
    const int64_t position = index - lower;
    return position >= 0 && position < count ? static_cast<int32_t>(position) : -1;
}

bool store_selection(CLOOMRUN_AbstractWidget& widget, ItemHandle binding, int32_t lower, int32_t current,
                     int32_t& stored) {
    if (current == stored) return false;
    // Updated before the host is asked, so a failing write is reported once and not repeated until
    // the control's index changes. With lower 1, a current index of 2 writes 3 and -1 writes 0.
    stored = current;
    loomrun_set_integer(widget.host_table(), widget.host_object(), binding, current + lower);
    check_widget_exception(&widget, widget.window_class(), u"Array Control Exception (update selection - selected index)");
    return true;
}

jobject selection_array(CLOOMRUN_AbstractWidget& widget, ItemHandle binding) {
    const jobject selection = loomrun_get_eif_field_value(widget.host_table(), widget.host_object(), binding).l;
    check_widget_exception(&widget, widget.window_class(),
                           u"Array Control Exception\n(update selection - selection index)");
    return selection;
}

void fill_by_from_c(JNIEnv* env, jobject selection, const std::vector<int32_t>& selected) {
    const jclass array_class = env->GetObjectClass(selection);
    const jmethodID from_c = array_class != nullptr ? env->GetMethodID(array_class, "from_c", "()V") : nullptr;
    if (env->ExceptionCheck() || from_c == nullptr) fail_selection_write(env, "from_c");
    env->CallObjectMethod(selection, from_c, selected.data(), static_cast<jint>(selected.size()));
    if (env->ExceptionCheck()) fail_selection_write(env, "from_c");
}

void fail_selection_write(JNIEnv* env, const char* routine) {
    // Cleared first, so that no host exception is still pending while the C++ one unwinds.
    take_host_exception(env);
    throw CRoutineCallException(env, "ARRAY", routine);
}
