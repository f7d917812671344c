#pragma once

#include <jni.h>

// Whether the native runs on the runtime's thread. When it does not, the Java caller gets an
// IllegalStateException that names the native, and the native returns at once: the runtime's
// forms, windows and host table belong to its own thread.
bool on_runtime_thread(JNIEnv* env, const char* native);
