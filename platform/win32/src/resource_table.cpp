/*
 * Keeps registered resources in a mutex-guarded list, where an entry's address identifies it from
 * add to remove.
 */
#include "resource_table.h"

#include <algorithm>

namespace win32 {

ResourceTable& ResourceTable::instance() {
    static ResourceTable table;
    return table;
}

const Resource& ResourceTable::add(Resource resource) {
    const std::lock_guard lock(mutex_);
    return resources_.emplace_back(std::move(resource));
}

void ResourceTable::remove(const Resource& resource) {
    const std::lock_guard lock(mutex_);
    // Compares addresses and not contents, so another entry with equal fields stays in the table.
    resources_.remove_if([&](const Resource& entry) { return &entry == &resource; });
}

const Resource* ResourceTable::find(HMODULE module, const ResourceId& type, const ResourceId& name) const {
    const std::lock_guard lock(mutex_);
    // The scan follows the order of registration, so the earliest entry with this module, type and
    // name wins.
    const auto found = std::ranges::find_if(resources_, [&](const Resource& entry) {
        return entry.module == module && entry.type == type && entry.name == name;
    });
    return found == resources_.end() ? nullptr : &*found;
}

}  // namespace win32
