/*
 * Gives callers a C-style interface to the binding walks: reading and setting fields, calling
 * procedures, and converting strings to and from the host. Most entries run their body in guarded,
 * which opens a local reference frame and turns each C++ exception into the pending exception, so
 * the caller gets an empty result instead of a throw. Text results live in buffers of the runtime
 * state, and a later call replaces them.
 */
#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include "host_strings.h"
#include "host_table.h"
#include "link_reading.h"
#include "pending_exception.h"

#include <string>
#include <type_traits>

namespace {

// Room for a routine call with every argument a new host string, and the lookups around it.
constexpr jint local_frame_capacity = 64;

// For failures that carry no text of their own; the entry's name is all that can be reported.
void store_unknown_exception(const char* entry) {
    CDescriptionException failure(("Unknown exception in function \"" + std::string(entry) + "\"").c_str());
    store_pending_exception(failure);
}

template <typename Result>
Result empty_result() {
    // Marked as not a reference, so an empty walk result is not carried out of the frame as one.
    if constexpr (std::is_same_v<Result, WalkResult>)
        return {zero_value(), false};
    else
        return Result{};
}

// Runs an entry's body inside a local frame of the host, so the references a walk makes go
// with it; a reference result leaves the frame with PopLocalFrame. Every failure becomes the
// pending exception.
template <typename Body>
auto guarded(JNIEnv* env, const char* entry, Body body) {
    using Result = decltype(body());
    // A failed push leaves a host exception pending and opens no frame. The exception is taken,
    // the body is not run, and there is nothing to pop.
    if (env->PushLocalFrame(local_frame_capacity) != 0) {
        take_host_exception(env);
        store_unknown_exception(entry);
        if constexpr (!std::is_void_v<Result>) return empty_result<Result>();
        else return;
    }
    if constexpr (std::is_void_v<Result>) {
        try {
            body();
        } catch (CVLException& failure) {
            // This handler has to stand before the catch-all, or the failure's own text would be
            // replaced by the general one.
            store_pending_exception(failure);
        } catch (...) {
            store_unknown_exception(entry);
        }
        env->PopLocalFrame(nullptr);
    } else {
        Result result = empty_result<Result>();
        // Set after the body has returned, so a body that threw leaves done false and the empty
        // result is what goes back.
        bool done = false;
        try {
            result = body();
            done = true;
        } catch (CVLException& failure) {
            store_pending_exception(failure);
        } catch (...) {
            store_unknown_exception(entry);
        }
        if constexpr (std::is_same_v<Result, WalkResult>) {
            if (done && result.is_reference) {
                // The reference made inside dies with the frame. PopLocalFrame returns a new one
                // that is valid in the caller's frame, and that one must replace the old value.
                result.value.l = env->PopLocalFrame(result.value.l);
                return result;
            }
        } else if constexpr (std::is_same_v<Result, jstring>) {
            return static_cast<jstring>(env->PopLocalFrame(result));
        }
        // Numbers and pointers into the runtime state do not depend on the frame, so nothing is
        // carried over.
        env->PopLocalFrame(nullptr);
        return result;
    }
}

// A literal chain needs no object and is evaluated as literal_kind. For other chains the object is
// both the start of the walk and the context from which routine arguments are evaluated.
HostValue read_value(JNIEnv* env, jobject object, BindingChain chain, ValueKind literal_kind) {
    if (loomrun_internal_is_literal(chain))
        return loomrun_internal_get_literal_value(env, chain, literal_kind, false).value;
    return cecil_get_eif_field_value(env, object, object, chain, false).value;
}

void assign(JNIEnv* env, jobject object, BindingChain chain, HostValue value) {
    cecil_set_eif_field_value(env, object, chain, value);
}

// The text stays in one buffer shared by loomrun_get_native_string and
// loomrun_get_resource_string, so the next non-null string read through either replaces it. A null
// string gives null and leaves the buffer alone.
const char16_t* into_native_buffer(JNIEnv* env, jstring string) {
    if (string == nullptr) return nullptr;
    WideText& buffer = loomrun_state().native_string;
    buffer = read_host_string(env, string);
    return buffer.get();
}

}  // namespace

int32_t loomrun_get_integer(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_integer", [&] {
        return read_value(env, object, chain, VL_KIND_INTEGER).i;
    });
}

