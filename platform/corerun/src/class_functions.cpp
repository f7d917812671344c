/*
 * Answers the version query and hands out the class handles and the field and method ids that the
 * call and field functions take. Classes are found by name or through an object, and members by
 * name within a class. A failed lookup throws TableError inside table_call, so the lambdas return
 * only handles and ids that were found.
 */
#include "errors.hpp"
#include "object_access.hpp"
#include "runtime.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"

#include <string>
#include <type_traits>

namespace corerun {
namespace {

// The Eiffel host's answer, which tells the form runtime how to read features.
constexpr jint eiffel_host_version = 0xEFFE;

jint JNICALL GetVersion(JNIEnv*) {
    return table_call<jint>({"GetVersion"}, Permit::ordinary,
                            [](TableCall&) { return eiffel_host_version; });
}

jclass JNICALL FindClass(JNIEnv*, const char* name) {
    return table_call<jclass>({"FindClass"}, Permit::ordinary, [&](TableCall& call) {
        // Tested first because the name is noted next and goes into a std::string on failure,
        // which must not be built from null.
        if (name == nullptr) throw TableError("no class name");
        call.note_class(name);
        const HostClass* host_class = runtime().registry.find_class(name);
        if (host_class == nullptr) throw TableError("no class " + std::string(name));
        // No local reference is needed for a class: its entry has no made object, and add_local
        // passes over such entries.
        return static_cast<jclass>(to_jobject(host_class->handle()));
    });
}

jclass JNICALL GetObjectClass(JNIEnv*, jobject object) {
    return table_call<jclass>({"GetObjectClass"}, Permit::ordinary, [&](TableCall& call) {
        // This is the class the object was entered with, so an object of an heir answers the heir
        // and not the ancestor the caller may expect.
        const HostClass& host_class = *resolve_object(object).object_class;
        call.note_class(host_class.name());
        return static_cast<jclass>(to_jobject(host_class.handle()));
    });
}

// Signatures only show in the recording: Eiffel chains pass "I", "()I" ... whatever the type.
template <typename Member>
auto member_id(TableCall& call, jclass class_handle, const char* name, const char* signature,
               bool is_static) {
    const HostClass& host_class = resolve_class(class_handle);
    call.note_class(host_class.name());
    call.note_signature(signature);
    if (name == nullptr) throw TableError("no feature name");
    call.note_member(name);
    constexpr bool is_attribute = std::is_same_v<Member, Attribute>;
    const Member* member;
    // The two searches return different pointer types, so the choice has to be made at compile
    // time; with a plain if, one of the assignments would not compile.
    if constexpr (is_attribute)
        member = host_class.find_attribute(name);
    else
        member = host_class.find_routine(name);
    // The search stops at the nearest class that declares the name, and only then is static
    // compared. If a class declares an instance attribute "count" and its parent a static one,
    // asking the class for the static "count" throws instead of going on to the parent.
    if (member == nullptr || member->definition.is_static != is_static) {
        const std::string what = is_attribute ? "attribute " : "routine ";
        throw TableError(host_class.name() + " has no " + (is_static ? "static " : "") + what +
                         name);
    }
    // An inherited member keeps the id of its declaring class, so heirs that do not redeclare it
    // share one id. That is why the later check on use accepts any class that conforms to the
    // owner.
    return member->id;
}

jfieldID JNICALL GetFieldID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    return table_call<jfieldID>({"GetFieldID"}, Permit::ordinary, [&](TableCall& call) {
        return member_id<Attribute>(call, cls, name, signature, false);
    });
}

jfieldID JNICALL GetStaticFieldID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    return table_call<jfieldID>({"GetStaticFieldID"}, Permit::ordinary, [&](TableCall& call) {
        return member_id<Attribute>(call, cls, name, signature, true);
    });
}

jmethodID JNICALL GetMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    return table_call<jmethodID>({"GetMethodID"}, Permit::ordinary, [&](TableCall& call) {
        return member_id<Routine>(call, cls, name, signature, false);
    });
}

jmethodID JNICALL GetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    return table_call<jmethodID>({"GetStaticMethodID"}, Permit::ordinary, [&](TableCall& call) {
        return member_id<Routine>(call, cls, name, signature, true);
    });
}

}  // namespace

void install_class_functions(JNINativeInterface_& table) {
    table.GetVersion = GetVersion;
    table.FindClass = FindClass;
    table.GetObjectClass = GetObjectClass;
    table.GetFieldID = GetFieldID;
    table.GetStaticFieldID = GetStaticFieldID;
    table.GetMethodID = GetMethodID;
    table.GetStaticMethodID = GetStaticMethodID;
}

}  // namespace corerun
