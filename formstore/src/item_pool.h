#pragma once

#include <cstddef>

#include <sanitizer/asan_interface.h>

namespace loomstore {

// Memory for what the readers make for one base: items and their texts, carved one after the
// other from large blocks instead of one heap block each. Every allocation, from a pool or from
// the heap, starts with a word naming its block (none for the heap), so that Release frees any
// of them alike. A block is freed once the pool has moved on from it and the last allocation in
// it is released: closing a base frees its memory, and an item detached from it keeps only the
// blocks that hold the item and its texts.
class ItemPool {
public:
    ItemPool() = default;
    ~ItemPool() { Retire(); }
    ItemPool(const ItemPool&) = delete;
    ItemPool& operator=(const ItemPool&) = delete;

    // Every allocation is aligned for this.
    static constexpr std::size_t alignment = 8;

    // Room for `size` bytes, from the pool, or from the heap without one.
    static void* Allocate(ItemPool* pool, std::size_t size) { return pool ? pool->Carve(size) : FromHeap(size); }
    // Gives back an allocation of either kind; `size` is the size asked for.
    static void Release(void* allocation, std::size_t size);

private:
    // A block's header; its allocations follow it, each preceded by its Header. `live` counts
    // the allocations not yet released.
    struct Block {
        std::size_t live = 0;
        std::size_t room = 0;
        bool retired = false;
    };
    using Header = Block*;

    static constexpr std::size_t Aligned(std::size_t size) { return (size + alignment - 1) & ~(alignment - 1); }

    void* Carve(std::size_t size) {
        const std::size_t needed = sizeof(Header) + Aligned(size);
        if (static_cast<std::size_t>(end - next) < needed) StartBlock(needed);
        ASAN_UNPOISON_MEMORY_REGION(next, needed);
        auto* header = reinterpret_cast<Header*>(next);
        *header = block;
        next += needed;
        ++block->live;
        return header + 1;
    }
    static void* FromHeap(std::size_t size);
    void StartBlock(std::size_t needed);
    void Retire();
    static Block* NewBlock(std::size_t room);
    static void FreeBlock(Block* block);

    static constexpr std::size_t first_block_size = 16 * 1024;
    static constexpr std::size_t largest_block_size = 1024 * 1024;

    Block* block = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t next_block_size = first_block_size;
};

}  // namespace loomstore
