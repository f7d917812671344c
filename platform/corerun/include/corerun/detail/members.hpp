#pragma once

#include <corerun/detail/value.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corerun::detail {

class HostClass;

// An attribute as the registry keeps it. Static attributes get no object.
struct AttributeDefinition {
    std::string name;
    Kind kind = Kind::none;
    bool is_static = false;
    std::function<Value(Object*)> get;
    // Empty for a read-only attribute.
    std::function<void(Object*, Value&)> set;
};

// A routine as the registry keeps it. The invoker receives one value of the declared kind per
// parameter and answers a value of its result kind (none for a procedure); static routines get
// no object.
struct RoutineDefinition {
    std::string name;
    std::vector<Kind> parameters;
    bool is_static = false;
    std::function<Value(Object*, std::span<Value>)> invoke;
};

inline constexpr std::size_t max_parameters = 31;

// Registration fails with std::logic_error on a duplicate name or type, an unregistered parent
// or more than max_parameters parameters.
HostClass& add_class(std::string_view name, const std::type_info& type,
                     const std::type_info* parent);
bool has_class(const std::type_info& type);
const std::string& class_name_of(const std::type_info& type);
void add_attribute(HostClass& host_class, AttributeDefinition attribute);
void add_routine(HostClass& host_class, RoutineDefinition routine);

}  // namespace corerun::detail
