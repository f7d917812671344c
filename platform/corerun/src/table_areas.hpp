#pragma once

#include <jni.h>

namespace corerun {

// Each area puts its functions into the table; every other slot traps.
void fill_with_traps(JNINativeInterface_& table);
void install_class_functions(JNINativeInterface_& table);
void install_field_functions(JNINativeInterface_& table);
void install_call_functions(JNINativeInterface_& table);
void install_string_functions(JNINativeInterface_& table);
void install_array_functions(JNINativeInterface_& table);
void install_reference_functions(JNINativeInterface_& table);
void install_exception_functions(JNINativeInterface_& table);

}  // namespace corerun
