/*
 * Reads and writes fields of host objects and classes through JNI, given a name and a type
 * signature. Each public function gets a field ID from field_id, which turns a failed lookup into
 * a CFeatureException, and passes the signature's first character on to read_field or write_field,
 * which choose the JNI call by it. The Static parameter selects the class or the instance form of
 * every call. Getters pass their signature through prepared first; setters use it as given, so it
 * must already be in the form the host's lookup expects.
 */
#include "loomrun/JavaXCP.h"
#include "loomrun/cecil.h"

#include "host_table.h"

#include <string>

namespace {

// An Eiffel host gets the signature unchanged; for any other host java_signature converts it
// before the lookup.
std::string prepared(JNIEnv* env, const char* signature) {
    return is_eiffel_host(env) ? std::string(signature) : java_signature(signature, false);
}

// Class and array types are both references: "Ljava/lang/String;" and "[I" give true, "I" gives
// false.
bool is_reference_signature(char first) { return first == 'L' || first == '['; }

// Get's Kind is the instance (jobject) or static (jclass) form of the table's field entries.
template <bool Static>
WalkResult read_field(JNIEnv* env, jclass host_class, jobject target, jfieldID field,
                     char type) {
    // Only the member matching the type is assigned below, so the value starts from zero_value().
    HostValue value = zero_value();
    switch (type) {
    case 'Z': value.z = Static ? env->GetStaticBooleanField(host_class, field) : env->GetBooleanField(target, field); break;
    case 'B': value.b = Static ? env->GetStaticByteField(host_class, field) : env->GetByteField(target, field); break;
    case 'C': value.c = Static ? env->GetStaticCharField(host_class, field) : env->GetCharField(target, field); break;
    case 'S': value.s = Static ? env->GetStaticShortField(host_class, field) : env->GetShortField(target, field); break;
    case 'I': value.i = Static ? env->GetStaticIntField(host_class, field) : env->GetIntField(target, field); break;
    case 'J': value.j = Static ? env->GetStaticLongField(host_class, field) : env->GetLongField(target, field); break;
    case 'F': value.f = Static ? env->GetStaticFloatField(host_class, field) : env->GetFloatField(target, field); break;
    case 'D': value.d = Static ? env->GetStaticDoubleField(host_class, field) : env->GetDoubleField(target, field); break;
    case 'L':
    case '[': value.l = Static ? env->GetStaticObjectField(host_class, field) : env->GetObjectField(target, field); break;
    // A first character outside the cases above throws before any field is read.
    default: throw CDescriptionException("invalid tag");
    }
    // An exception raised by the read itself is not the binding's failure.
    take_host_exception(env);
    // The flag is true exactly when value.l was the member filled, which tells the caller that the
    // result is an object reference.
    return {value, is_reference_signature(type)};
}

// The type selects which member of the value is read, so the caller must have filled that same
// one: for 'I' it is value.i, for 'L' and '[' it is value.l. With Static set, target is not
// touched; otherwise host_class is not.
template <bool Static>
void write_field(JNIEnv* env, jclass host_class, jobject target, jfieldID field, char type,
                 HostValue value) {
    switch (type) {
    case 'Z': Static ? env->SetStaticBooleanField(host_class, field, value.z) : env->SetBooleanField(target, field, value.z); break;
    case 'B': Static ? env->SetStaticByteField(host_class, field, value.b) : env->SetByteField(target, field, value.b); break;
    case 'C': Static ? env->SetStaticCharField(host_class, field, value.c) : env->SetCharField(target, field, value.c); break;
    case 'S': Static ? env->SetStaticShortField(host_class, field, value.s) : env->SetShortField(target, field, value.s); break;
    case 'I': Static ? env->SetStaticIntField(host_class, field, value.i) : env->SetIntField(target, field, value.i); break;
    case 'J': Static ? env->SetStaticLongField(host_class, field, value.j) : env->SetLongField(target, field, value.j); break;
    case 'F': Static ? env->SetStaticFloatField(host_class, field, value.f) : env->SetFloatField(target, field, value.f); break;
    case 'D': Static ? env->SetStaticDoubleField(host_class, field, value.d) : env->SetDoubleField(target, field, value.d); break;
    case 'L':
    case '[': Static ? env->SetStaticObjectField(host_class, field, value.l) : env->SetObjectField(target, field, value.l); break;
    default: throw CDescriptionException("invalid tag");
    }
}

template <bool Static>
jfieldID field_id(JNIEnv* env, jclass host_class, const char* feature, const std::string& signature,
                  const char* failure) {
    jfieldID field = Static ? env->GetStaticFieldID(host_class, feature, signature.c_str())
                            : env->GetFieldID(host_class, feature, signature.c_str());
    // take_host_exception stands first so that it runs for a null field as well: a JNI lookup that
    // finds nothing returns null and also raises a host exception. The failure text and the
    // feature name go separately into the exception.
    if (take_host_exception(env) || field == nullptr) throw CFeatureException(failure, feature);
    return field;
}

}  // namespace

WalkResult cecil_get_field(JNIEnv* env, jclass host_class, jobject object, const char* feature,
                           const char* signature) {
    // One prepared text serves both the lookup and, through its first character, the choice of JNI
    // call, so the two cannot disagree about the type.
    const std::string type = prepared(env, signature);
    jfieldID field = field_id<false>(env, host_class, feature, type, "field not found ");
    return read_field<false>(env, host_class, object, field, type[0]);
}

WalkResult cecil_get_static_field(JNIEnv* env, jclass host_class, const char* feature,
                                  const char* signature) {
    const std::string type = prepared(env, signature);
    jfieldID field = field_id<true>(env, host_class, feature, type, "static field not found ");
    // There is no instance for a static field; the null target is never used in this form.
    return read_field<true>(env, host_class, nullptr, field, type[0]);
}

void cecil_set_field(JNIEnv* env, jclass host_class, jobject object, const char* feature,
                     const char* signature, HostValue value) {
    jfieldID field = field_id<false>(env, host_class, feature, signature, "field not found");
    // The call is chosen from the same signature the lookup has just matched. This matters because
    // JNI does not check that a setter fits the field ID it is given.
    write_field<false>(env, host_class, object, field, signature[0], value);
}

void cecil_set_static_field(JNIEnv* env, jclass host_class, const char* feature,
                            const char* signature, HostValue value) {
    jfieldID field = field_id<true>(env, host_class, feature, signature, "static field not found");
    write_field<true>(env, host_class, nullptr, field, signature[0], value);
}
