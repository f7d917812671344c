/*
 * Wraps the function table in short helpers that find members by name, copy strings out and take
 * exceptions. The returned text is a std::string copy, so no caller has a buffer to release.
 */
#include "table_access.hpp"

#include <cstdint>

jfieldID field_of(jobject object, const char* name) {
    return table()->GetFieldID(table()->GetObjectClass(object), name, "I");
}

jmethodID method_of(jobject object, const char* name) {
    return table()->GetMethodID(table()->GetObjectClass(object), name, "()I");
}

JNIEnv* table() { return get_jni_table(0); }

std::string text_of(jobject string) {
    JNIEnv* env = table();
    const char* chars = env->GetStringUTFChars(static_cast<jstring>(string), nullptr);
    if (chars == nullptr) return {};
    std::string text(chars);
    env->ReleaseStringUTFChars(static_cast<jstring>(string), chars);
    return text;
}

std::string take_exception() {
    JNIEnv* env = table();
    jthrowable exception = env->ExceptionOccurred();
    if (exception == nullptr) return {};
    // Cleared before the message is read, since strict mode reports ordinary calls made while an
    // exception is pending.
    env->ExceptionClear();
    std::string message = text_of(env->GetObjectField(exception, field_of(exception, "message")));
    env->DeleteLocalRef(exception);
    return message;
}

jint handle_int(jobject handle) {
    return static_cast<jint>(reinterpret_cast<std::intptr_t>(handle));
}
