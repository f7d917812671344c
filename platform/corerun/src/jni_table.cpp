#include "runtime.hpp"
#include "table_areas.hpp"

#include <corerun/jni_table.h>

namespace corerun {
namespace {

JNINativeInterface_ make_table() {
    JNINativeInterface_ table;
    fill_with_traps(table);
    install_class_functions(table);
    install_field_functions(table);
    install_call_functions(table);
    install_string_functions(table);
    install_array_functions(table);
    install_reference_functions(table);
    install_exception_functions(table);
    return table;
}

}  // namespace
}  // namespace corerun

JNIEnv* get_jni_table(int) {
    static const JNINativeInterface_ table = corerun::make_table();
    static JNIEnv env{&table};
    // The built-in classes must be there before the first call through the table.
    corerun::runtime();
    return &env;
}
