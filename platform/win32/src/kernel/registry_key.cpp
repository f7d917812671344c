/*
 * Keeps the subkeys and values of a key in maps whose order ignores ASCII case, so "Run" and "RUN"
 * are one entry. The find functions give null for a missing name, and removing a missing name does
 * nothing.
 */
#include "registry_key.h"

#include <algorithm>

namespace win32 {

bool RegistryNameLess::operator()(std::string_view left, std::string_view right) const {
    return std::ranges::lexicographical_compare(left, right, {}, ascii_upper<char>, ascii_upper<char>);
}

DWORD registry_type(const RegistryValue& value) { return std::holds_alternative<DWORD>(value) ? REG_DWORD : REG_SZ; }

RegistryKey& RegistryKey::subkey(std::string_view name) {
    auto found = subkeys_.find(name);
    // A key keeps the spelling it was first added with.
    if (found == subkeys_.end()) found = subkeys_.emplace(std::string(name), std::make_unique<RegistryKey>()).first;
    return *found->second;
}

const RegistryKey* RegistryKey::find_subkey(std::string_view name) const {
    const auto found = subkeys_.find(name);
    return found == subkeys_.end() ? nullptr : found->second.get();
}

void RegistryKey::remove_subkey(std::string_view name) {
    const auto found = subkeys_.find(name);
    // Destroys everything below the key too, so pointers into it must be gone by then.
    if (found != subkeys_.end()) subkeys_.erase(found);
}

void RegistryKey::set_value(std::string_view name, RegistryValue value) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        values_.emplace(std::string(name), std::move(value));
    } else {
        // Replaces the value whatever type it had, and keeps the name's first spelling.
        found->second = std::move(value);
    }
}

const RegistryValue* RegistryKey::find_value(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void RegistryKey::remove_value(std::string_view name) {
    const auto found = values_.find(name);
    if (found != values_.end()) values_.erase(found);
}

}  // namespace win32