jboolean loomrun_get_boolean(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_boolean", [&] {
        return read_value(env, object, chain, VL_KIND_BOOLEAN).z;
    });
}

char loomrun_get_character(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_character", [&] {
        return static_cast<char>(read_value(env, object, chain, VL_KIND_CHARACTER).b);
    });
}

double loomrun_get_double(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_double", [&] {
        return read_value(env, object, chain, VL_KIND_DOUBLE).d;
    });
}

// The pointer refers to string_value in the runtime state and ends with the next call of this
// entry. That buffer is separate from native_string, so reading a resource string in between does
// not disturb it.
const char16_t* loomrun_get_string(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_string", [&]() -> const char16_t* {
        WideText& buffer = loomrun_state().string_value;
        // Emptied first, so a failed or null read does not leave the previous text in the buffer.
        buffer.reset();
        const HostValue value =
            loomrun_internal_is_literal(chain)
                ? loomrun_internal_get_literal_value(env, chain, VL_KIND_STRING, true).value
                : cecil_get_eif_field_value(env, object, object, chain, true).value;
        if (value.l == nullptr) return nullptr;
        buffer = read_host_string(env, static_cast<jstring>(value.l));
        return buffer.get();
    });
}

HostValue loomrun_get_eif_field_value(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_eif_field_value", [&] {
        return cecil_get_eif_field_value(env, object, object, chain, false);
    }).value;
}

// Differs from loomrun_get_eif_field_value in asking for a reference; a Java field of type
// boolean, int or double then gives a zero value instead of its content.
HostValue loomrun_get_eif_reference_value(JNIEnv* env, jobject object, BindingChain chain) {
    return guarded(env, "loomrun_get_eif_reference_value", [&] {
        return cecil_get_eif_field_value(env, object, object, chain, true);
    }).value;
}

void loomrun_set_integer(JNIEnv* env, jobject object, BindingChain chain, int32_t value) {
    guarded(env, "loomrun_set_integer", [&] {
        HostValue host = zero_value();
        host.i = value;
        assign(env, object, chain, host);
    });
}

void loomrun_set_boolean(JNIEnv* env, jobject object, BindingChain chain, jboolean value) {
    guarded(env, "loomrun_set_boolean", [&] {
        HostValue host = zero_value();
        host.z = value;
        assign(env, object, chain, host);
    });
}

void loomrun_set_character(JNIEnv* env, jobject object, BindingChain chain, char value) {
    guarded(env, "loomrun_set_character", [&] {
        HostValue host = zero_value();
        // The cast through unsigned char stops sign extension: the byte 0xE9 becomes 0x00E9, where
        // a signed char would give 0xFFE9.
        host.c = static_cast<unsigned char>(value);
        assign(env, object, chain, host);
    });
}

void loomrun_set_double(JNIEnv* env, jobject object, BindingChain chain, double value) {
    guarded(env, "loomrun_set_double", [&] {
        HostValue host = zero_value();
        host.d = value;
        assign(env, object, chain, host);
    });
}

void loomrun_set_string(JNIEnv* env, jobject object, BindingChain chain, const char16_t* text) {
    guarded(env, "loomrun_set_string", [&] {
        // A null object ends the call quietly before the text is looked at, so a null text is
        // reported just when there is an object to set.
        if (object == nullptr) return;
        if (text == nullptr) fail("Incorrect string value");
        HostValue host = zero_value();
        host.l = make_host_string(env, text, "Can't set string ");
        assign(env, object, chain, host);
    });
}

void loomrun_set_field_value(JNIEnv* env, jobject object, BindingChain chain, HostValue value) {
    guarded(env, "loomrun_set_field_value", [&] { assign(env, object, chain, value); });
}

void loomrun_eif_call_proc(JNIEnv* env, jobject object, BindingChain chain) {
    guarded(env, "loomrun_eif_call_proc",
            [&] { cecil_eif_call_proc(env, object, object, chain); });
}

// There is no JNIEnv here to open a frame with, so this entry repeats the exception handling of
// guarded by hand. A failure answers false, which the caller can tell from a plain no by the
// pending exception.
bool loomrun_is_literal(BindingChain chain) {
    try {
        return loomrun_internal_is_literal(chain);
    } catch (CVLException& failure) {
        store_pending_exception(failure);
    } catch (...) {
        store_unknown_exception("loomrun_is_literal");
    }
    return false;
}

