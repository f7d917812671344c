/*
 * Checks feature ids and runs the program's getters, setters and routines. A caller first turns an
 * id into an Attribute or Routine, which is checked against the target's class, and then passes it
 * on to be read, written or invoked. Misuse of an id ends as a TableError, a failure in the
 * program's code as a FeatureError.
 */
#include "features.hpp"

#include "errors.hpp"
#include "runtime.hpp"

#include <exception>
#include <new>
#include <string>
#include <utility>

namespace corerun {
namespace {

template <typename Member>
const Member& checked(const Member* member, const HostClass& target_class, bool is_static,
                      const char* what) {
    // Has to come first, since the checks below read the member's definition and owner.
    if (member == nullptr) throw TableError(std::string("no such ") + what + " id");
    if (member->definition.is_static != is_static)
        throw TableError(member->owner->name() + "." + member->definition.name +
                         (is_static ? " is not static" : " is static"));
    // Conformity runs one way: a feature of a parent is accepted on an heir, but a feature of the
    // heir is refused on the parent.
    if (!target_class.conforms_to(*member->owner))
        throw TableError(target_class.name() + " has no " + what + " " + member->owner->name() +
                         "." + member->definition.name);
    return *member;
}

template <typename Member, typename Body>
auto run_feature(const Member& member, Body&& body) -> decltype(body()) {
    // A lambda, so that the name is put together only after a failure and not on each call.
    const auto name = [&member] { return member.owner->name() + "." + member.definition.name; };
    try {
        return body();
    } catch (const std::bad_alloc& error) {
        // The end is called before the message is built, because building it needs memory too; it
        // gets pointers to names already stored. If none is set, or if it returns, the failure
        // goes on as a FeatureError.
        if (const OutOfMemoryEnd end = runtime().out_of_memory_end)
            end(member.owner->name().c_str(), member.definition.name.c_str());
        throw FeatureError(name() + ": " + error.what());
    } catch (const std::exception& error) {
        throw FeatureError(name() + ": " + error.what());
    } catch (...) {
        throw FeatureError(name() + ": unknown exception");
    }
}

}  // namespace

const Attribute& attribute_of(jfieldID id, const HostClass& target_class, bool is_static) {
    return checked(runtime().registry.attribute(id), target_class, is_static, "attribute");
}

const Routine& routine_of(jmethodID id, const HostClass& target_class, bool is_static) {
    return checked(runtime().registry.routine(id), target_class, is_static, "routine");
}

detail::Value read_attribute(const Attribute& attribute, Object* target) {
    return run_feature(attribute, [&] { return attribute.definition.get(target); });
}

void write_attribute(const Attribute& attribute, Object* target, detail::Value value) {
    // Tested outside run_feature, which would turn this TableError into a FeatureError.
    if (!attribute.definition.set)
        throw TableError(attribute.owner->name() + "." + attribute.definition.name +
                         " is read-only");
    run_feature(attribute, [&] { attribute.definition.set(target, value); });
}

detail::Value invoke_routine(const Routine& routine, Object* target,
                             std::vector<detail::Value> arguments) {
    return run_feature(routine, [&] { return routine.definition.invoke(target, arguments); });
}

// Hands back the previous end, so a caller can restore it later.
OutOfMemoryEnd set_out_of_memory_end(OutOfMemoryEnd end) { return std::exchange(runtime().out_of_memory_end, end); }

}  // namespace corerun
