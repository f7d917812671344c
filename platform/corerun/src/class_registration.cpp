/*
 * Forwards the class-building functions of corerun::detail to the runtime's registry, where
 * classes are identified by their C++ type.
 */
#include "runtime.hpp"

#include <corerun/detail/members.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace corerun::detail {

HostClass& add_class(std::string_view name, const std::type_info& type,
                     const std::type_info* parent) {
    Runtime& rt = runtime();
    // The handle table goes along because each HostClass is constructed with a handle.
    return rt.registry.add_class(name, type, parent, rt.handles);
}

bool has_class(const std::type_info& type) { return runtime().registry.class_of(type) != nullptr; }

const std::string& class_name_of(const std::type_info& type) {
    const HostClass* host_class = runtime().registry.class_of(type);
    // An unregistered type is an error here, whereas has_class answers false. The text of
    // type.name() is implementation-defined and may be mangled.
    if (host_class == nullptr)
        throw std::logic_error(std::string(type.name()) + " is not a registered host class");
    return host_class->name();
}

void add_attribute(HostClass& host_class, AttributeDefinition attribute) {
    runtime().registry.add_attribute(host_class, std::move(attribute));
}

void add_routine(HostClass& host_class, RoutineDefinition routine) {
    runtime().registry.add_routine(host_class, std::move(routine));
}

}  // namespace corerun::detail
