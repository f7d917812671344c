#pragma once

#include "folded_name.hpp"
#include "host_class.hpp"

#include <jni.h>

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace corerun {

class HandleTable;

// The registered classes and their features. Field and method ids are indexes into the
// features, so an id that the registry never gave out is recognised, not followed.
class Registry {
public:
    HostClass& add_class(std::string_view name, const std::type_info& type,
                         const std::type_info* parent, HandleTable& handles);
    const Attribute& add_attribute(HostClass& host_class, detail::AttributeDefinition definition);
    const Routine& add_routine(HostClass& host_class, detail::RoutineDefinition definition);

    const HostClass* find_class(std::string_view name) const;
    const HostClass* class_of(const std::type_info& type) const;
    // Null for an id the registry did not give out.
    const Attribute* attribute(jfieldID id) const;
    const Routine* routine(jmethodID id) const;

private:
    std::vector<std::unique_ptr<HostClass>> classes_;
    FoldedMap<HostClass*> by_name_;
    std::unordered_map<std::type_index, HostClass*> by_type_;
    std::vector<std::unique_ptr<Attribute>> attributes_;
    std::vector<std::unique_ptr<Routine>> routines_;
};

}  // namespace corerun
