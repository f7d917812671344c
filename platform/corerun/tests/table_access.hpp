#pragma once

#include <corerun/jni_table.h>

#include <string>

// Short ways to the table for the C++ tests.
JNIEnv* table();
jfieldID field_of(jobject object, const char* name);
jmethodID method_of(jobject object, const char* name);
std::string text_of(jobject string);
// The pending exception's message, after clearing it; empty when none is pending.
std::string take_exception();
// A handle as the 32-bit value the form runtime passes it in.
jint handle_int(jobject handle);
