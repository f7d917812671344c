/*
 * Supplies the words that error messages use for values and objects: a fixed name for each kind,
 * and the registered host name for an object's type.
 */
#include "errors.hpp"
#include "runtime.hpp"

#include <corerun/detail/value.hpp>

#include <string>

namespace corerun::detail {
namespace {

// A type that was not registered still gets a name, the one the C++ implementation gives it, so
// building a message cannot fail for want of a registration.
std::string class_name(const std::type_info& type) {
    const HostClass* host_class = runtime().registry.class_of(type);
    return host_class != nullptr ? host_class->name() : type.name();
}

}  // namespace

std::string kind_name(Kind kind) {
    switch (kind) {
    case Kind::none: return "procedure";
    case Kind::integer: return "INTEGER";
    case Kind::boolean: return "BOOLEAN";
    case Kind::character: return "CHARACTER";
    case Kind::real: return "REAL";
    case Kind::double_precision: return "DOUBLE";
    case Kind::string: return "STRING";
    case Kind::reference: return "reference";
    case Kind::pointer: return "pointer";
    }
    return "unknown";
}

// typeid works on the reference, so the message names the class the object really has at run time.
void throw_not_conforming(const Object& object, const std::type_info& wanted) {
    throw TableError(class_name(typeid(object)) + " object does not conform to " +
                     class_name(wanted));
}

}  // namespace corerun::detail
