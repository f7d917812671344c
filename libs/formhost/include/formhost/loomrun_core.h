#pragma once

#include <corerun/corerun.hpp>

#include <jni.h>

// What every class that calls the form runtime inherits: the host table, which every runtime
// service takes first.
class LOOMRUN_CORE : public corerun::Object {
public:
    // The run time's table, asked for once per program and kept.
    static JNIEnv* jni_handle();
    // The run time's table, asked for on every call.
    static JNIEnv* internal_get_jni_handle();
};
