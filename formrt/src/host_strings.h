#pragma once

#include <loomrun/string_conversions.h>

#include <jni.h>

// The host string's text as a new UTF-16 block; null for a null string.
WideText read_host_string(JNIEnv* env, jstring string);

// A new host string of the text. failure names the attempt: a host exception fails with it
// and the text as feature name, a null string with it followed by the text.
jstring make_host_string(JNIEnv* env, const char16_t* text, const char* failure);
