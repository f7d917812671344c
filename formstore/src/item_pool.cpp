#include "item_pool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace loomstore {

static_assert(sizeof(void*) % ItemPool::alignment == 0, "a header keeps what follows it aligned");

void* ItemPool::FromHeap(std::size_t size) {
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header) throw std::bad_alloc();
    *header = nullptr;
    return header + 1;
}

void ItemPool::Release(void* allocation, std::size_t size) {
    Header* header = static_cast<Header*>(allocation) - 1;
    Block* owner = *header;
    if (!owner) {
        std::free(header);
        return;
    }
    // Released memory stays in its block; a sanitized build still sees any later use of it.
    ASAN_POISON_MEMORY_REGION(header, sizeof(Header) + Aligned(size));
    if (--owner->live == 0 && owner->retired) std::free(owner);
}

// Blocks grow with the base, so a small base takes little and a large one few blocks; an
// allocation larger than a block gets one of its own.
void ItemPool::StartBlock(std::size_t needed) {
    Retire();
    const std::size_t room = std::max(next_block_size, needed);
    next_block_size = std::min(next_block_size * 2, largest_block_size);
    void* memory = std::malloc(Aligned(sizeof(Block)) + room);
    if (!memory) throw std::bad_alloc();
    block = new (memory) Block;
    next = static_cast<char*>(memory) + Aligned(sizeof(Block));
    end = next + room;
    ASAN_POISON_MEMORY_REGION(next, room);
}

void ItemPool::Retire() {
    if (!block) return;
    block->retired = true;
    if (block->live == 0) std::free(block);
    block = nullptr;
    next = end = nullptr;
}

}  // namespace loomstore
