/*
 * Keeps registered resources in a mutex-guarded list and picks the best language match for a
 * lookup. An entry is known by its address from add to remove, and the list's nodes never move, so
 * pointers handed out stay good after the lock is released.
 */
#include "../lasting_state.h"
#include "resource_table.h"

#include <optional>

namespace win32 {

ResourceTable& ResourceTable::instance() {
    static ResourceTable& table = lasting_state<ResourceTable>();
    return table;
}

const Resource& ResourceTable::add(Resource resource) {
    const std::lock_guard lock(mutex_);
    return resources_.emplace_back(std::move(resource));
}

void ResourceTable::remove(const Resource& resource) {
    const std::lock_guard lock(mutex_);
    resources_.remove_if([&](const Resource& entry) { return &entry == &resource; });
}

const Resource* ResourceTable::find(HMODULE module, const ResourceId& type, const ResourceId& name,
                                    const LanguagePreference& languages) const {
    const std::lock_guard lock(mutex_);
    const Resource* best = nullptr;
    std::optional<int> best_rank;
    for (const Resource& entry : resources_) {
        if (entry.module != module || entry.type != type || entry.name != name) continue;
        const std::optional<int> rank = languages.rank(entry.language);
        // A language without a rank is passed over, and the strict comparison keeps the earlier
        // entry on a tie: ranks 2, 1, 1 select the second entry.
        if (rank && (!best_rank || *rank < *best_rank)) {
            best = &entry;
            best_rank = rank;
        }
    }
    return best;
}

}  // namespace win32
