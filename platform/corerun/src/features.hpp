#pragma once

#include "host_class.hpp"

#include <corerun/detail/value.hpp>

#include <jni.h>

#include <vector>

namespace corerun {

// The feature of an id, provided the target class has it: the class or one of its ancestors
// declares it, and it is static exactly when the call is.
const Attribute& attribute_of(jfieldID id, const HostClass& target_class, bool is_static);
const Routine& routine_of(jmethodID id, const HostClass& target_class, bool is_static);

// Run the program's getter, setter or invoker; what it throws comes out as a FeatureError
// "<CLASS>.<feature>: <what()>". Static features get a null target.
detail::Value read_attribute(const Attribute& attribute, Object* target);
void write_attribute(const Attribute& attribute, Object* target, detail::Value value);
detail::Value invoke_routine(const Routine& routine, Object* target,
                             std::vector<detail::Value> arguments);

}  // namespace corerun
