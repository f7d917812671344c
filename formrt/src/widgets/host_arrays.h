#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The host array protocol of the array widgets, over the host table: an Eiffel host's array
// starts at its attribute `lower`, a Java host's at 0. A host failure met here is cleared and
// the call answers what it has (0, null, nothing).

int32_t host_array_length(JNIEnv* env, jobject array);
int32_t host_array_lower(JNIEnv* env, jobject array);
// A new local reference of the item at the 0-based position, or null.
jobject host_array_item(JNIEnv* env, jobject array, int32_t position);
// Every item of an array of integers.
std::vector<int32_t> host_int_items(JNIEnv* env, jobject array);
std::vector<double> host_double_items(JNIEnv* env, jobject array);
std::optional<int32_t> host_int_item(JNIEnv* env, jobject array, int32_t position);
std::optional<double> host_double_item(JNIEnv* env, jobject array, int32_t position);
// The value at a position of a selection array of host indices: an Eiffel host hands the
// integer out as the item itself.
std::optional<int32_t> host_selection_value(JNIEnv* env, jobject selection, int32_t position);
// The text of an item that must be a host string; nothing for a null item.
std::optional<std::u16string> host_item_text(JNIEnv* env, jobject item);
