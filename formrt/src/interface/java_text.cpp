/*
 * Carries text between Java strings and UTF-8 blocks, going through UTF-16 on the way in.
 */
#include "java_text.h"

#include "loomrun/binding.h"
#include "loomrun/string_conversions.h"

#include "host_table.h"

Utf8Text java_utf8(JNIEnv* env, jstring string) {
    const WideText wide(host_string_to_wide(env, string));
    return Utf8Text(wide_to_utf8(wide.get()));
}

jstring java_string_of(JNIEnv* env, char* utf8) {
    // Owning the block first frees it on each path, even when making the Java string throws.
    const Utf8Text text(utf8);
    return text ? env->NewStringUTF(host_utf8(env, text.get()).c_str()) : nullptr;
}
