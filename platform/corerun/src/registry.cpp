/*
 * Stores the registered classes, attributes and routines, and finds them by name, by C++ type or
 * by numeric id. A parent class must be registered before its children, and a broken registration
 * rule throws std::logic_error. Elements sit behind unique_ptr, so pointers to them stay valid
 * while the vectors grow.
 */
#include "registry.hpp"

#include "handle_table.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace corerun {
namespace {

// Ids count from 1 so that no id is null.
template <typename Id>
Id id_of_index(std::size_t index) {
    return reinterpret_cast<Id>(static_cast<std::uintptr_t>(index + 1));
}

// Turns an id back into an index without following it as a pointer. With 3 members, ids 1 to 3
// give indexes 0 to 2, while 0 and 4 give null.
template <typename Member, typename Id>
const Member* member_of_id(const std::vector<std::unique_ptr<Member>>& members, Id id) {
    const auto number = reinterpret_cast<std::uintptr_t>(id);
    if (number == 0 || number > members.size()) return nullptr;
    return members[number - 1].get();
}

}  // namespace

HostClass& Registry::add_class(std::string_view name, const std::type_info& type,
                               const std::type_info* parent, HandleTable& handles) {
    if (name.empty()) throw std::logic_error("a host class needs a name");
    if (by_name_.contains(name))
        throw std::logic_error("host class " + std::string(name) + " is registered twice");
    if (by_type_.contains(type))
        throw std::logic_error(std::string(type.name()) + " is registered twice");
    const HostClass* parent_class = nullptr;
    if (parent != nullptr) {
        parent_class = class_of(*parent);
        if (parent_class == nullptr)
            throw std::logic_error("the parent of " + std::string(name) + " is not registered");
    }

    // The handle is issued after the checks above, so a refused class uses up no id and leaves no
    // entry in the maps.
    const jint handle = handles.issue();
    auto& host_class =
        classes_.emplace_back(std::make_unique<HostClass>(std::string(name), parent_class, handle));
    by_name_.emplace(host_class->name(), host_class.get());
    by_type_.emplace(type, host_class.get());
    handles.add_class(handle, *host_class);
    return *host_class;
}

const Attribute& Registry::add_attribute(HostClass& host_class,
                                         detail::AttributeDefinition definition) {
    // The id comes from the current size, so the first attribute gets 1 and lands at index 0. The
    // attribute must therefore be appended before another one is made, or two would share an id.
    auto attribute = std::make_unique<Attribute>(
        Attribute{std::move(definition), &host_class, id_of_index<jfieldID>(attributes_.size())});
    host_class.declare(*attribute);
    return *attributes_.emplace_back(std::move(attribute));
}

const Routine& Registry::add_routine(HostClass& host_class, detail::RoutineDefinition definition) {
    if (definition.parameters.size() > detail::max_parameters)
        throw std::logic_error(host_class.name() + "." + definition.name +
                               " has too many parameters");
    auto routine = std::make_unique<Routine>(
        Routine{std::move(definition), &host_class, id_of_index<jmethodID>(routines_.size())});
    // Declared before it is stored: if declare throws, the routine is not in the list and its id
    // goes to the next one. Moving the unique_ptr afterwards leaves the routine at the same
    // address.
    host_class.declare(*routine);
    return *routines_.emplace_back(std::move(routine));
}

const HostClass* Registry::find_class(std::string_view name) const {
    auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

const HostClass* Registry::class_of(const std::type_info& type) const {
    auto found = by_type_.find(type);
    return found == by_type_.end() ? nullptr : found->second;
}

const Attribute* Registry::attribute(jfieldID id) const { return member_of_id(attributes_, id); }

const Routine* Registry::routine(jmethodID id) const { return member_of_id(routines_, id); }

}  // namespace corerun