HostValue loomrun_get_literal_value(JNIEnv* env, BindingChain chain, ValueKind expected,
                                    bool as_host_string) {
    return guarded(env, "loomrun_get_literal_value", [&] {
        return loomrun_internal_get_literal_value(env, chain, expected, as_host_string);
    }).value;
}

const char16_t* loomrun_get_resource_string(JNIEnv* env, jobject, const char16_t* key) {
    return guarded(env, "loomrun_get_resource_string", [&]() -> const char16_t* {
        static constexpr const char* resources = "ox/vl/VLResources";
        if (key == nullptr) fail("Incorrect string value");
        jstring host_key = make_host_string(env, key, "Can't get resource string ");
        jclass found = env->FindClass(resources);
        // A failed FindClass leaves a host exception pending. It is taken before the throw,
        // because few host calls are allowed while one is pending.
        if (take_host_exception(env) || found == nullptr)
            throw CClassException("Unknown class ", resources);
        // The zeroed block has room for the largest call; the one String parameter goes into slot
        // 0.
        jvalue arguments[cecil_argument_slots] = {};
        arguments[0].l = host_key;
        const HostValue text = cecil_call_static_routine(
            env, found, "getPropertyString", "(Ljava/lang/String;)Ljava/lang/String;", arguments).value;
        // The routine may have thrown in the host. Its result is not used until that has been
        // ruled out.
        if (describe_host_exception(env))
            throw CRoutineCallException(env, resources, "getPropertyString");
        return into_native_buffer(env, static_cast<jstring>(text.l));
    });
}

const char16_t* loomrun_get_native_string(JNIEnv* env, jstring string) {
    return guarded(env, "loomrun_get_native_string",
                   [&] { return into_native_buffer(env, string); });
}

// Passes through loomrun_get_native_string, so a non-null string also replaces the text that an
// earlier call left in the shared buffer.
char16_t* host_string_to_wide(JNIEnv* env, jstring string) {
    return dup_wide_string(loomrun_get_native_string(env, string));
}

jstring loomrun_new_native_string(JNIEnv* env, jobject, const char* text) {
    return guarded(env, "loomrun_new_native_string", [&] {
        if (text == nullptr) fail("Incorrect string value");
        WideText wide(utf8_to_wide(text));
        // The new string belongs to the local frame; guarded passes it through PopLocalFrame, so
        // the caller receives a reference that is still valid.
        return make_host_string(env, wide.get(), "Can't set string ");
    });
}

namespace {

// A Java host learns which object's form is active; any other host has no such class.
void set_display_object(JNIEnv* env, jobject object) {
    // When the class is absent FindClass returns null with a host exception pending, and both
    // later steps are skipped.
    jclass manager = env->FindClass("ox/vl/DisplayManager");
    if (manager != nullptr && !env->ExceptionCheck()) {
        jfieldID field = env->GetStaticFieldID(manager, "curObject", "Ljava/lang/Object;");
        if (field != nullptr && !env->ExceptionCheck())
            env->SetStaticObjectField(manager, field, object);
    }
    // Clears whatever the lookups or the store left pending, so a host without this class or field
    // is not treated as an error.
    take_host_exception(env);
}

}  // namespace

void loomrun_set_current_object(JNIEnv* env, jobject object) {
    guarded(env, "loomrun_set_current_object", [&] { set_display_object(env, object); });
}

// A null object resets curObject and lets the host release the object it referred to, if nothing
// else holds it.
void loomrun_clear_current_object(JNIEnv* env) {
    guarded(env, "loomrun_clear_current_object", [&] { set_display_object(env, nullptr); });
}

int32_t loomrun_call_int_method(JNIEnv* env, jobject object, jmethodID method,
                                const jvalue* arguments) {
    static constexpr const char* failure = "Exception in function \"loomrun_get_integer\"";
    return guarded(env, "loomrun_call_int_method", [&] {
        jint result = 0;
        try {
            result = env->CallIntMethodA(object, method, arguments);
        } catch (...) {
            fail(failure);
        }
        // CallIntMethodA returns normally even when the host method threw, so its number means
        // nothing until this test has passed.
        if (take_host_exception(env)) fail(failure);
        return result;
    });
}
