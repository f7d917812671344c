#include "item_pool.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>

namespace loomstore {

namespace {

// Blocks that the last bases freed, kept for the next: the allocator would give large blocks
// back to the system, and each base read after would pay again for every page it touches.
// Enough for a base of some hundred thousand items.
constexpr std::size_t kept_bytes = 16 * 1024 * 1024;
constexpr int kept_blocks = 32;
std::mutex spare_lock;
void* spare_blocks[kept_blocks] = {};
int spare_count = 0;
std::size_t spare_bytes = 0;

}  // namespace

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
    if (--owner->live == 0 && owner->retired) FreeBlock(owner);
}

// Blocks grow with the base, so a small base takes little and a large one few blocks; an
// allocation larger than a block gets one of its own.
void ItemPool::StartBlock(std::size_t needed) {
    Retire();
    const std::size_t room = std::max(next_block_size, needed);
    next_block_size = std::min(next_block_size * 2, largest_block_size);
    block = NewBlock(room);
    next = reinterpret_cast<char*>(block) + Aligned(sizeof(Block));
    end = next + room;
    ASAN_POISON_MEMORY_REGION(next, room);
}

ItemPool::Block* ItemPool::NewBlock(std::size_t room) {
    void* memory = nullptr;
    {
        const std::lock_guard<std::mutex> held(spare_lock);
        for (int spare = spare_count - 1; spare >= 0 && !memory; --spare) {
            if (static_cast<Block*>(spare_blocks[spare])->room != room) continue;
            memory = spare_blocks[spare];
            spare_bytes -= room;
            spare_blocks[spare] = spare_blocks[--spare_count];
        }
    }
    if (!memory) memory = std::malloc(Aligned(sizeof(Block)) + room);
    if (!memory) throw std::bad_alloc();
    Block* made = new (memory) Block;
    made->room = room;
    return made;
}

void ItemPool::FreeBlock(Block* block) {
    {
        const std::lock_guard<std::mutex> held(spare_lock);
        if (block->room <= largest_block_size && spare_count < kept_blocks &&
            spare_bytes + block->room <= kept_bytes) {
            spare_blocks[spare_count++] = block;
            spare_bytes += block->room;
            return;
        }
    }
    std::free(block);
}

void ItemPool::Retire() {
    if (!block) return;
    block->retired = true;
    if (block->live == 0) FreeBlock(block);
    block = nullptr;
    next = end = nullptr;
}

}  // namespace loomstore
