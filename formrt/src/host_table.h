#pragma once

#include <jni.h>

#include <string>

// What the walks ask of the host table beyond plain calls.

constexpr jint eiffel_host_version = 0xEFFE;

bool is_eiffel_host(JNIEnv* env);

// True when the host had an exception pending, which is then cleared: no table call is made
// while one is pending.
bool take_host_exception(JNIEnv* env);

// A Java signature with the short words the form base may hold replaced.
std::string java_signature(const char* word, bool replace_boolean);

// Text for the host's NewStringUTF: unchanged for an Eiffel host; a JVM takes modified UTF-8,
// in which characters beyond the BMP travel as two encoded surrogates.
std::string host_utf8(JNIEnv* env, const char* utf8);

// All eight bytes 0, so a narrow value read into it leaves the rest 0.
inline jvalue zero_value() {
    jvalue value;
    value.j = 0;
    return value;
}

// An exception the host reports after a routine ran is its own: the host describes it before
// it is cleared.
bool describe_host_exception(JNIEnv* env);
