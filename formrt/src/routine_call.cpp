/*
 * Calls a feature of a host object or class through JNI, found by name and signature, and returns
 * its value with a mark that tells whether it is a reference. Both entry points look up the method
 * id first and turn a failed lookup into a CFeatureException. The return type in the signature
 * that matched then chooses the JNI call. Host exceptions are taken after each lookup, but one
 * raised by the called feature is still pending when the result goes back to the caller.
 */
#include "loomrun/JavaXCP.h"
#include "loomrun/cecil.h"

#include "host_table.h"

#include <array>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t longest_description = 255;

// The character after the closing parenthesis chooses the entry and the result.
char result_type(const std::string& signature) {
    // For "(I)V" the parenthesis is at 2 and 'V' is returned; "(I)" has size 3, so 2 + 1 reaches
    // the end and it throws.
    const std::size_t close = signature.find(')');
    if (close == std::string::npos || close + 1 >= signature.size())
        throw CDescriptionException("invalid feature signature");
    return signature[close + 1];
}

CFeatureException unknown_procedure(const char* feature, const std::string& signature) {
    // The limit of 255 covers the feature name, the blank and the signature together, so a long
    // signature loses its end.
    const std::string description = (std::string(feature) + " " + signature).substr(0, longest_description);
    return CFeatureException("Unknown procedure ", description.c_str());
}

// One switch serves both kinds of call: Static picks the JNI function, and the caller passes null
// for whichever of host_class and target is not used.
template <bool Static>
WalkResult call(JNIEnv* env, jclass host_class, jobject target, jmethodID method, char type,
               const jvalue* arguments) {
    HostValue result = zero_value();
    switch (type) {
    case 'B': result.b = Static ? env->CallStaticByteMethodA(host_class, method, arguments) : env->CallByteMethodA(target, method, arguments); break;
    case 'C': result.c = Static ? env->CallStaticCharMethodA(host_class, method, arguments) : env->CallCharMethodA(target, method, arguments); break;
    case 'D': result.d = Static ? env->CallStaticDoubleMethodA(host_class, method, arguments) : env->CallDoubleMethodA(target, method, arguments); break;
    case 'F': result.f = Static ? env->CallStaticFloatMethodA(host_class, method, arguments) : env->CallFloatMethodA(target, method, arguments); break;
    case 'I': result.i = Static ? env->CallStaticIntMethodA(host_class, method, arguments) : env->CallIntMethodA(target, method, arguments); break;
    case 'J': result.j = Static ? env->CallStaticLongMethodA(host_class, method, arguments) : env->CallLongMethodA(target, method, arguments); break;
    case 'L':
    case '[': result.l = Static ? env->CallStaticObjectMethodA(host_class, method, arguments) : env->CallObjectMethodA(target, method, arguments); break;
    case 'S': result.s = Static ? env->CallStaticShortMethodA(host_class, method, arguments) : env->CallShortMethodA(target, method, arguments); break;
    // A procedure delivers nothing, so result keeps what zero_value gave it.
    case 'V': Static ? env->CallStaticVoidMethodA(host_class, method, arguments) : env->CallVoidMethodA(target, method, arguments); break;
    case 'Z': result.z = Static ? env->CallStaticBooleanMethodA(host_class, method, arguments) : env->CallBooleanMethodA(target, method, arguments); break;
    default: throw CDescriptionException("invalid feature signature");
    }
    return {result, type == 'L' || type == '['};
}

}  // namespace

WalkResult cecil_call_routine(JNIEnv* env, jobject object, const char* feature,
                              const char* signature, const jvalue* arguments) {
    std::string used = signature;
    jclass own_class = env->GetObjectClass(object);
    // The exception test stands first so that it runs even when the class is null. GetMethodID
    // must not be called while an exception is pending.
    if (take_host_exception(env) || own_class == nullptr) throw unknown_procedure(feature, used);
    jmethodID method = env->GetMethodID(own_class, feature, used.c_str());
    bool raised = take_host_exception(env);
    // A procedure stored without a usable signature still runs when it takes nothing, a
    // character or an integer.
    for (const char* retry : {"()V", "(C)V", "(I)V"}) {
        // A hit with the given signature skips the retries. Otherwise each retry replaces used and
        // raised together, so the result type and the error text belong to the last lookup: a hit
        // on "(C)V" is called as 'V', with the arguments passed on unchanged.
        if (method != nullptr) break;
        used = retry;
        method = env->GetMethodID(own_class, feature, used.c_str());
        raised = take_host_exception(env);
    }
    if (raised || method == nullptr) throw unknown_procedure(feature, used);
    return call<false>(env, nullptr, object, method, result_type(used), arguments);
}

WalkResult cecil_call_static_routine(JNIEnv* env, jclass host_class, const char* feature,
                                     const char* signature, const jvalue* arguments) {
    // The lookup and result_type read this same string, so the JNI call chosen fits the method
    // found. Unlike the object call, this one tries no other signature.
    const std::string used = is_eiffel_host(env) ? std::string(signature) : java_signature(signature, false);
    jmethodID method = env->GetStaticMethodID(host_class, feature, used.c_str());
    if (take_host_exception(env) || method == nullptr)
        throw CFeatureException("Unknown static procedure ", feature);
    return call<true>(env, host_class, nullptr, method, result_type(used), arguments);
}
