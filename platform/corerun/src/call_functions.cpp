/*
 * Fills the table's Call and CallStatic entries with template instances, one for each JNI result
 * type. Each entry runs its work inside table_call: it resolves the target, checks the method id
 * against the target's class, reads the arguments in the form the caller used, invokes the routine
 * and converts the result. Class and member are noted as soon as they are known, so a failure
 * further on finds them already noted.
 */
#include "argument_block.hpp"
#include "features.hpp"
#include "jni_types.hpp"
#include "object_access.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"
#include "value_conversion.hpp"

#include <cstdarg>
#include <type_traits>
#include <utility>

namespace corerun {
namespace {

// Results follow the form the caller chose; a procedure answers 0 in every form.
template <typename J>
J result_as(Value result) {
    // For void the routine's result is dropped without conversion, so a routine that returns a
    // value can still be called through the Void entries.
    if constexpr (!std::is_void_v<J>) return to_jni<J>(std::move(result));
}

template <typename J, typename Arguments>
J call_method(FunctionName name, jobject target, jmethodID id, Arguments arguments) {
    return table_call<J>(name, Permit::ordinary, [&](TableCall& call) {
        const Entry& entry = resolve_object(target);
        call.note_class(entry.object_class->name());
        // The id is checked against the object's dynamic class, so a routine declared by an
        // ancestor is accepted, while a static routine or one of an unrelated class throws before
        // any argument is read.
        const Routine& routine = routine_of(id, *entry.object_class, false);
        call.note_member(routine.definition.name);
        return result_as<J>(
            invoke_routine(routine, entry.object, read_arguments(routine, arguments)));
    });
}

template <typename J>
J JNICALL call_method_a(JNIEnv*, jobject target, jmethodID id, const jvalue* arguments) {
    return call_method<J>({"Call", JniType<J>::name, "MethodA"}, target, id, arguments);
}

template <typename J>
J JNICALL call_method_v(JNIEnv*, jobject target, jmethodID id, va_list arguments) {
    return call_method<J>({"Call", JniType<J>::name, "MethodV"}, target, id, arguments);
}

template <typename J>
J JNICALL call_method_variadic(JNIEnv*, jobject target, jmethodID id, ...) {
    va_list arguments;
    va_start(arguments, id);
    // The result is held in a variable so that va_end runs before the return; for that reason this
    // template cannot be instantiated with void.
    J result = call_method<J>({"Call", JniType<J>::name, "Method"}, target, id, arguments);
    va_end(arguments);
    return result;
}

template <typename J>
J JNICALL call_static_method_a(JNIEnv*, jclass cls, jmethodID id, const jvalue* arguments) {
    return table_call<J>(
        {"CallStatic", JniType<J>::name, "MethodA"}, Permit::ordinary, [&](TableCall& call) {
            const HostClass& host_class = resolve_class(cls);
            call.note_class(host_class.name());
            const Routine& routine = routine_of(id, host_class, true);
            call.note_member(routine.definition.name);
            return result_as<J>(
                invoke_routine(routine, nullptr, read_arguments(routine, arguments)));
        });
}

}  // namespace

void install_call_functions(JNINativeInterface_& table) {
// Type is pasted into the member names: (Int, jint) sets CallIntMethodA and CallStaticIntMethodA.
// It must therefore be spelled as in JNINativeInterface_, while J selects the template instance.
#define CORERUN_CALL_FUNCTIONS(Type, J)           \
    table.Call##Type##MethodA = call_method_a<J>; \
    table.CallStatic##Type##MethodA = call_static_method_a<J>;
    CORERUN_CALL_FUNCTIONS(Object, jobject)
    CORERUN_CALL_FUNCTIONS(Boolean, jboolean)
    CORERUN_CALL_FUNCTIONS(Byte, jbyte)
    CORERUN_CALL_FUNCTIONS(Char, jchar)
    CORERUN_CALL_FUNCTIONS(Short, jshort)
    CORERUN_CALL_FUNCTIONS(Int, jint)
    CORERUN_CALL_FUNCTIONS(Long, jlong)
    CORERUN_CALL_FUNCTIONS(Float, jfloat)
    CORERUN_CALL_FUNCTIONS(Double, jdouble)
    CORERUN_CALL_FUNCTIONS(Void, void)
#undef CORERUN_CALL_FUNCTIONS
    // The fixed host routines of host-drawn widgets, tree views and array controls.
    table.CallIntMethodV = call_method_v<jint>;
    table.CallObjectMethodV = call_method_v<jobject>;
    table.CallBooleanMethodV = call_method_v<jboolean>;
    table.CallIntMethod = call_method_variadic<jint>;
    table.CallObjectMethod = call_method_variadic<jobject>;
    table.CallBooleanMethod = call_method_variadic<jboolean>;
}

}  // namespace corerun
