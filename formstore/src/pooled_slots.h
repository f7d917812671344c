#pragma once

#include <cstdint>

#include "item_pool.h"

namespace loomstore {

class stobject;

// The first block of a container's child slots, when a reader takes it from its base's pool
// with the count the file gives; the container's array uses it until it must grow, and the
// container gives it back when it goes.
class PooledSlots {
public:
    PooledSlots() = default;
    ~PooledSlots() {
        if (slots) ItemPool::Release(slots, Size(count));
    }
    PooledSlots(const PooledSlots&) = delete;
    PooledSlots& operator=(const PooledSlots&) = delete;

    // Room for `n` slots, or null when the container has taken its block already.
    stobject** Take(ItemPool& pool, int32_t n) {
        if (slots) return nullptr;
        slots = static_cast<stobject**>(ItemPool::Allocate(&pool, Size(n)));
        count = n;
        return slots;
    }

private:
    static std::size_t Size(int32_t n) { return static_cast<std::size_t>(n) * sizeof(stobject*); }

    stobject** slots = nullptr;
    int32_t count = 0;
};

// Room for the children a file announces: from the pool when there is one and the container
// has no block yet, else on the heap.
template <class Children>
void reserve_children(Children& children, PooledSlots& pooled, int32_t count, ItemPool* pool) {
    if (pool && children.Count() == 0) {
        if (stobject** slots = pooled.Take(*pool, count); slots && children.UseBlock(slots, count)) return;
    }
    children.Reserve(count);
}

}  // namespace loomstore
