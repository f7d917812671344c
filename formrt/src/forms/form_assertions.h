#pragma once

#include <jni.h>

#include <source_location>

// The assertion box of the forms' checks, after the host described and cleared its own
// pending exception. The unit is the source file's base name.
int form_assertion(JNIEnv* host_table, const char* message,
                   std::source_location where = std::source_location::current());
int form_assertion_arg(JNIEnv* host_table, const char* message, const char* argument,
                       std::source_location where = std::source_location::current());
