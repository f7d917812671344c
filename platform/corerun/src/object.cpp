/*
 * Gives an object its handle when one is first asked for and has the handle forgotten when the
 * object dies. The object itself keeps the id, with 0 for none yet, so later requests return the
 * same handle without another class lookup.
 */
#include "object_access.hpp"
#include "runtime.hpp"

#include <corerun/array.hpp>
#include <corerun/object.hpp>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace corerun {
namespace {

const HostClass& class_for(const Object& object) {
    const Registry& registry = runtime().registry;
    if (const HostClass* host_class = registry.class_of(typeid(object))) return *host_class;
    // An array type may be met before its class is registered, so it registers itself and the
    // lookup is repeated.
    if (auto* array = dynamic_cast<const detail::ArrayBase*>(&object)) {
        array->register_class();
        return *registry.class_of(typeid(object));
    }
    throw std::logic_error(std::string(typeid(object).name()) + " is not a registered host class");
}

}  // namespace

Object::~Object() {
    if (handle_ != 0) runtime().handles.forget(handle_);
}

jobject handle_of(Object& object) {
    if (detail::ObjectAccess::handle(object) == 0) {
        const HostClass& host_class = class_for(object);
        detail::ObjectAccess::set_handle(object,
                                         runtime().handles.add_program_object(object, host_class));
    }
    return to_jobject(detail::ObjectAccess::handle(object));
}

}  // namespace corerun
