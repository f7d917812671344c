#pragma once

// The binding walks: chains of link items carried out over a host object through the host
// table. They throw the exceptions of JavaXCP.h by value and catch none.

#include <loomstore.h>

#include <jni.h>

// The host table's value union: a value read is zero-filled before the host fills its part.
// A reference fills the whole pointer.
using HostValue = jvalue;

// A reference to a host object, as the host table hands it out; null is the void object.
using HostObject = jobject;

// A chain of link items, named by its first link.
using BindingChain = ItemHandle;

// What a walk delivers: the value, and whether it is a host reference, which must outlive the
// caller's local frame.
struct WalkResult {
    HostValue value;
    bool is_reference;
};

constexpr int cecil_argument_slots = 32;

WalkResult cecil_get_eif_field_value(JNIEnv* env, jobject object, jobject context,
                                     ItemHandle link, bool reference_wanted);
void cecil_set_eif_field_value(JNIEnv* env, jobject object, ItemHandle link, HostValue value);
HostValue cecil_eif_call_proc(JNIEnv* env, jobject object, jobject context, ItemHandle link);
WalkResult cecil_eif_routine(JNIEnv* env, jobject object, jobject context, ItemHandle link);

WalkResult cecil_call_routine(JNIEnv* env, jobject object, const char* feature,
                              const char* signature, const jvalue* arguments);
WalkResult cecil_call_static_routine(JNIEnv* env, jclass host_class, const char* feature,
                                     const char* signature, const jvalue* arguments);

WalkResult cecil_get_field(JNIEnv* env, jclass host_class, jobject object, const char* feature,
                           const char* signature);
WalkResult cecil_get_static_field(JNIEnv* env, jclass host_class, const char* feature,
                                  const char* signature);
void cecil_set_field(JNIEnv* env, jclass host_class, jobject object, const char* feature,
                     const char* signature, HostValue value);
void cecil_set_static_field(JNIEnv* env, jclass host_class, const char* feature,
                            const char* signature, HostValue value);

// Retries a generic class name of an Eiffel host in the run time's spelling
// (ARRAY[INTEGER] as ARRAY[_INTEGER]); the caller tests the host exception.
jclass cecil_find_class(JNIEnv* env, const char* class_name);

bool loomrun_internal_is_literal(ItemHandle link);
// Expected kind 0 takes a literal of any kind. A string literal is the form base's own UTF-8
// text (its pointer in the value) unless as_host_string asks for a new host string.
WalkResult loomrun_internal_get_literal_value(JNIEnv* env, ItemHandle link, ValueKind expected,
                                              bool as_host_string);

HostValue cecil_eval_argument(JNIEnv* env, HostObject context, BindingChain chain);

// The property of the given sign of the chain's last link, or null.
ItemHandle cecil_last_link_property(ItemHandle link, PropertySign sign);
