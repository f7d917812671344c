/*
 * Implements the declaration and lookup of features in a tree of classes. Each class holds only
 * what it declares itself, and searches climb the parent links until a class matches or the root
 * is passed. The maps store pointers, so a declared Attribute or Routine must stay at its address
 * while the class is in use.
 */
#include "host_class.hpp"

#include <stdexcept>
#include <utility>

namespace corerun::detail {
namespace {

template <typename Member>
void declare_in(FoldedMap<const Member*>& members, const Member& member,
                const std::string& class_name) {
    // emplace leaves an existing entry untouched and reports false. Names compare without case, so
    // "hWnd" after "hwnd" counts as a second declaration.
    if (!members.emplace(member.definition.name, &member).second)
        throw std::logic_error(class_name + " declares " + member.definition.name + " twice");
}

}  // namespace

HostClass::HostClass(std::string name, const HostClass* parent, jint handle)
    : name_(std::move(name)), parent_(parent), handle_(handle) {}

bool HostClass::conforms_to(const HostClass& other) const {
    // Classes are compared by address, not by name.
    for (const HostClass* c = this; c != nullptr; c = c->parent_)
        if (c == &other) return true;
    return false;
}

template <typename Member>
const Member* HostClass::find(FoldedMap<const Member*> HostClass::*members,
                              std::string_view name) const {
    // The nearest declaration wins, so an heir's feature hides an ancestor's of the same name.
    for (const HostClass* c = this; c != nullptr; c = c->parent_) {
        const auto& declared = c->*members;
        // Classes that declare nothing of the kind are common in deep trees; skip the hashing.
        if (declared.empty()) continue;
        if (auto found = declared.find(name); found != declared.end()) return found->second;
    }
    return nullptr;
}

const Attribute* HostClass::find_attribute(std::string_view name) const {
    return find(&HostClass::attributes_, name);
}

const Routine* HostClass::find_routine(std::string_view name) const {
    return find(&HostClass::routines_, name);
}

void HostClass::declare(const Attribute& attribute) { declare_in(attributes_, attribute, name_); }

void HostClass::declare(const Routine& routine) { declare_in(routines_, routine, name_); }

}  // namespace corerun::detail
