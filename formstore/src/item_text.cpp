/*
 * Replaces and releases the owned copy of an item's text.
 */
#include "item_text.h"

#include <cstring>

namespace loomstore {

void ItemText::Assign(const char* source, ItemPool* pool) {
    if (!source || source == text) return;
    const std::size_t length = std::strlen(source);
    auto* copy = static_cast<char*>(ItemPool::Allocate(pool, length + 1));
    std::memcpy(copy, source, length + 1);
    // Dropped only after the copy is made, as the source may point into the old text.
    Drop();
    text = copy;
}

void ItemText::Drop() {
    if (text) ItemPool::Release(text, std::strlen(text) + 1);
    text = nullptr;
}

}  // namespace loomstore
