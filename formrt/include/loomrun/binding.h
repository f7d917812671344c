#pragma once

// The typed entry points through which widgets, forms and menus use binding chains. None lets
// an exception escape: every failure becomes the one pending exception, which stays until the
// caller clears it or a later failure replaces it.

#include <loomrun/cecil.h>

#include <loomstore.h>

#include <jni.h>

#include <cstdint>

int32_t loomrun_get_integer(JNIEnv* env, jobject object, BindingChain chain);
jboolean loomrun_get_boolean(JNIEnv* env, jobject object, BindingChain chain);
char loomrun_get_character(JNIEnv* env, jobject object, BindingChain chain);
double loomrun_get_double(JNIEnv* env, jobject object, BindingChain chain);
// The text lives in a buffer of its own, valid until the next loomrun_get_string.
const char16_t* loomrun_get_string(JNIEnv* env, jobject object, BindingChain chain);
HostValue loomrun_get_eif_field_value(JNIEnv* env, jobject object, BindingChain chain);
// 0 for a Java link of a basic type.
HostValue loomrun_get_eif_reference_value(JNIEnv* env, jobject object, BindingChain chain);

void loomrun_set_integer(JNIEnv* env, jobject object, BindingChain chain, int32_t value);
void loomrun_set_boolean(JNIEnv* env, jobject object, BindingChain chain, jboolean value);
void loomrun_set_character(JNIEnv* env, jobject object, BindingChain chain, char value);
void loomrun_set_double(JNIEnv* env, jobject object, BindingChain chain, double value);
void loomrun_set_string(JNIEnv* env, jobject object, BindingChain chain, const char16_t* text);
void loomrun_set_field_value(JNIEnv* env, jobject object, BindingChain chain, HostValue value);
void loomrun_eif_call_proc(JNIEnv* env, jobject object, BindingChain chain);

bool loomrun_is_literal(BindingChain chain);
HostValue loomrun_get_literal_value(JNIEnv* env, BindingChain chain, ValueKind expected,
                                    bool as_host_string);

// Both share the native-string buffer, valid until the next call of either.
const char16_t* loomrun_get_resource_string(JNIEnv* env, jobject object, const char16_t* key);
const char16_t* loomrun_get_native_string(JNIEnv* env, jstring string);
// A new UTF-16 copy that the caller frees with free; null for a null string.
char16_t* host_string_to_wide(JNIEnv* env, jstring string);
jstring loomrun_new_native_string(JNIEnv* env, jobject unused, const char* text);

void loomrun_set_current_object(JNIEnv* env, jobject object);
void loomrun_clear_current_object(JNIEnv* env);
int32_t loomrun_call_int_method(JNIEnv* env, jobject object, jmethodID method,
                                const jvalue* arguments);

bool loomrun_has_exception();
// A new UTF-16 text that the caller frees with free; null when nothing is pending.
char16_t* loomrun_exception_text();
void loomrun_clear_exception();
void loomrun_set_exception(JNIEnv* env, const char* text);
// True for failures of host routines, which a widget's own handler may take.
bool loomrun_is_call_exception();
