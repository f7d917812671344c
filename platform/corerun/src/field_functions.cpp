/*
 * Fills the table's Get, Set, GetStatic and SetStatic field entries with template instances for
 * the nine JNI value types. Instance entries start from an object handle and static ones from a
 * class handle; both then check the field id against that class. Values pass through the
 * attribute's getter or setter, with a conversion between the JNI type and the runtime's own value
 * on the way.
 */
#include "features.hpp"
#include "jni_types.hpp"
#include "object_access.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"
#include "value_conversion.hpp"

namespace corerun {
namespace {

template <typename J>
J JNICALL get_field(JNIEnv*, jobject target, jfieldID id) {
    return table_call<J>(
        {"Get", JniType<J>::name, "Field"}, Permit::ordinary, [&](TableCall& call) {
            const Entry& entry = resolve_object(target);
            call.note_class(entry.object_class->name());
            // The false asks for an instance attribute: an id from GetStaticFieldID throws here,
            // before the getter is run.
            const Attribute& attribute = attribute_of(id, *entry.object_class, false);
            call.note_member(attribute.definition.name);
            // The getter is program code and may throw, which arrives as a FeatureError. Its
            // result is converted to the type of the entry the caller chose, whatever kind the
            // attribute has.
            return to_jni<J>(read_attribute(attribute, entry.object));
        });
}

template <typename J>
void JNICALL set_field(JNIEnv*, jobject target, jfieldID id, J value) {
    table_call<void>({"Set", JniType<J>::name, "Field"}, Permit::ordinary, [&](TableCall& call) {
        const Entry& entry = resolve_object(target);
        call.note_class(entry.object_class->name());
        const Attribute& attribute = attribute_of(id, *entry.object_class, false);
        call.note_member(attribute.definition.name);
        // J tells only which entry was called, so the attribute's declared kind is passed to the
        // conversion as well. The conversion is an argument and thus runs before write_attribute
        // tests whether the attribute is read-only.
        write_attribute(attribute, entry.object, from_jni<J>(value, attribute.definition.kind));
    });
}

template <typename J>
J JNICALL get_static_field(JNIEnv*, jclass cls, jfieldID id) {
    return table_call<J>({"GetStatic", JniType<J>::name, "Field"}, Permit::ordinary,
                         [&](TableCall& call) {
                             const HostClass& host_class = resolve_class(cls);
                             call.note_class(host_class.name());
                             // A static attribute declared by an ancestor is accepted through an
                             // heir's class handle too, since the check asks only that the class
                             // conform to the owner.
                             const Attribute& attribute = attribute_of(id, host_class, true);
                             call.note_member(attribute.definition.name);
                             return to_jni<J>(read_attribute(attribute, nullptr));
                         });
}

template <typename J>
void JNICALL set_static_field(JNIEnv*, jclass cls, jfieldID id, J value) {
    table_call<void>(
        {"SetStatic", JniType<J>::name, "Field"}, Permit::ordinary, [&](TableCall& call) {
            const HostClass& host_class = resolve_class(cls);
            call.note_class(host_class.name());
            const Attribute& attribute = attribute_of(id, host_class, true);
            call.note_member(attribute.definition.name);
            write_attribute(attribute, nullptr, from_jni<J>(value, attribute.definition.kind));
        });
}

}  // namespace

void install_field_functions(JNINativeInterface_& table) {
// One line sets four entries: (Int, jint) fills GetIntField, SetIntField, GetStaticIntField and
// SetStaticIntField. Type must match the spelling in JNINativeInterface_, or the pasted member
// name does not compile.
#define CORERUN_FIELD_FUNCTIONS(Type, J)                \
    table.Get##Type##Field = get_field<J>;              \
    table.Set##Type##Field = set_field<J>;              \
    table.GetStatic##Type##Field = get_static_field<J>; \
    table.SetStatic##Type##Field = set_static_field<J>;
    CORERUN_FIELD_FUNCTIONS(Object, jobject)
    CORERUN_FIELD_FUNCTIONS(Boolean, jboolean)
    CORERUN_FIELD_FUNCTIONS(Byte, jbyte)
    CORERUN_FIELD_FUNCTIONS(Char, jchar)
    CORERUN_FIELD_FUNCTIONS(Short, jshort)
    CORERUN_FIELD_FUNCTIONS(Int, jint)
    CORERUN_FIELD_FUNCTIONS(Long, jlong)
    CORERUN_FIELD_FUNCTIONS(Float, jfloat)
    CORERUN_FIELD_FUNCTIONS(Double, jdouble)
#undef CORERUN_FIELD_FUNCTIONS
}

}  // namespace corerun
