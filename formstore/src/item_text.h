#pragma once

#include <cstddef>

#include "item_pool.h"

namespace loomstore {

// The text of a string item: absent, or an owned NUL-terminated copy, kept in the pool of the
// base the item was read for or on the heap.
class ItemText {
public:
    ItemText() = default;
    ~ItemText() { Drop(); }
    ItemText(const ItemText&) = delete;
    ItemText& operator=(const ItemText&) = delete;

    // Null when absent.
    const char* Text() const { return text; }
    // An absent source leaves the text as it is.
    void Assign(const char* source, ItemPool* pool = nullptr);
    // Replaces the text by an empty one with room for `length` bytes and its terminating zero,
    // for the caller to fill.
    char* Room(std::size_t length, ItemPool* pool) {
        auto* room = static_cast<char*>(ItemPool::Allocate(pool, length + 1));
        room[0] = room[length] = '\0';
        Drop();
        text = room;
        return room;
    }

private:
    void Drop();

    char* text = nullptr;
};

}  // namespace loomstore
