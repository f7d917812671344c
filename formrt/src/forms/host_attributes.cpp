/*
 * Sets a boolean or int field of a host object, found by name. Both writers pass their typed JNI
 * setter as a lambda to one template, which does the field lookup, the local frame and the
 * clearing of exceptions around it.
 */
#include "host_attributes.h"

#include "host_table.h"

namespace {

constexpr jint frame_capacity = 4;

template <typename Write>
void write_attribute(JNIEnv* host_table, jobject object, const char* name, const char* signature, Write write) {
    // An exception that was pending on entry stays pending for the caller, and the write is
    // skipped. A failed push leaves no frame to pop.
    if (host_table->ExceptionCheck() || host_table->PushLocalFrame(frame_capacity) != 0) return;
    const jclass host_class = host_table->GetObjectClass(object);
    const jfieldID field = host_class == nullptr ? nullptr : host_table->GetFieldID(host_class, name, signature);
    if (take_host_exception(host_table) || field == nullptr) {
        // The frame holds the class reference, so both ways out after the push must pop it.
        host_table->PopLocalFrame(nullptr);
        return;
    }
    write(field);
    take_host_exception(host_table);
    host_table->PopLocalFrame(nullptr);
}

}  // namespace

void write_host_boolean(JNIEnv* host_table, jobject object, const char* name, bool value) {
    write_attribute(host_table, object, name, "Z",
                    [&](jfieldID field) { host_table->SetBooleanField(object, field, value ? JNI_TRUE : JNI_FALSE); });
}

void write_host_integer(JNIEnv* host_table, jobject object, const char* name, jint value) {
    write_attribute(host_table, object, name, "I",
                    [&](jfieldID field) { host_table->SetIntField(object, field, value); });
}
