#include "errors.hpp"
#include "object_access.hpp"
#include "runtime.hpp"
#include "strict_mode.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"

#include <string>

namespace corerun {
namespace {

// Releasing raises no exception: a release that finds nothing to release is reported in
// strict mode and otherwise ignored.
Entry* entry_to_release(TableCall& call, jobject handle) {
    if (handle == nullptr) return nullptr;
    const jint id = handle_id(handle);
    Entry* entry = runtime().handles.find(id);
    if (entry == nullptr && runtime().handles.was_issued(id))
        report(call.name().text() + ": stale handle " + std::to_string(id) + " used");
    return entry;
}

// A global reference is the same handle, counted: identity survives every kind of reference.
jobject JNICALL NewGlobalRef(JNIEnv*, jobject object) {
    return table_call<jobject>({"NewGlobalRef"}, Permit::ordinary, [&](TableCall&) -> jobject {
        if (object == nullptr) return nullptr;
        ++resolve(object).globals;
        return object;
    });
}

void JNICALL DeleteGlobalRef(JNIEnv*, jobject object) {
    table_call<void>({"DeleteGlobalRef"}, Permit::while_pending, [&](TableCall& call) {
        Entry* entry = entry_to_release(call, object);
        if (entry == nullptr) return;
        if (entry->globals == 0) {
            report(call.name().text() + ": double release of " +
                   described(handle_id(object), *entry));
            return;
        }
        --entry->globals;
        runtime().handles.release_if_unused(handle_id(object));
    });
}

// Only objects the table made are counted; program objects and classes live on regardless.
jobject JNICALL NewLocalRef(JNIEnv*, jobject object) {
    return table_call<jobject>({"NewLocalRef"}, Permit::ordinary, [&](TableCall&) -> jobject {
        if (object == nullptr) return nullptr;
        resolve(object);
        runtime().handles.add_local(handle_id(object));
        return object;
    });
}

void JNICALL DeleteLocalRef(JNIEnv*, jobject object) {
    table_call<void>({"DeleteLocalRef"}, Permit::while_pending, [&](TableCall& call) {
        Entry* entry = entry_to_release(call, object);
        if (entry == nullptr || !entry->made) return;
        if (!runtime().handles.remove_local(handle_id(object)))
            report(call.name().text() + ": double release of " +
                   described(handle_id(object), *entry));
    });
}

jboolean JNICALL IsSameObject(JNIEnv*, jobject a, jobject b) {
    return table_call<jboolean>({"IsSameObject"}, Permit::ordinary, [&](TableCall&) -> jboolean {
        return a == b ? JNI_TRUE : JNI_FALSE;
    });
}

// Frames have no capacity limit: any capacity is granted.
jint JNICALL PushLocalFrame(JNIEnv*, jint) {
    return table_call<jint>({"PushLocalFrame"}, Permit::while_pending, [](TableCall&) {
        runtime().handles.push_frame();
        return JNI_OK;
    });
}

jint JNICALL EnsureLocalCapacity(JNIEnv*, jint) {
    return table_call<jint>({"EnsureLocalCapacity"}, Permit::while_pending,
                            [](TableCall&) { return JNI_OK; });
}

// The result leaves the frame with a reference in the frame below; everything else the frame
// held is released.
jobject JNICALL PopLocalFrame(JNIEnv*, jobject result) {
    return table_call<jobject>({"PopLocalFrame"}, Permit::while_pending, [&](TableCall&) {
        if (!runtime().handles.pop_frame(handle_id(result)))
            throw TableError("no local frame to pop");
        if (result != nullptr) resolve(result);
        return result;
    });
}

}  // namespace

void install_reference_functions(JNINativeInterface_& table) {
    table.NewGlobalRef = NewGlobalRef;
    table.DeleteGlobalRef = DeleteGlobalRef;
    table.NewLocalRef = NewLocalRef;
    table.DeleteLocalRef = DeleteLocalRef;
    table.IsSameObject = IsSameObject;
    table.PushLocalFrame = PushLocalFrame;
    table.EnsureLocalCapacity = EnsureLocalCapacity;
    table.PopLocalFrame = PopLocalFrame;
}

}  // namespace corerun
