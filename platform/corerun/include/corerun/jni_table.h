#pragma once

/* Usable from C and C++: programs and tests written in C reach the table only through this. */

#include <jni.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The one host table of the process, for every value of the argument. */
JNIEXPORT JNIEnv* get_jni_table(int version);

#ifdef __cplusplus
}
#endif
