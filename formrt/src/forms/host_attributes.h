#pragma once

#include <jni.h>

// Writes an attribute of the host object's class that DISPLAYABLE declares; a class without
// it is left alone, and the failed lookup leaves no exception pending.
void write_host_boolean(JNIEnv* host_table, jobject object, const char* name, bool value);
void write_host_integer(JNIEnv* host_table, jobject object, const char* name, jint value);
