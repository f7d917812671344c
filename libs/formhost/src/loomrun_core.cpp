/*
 * Fetches the JNI table on first use and returns that same pointer afterwards.
 */
#include <formhost/loomrun_core.h>

JNIEnv* LOOMRUN_CORE::jni_handle() {
    static JNIEnv* const table = internal_get_jni_handle();
    return table;
}

JNIEnv* LOOMRUN_CORE::internal_get_jni_handle() { return get_jni_table(0); }
