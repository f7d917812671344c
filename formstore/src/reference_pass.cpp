/*
 * Searches the recorded entries by pointer, one after the other, without looking into the items
 * themselves.
 */
#include "reference_pass.h"

#include <algorithm>

namespace loomstore {

stobject* ReferencePass::Item(int32_t position) const {
    if (position < 1 || position > Count()) return nullptr;
    return entries[static_cast<std::size_t>(position - 1)].reference;
}

std::optional<int32_t> ReferencePass::ItemsBehind(const stobject* reference) const {
    for (const Entry& entry : entries)
        if (entry.reference == reference) return entry.items_behind;
    return std::nullopt;
}

void ReferencePass::Forget(const stobject* item) {
    // Removes every entry for the item, as Add accepts repeats.
    std::erase_if(entries, [&](const Entry& entry) { return entry.reference == item; });
}

}  // namespace loomstore
