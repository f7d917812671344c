#pragma once

#include "folded_name.hpp"

#include <corerun/detail/members.hpp>

#include <jni.h>

#include <string>
#include <string_view>

namespace corerun {

namespace detail {
class HostClass;
}
using detail::HostClass;

struct Attribute {
    detail::AttributeDefinition definition;
    const HostClass* owner;
    jfieldID id;
};

struct Routine {
    detail::RoutineDefinition definition;
    const HostClass* owner;
    jmethodID id;
};

}  // namespace corerun

namespace corerun::detail {

// A registered class: its name, its parent and the features it declares itself.
class HostClass {
public:
    HostClass(std::string name, const HostClass* parent, jint handle);

    const std::string& name() const { return name_; }
    jint handle() const { return handle_; }

    // True when this class is other or one of its heirs.
    bool conforms_to(const HostClass& other) const;

    // Searched in this class, then its ancestors; null when none declares the name.
    const Attribute* find_attribute(std::string_view name) const;
    const Routine* find_routine(std::string_view name) const;

    // std::logic_error when the class declares the name already.
    void declare(const Attribute& attribute);
    void declare(const Routine& routine);

private:
    template <typename Member>
    const Member* find(FoldedMap<const Member*> HostClass::*members, std::string_view name) const;

    std::string name_;
    const HostClass* parent_;
    jint handle_;
    FoldedMap<const Attribute*> attributes_;
    FoldedMap<const Routine*> routines_;
};

}  // namespace corerun::detail
