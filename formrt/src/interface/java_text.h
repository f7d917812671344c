#pragma once

#include "host_strings.h"

#include <jni.h>

// The Java string's characters as a new UTF-8 block; null for a null string.
Utf8Text java_utf8(JNIEnv* env, jstring string);
// A Java string of the UTF-8 block, which is freed; null for a null block.
jstring java_string_of(JNIEnv* env, char* utf8);
