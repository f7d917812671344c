#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace win32 {

// Handle values fit in 31 bits: the low 16 bits name a slot, the high bits count its reuses.
// All kinds of handle share the one space, so a menu never has a window's number, and a freed
// slot waits behind many others before it is taken again: a stale handle keeps failing instead
// of reaching a new object.
std::uint32_t allocate_handle();
void release_handle(std::uint32_t handle);

// Owns the objects of one kind of handle, each at its handle's slot, so a lookup is an index
// and a comparison of the whole handle.
template <typename Object>
class HandleTable {
public:
    std::uint32_t add(std::unique_ptr<Object> object) {
        const std::uint32_t handle = allocate_handle();
        const std::size_t slot = slot_of(handle);
        if (slot >= entries_.size()) entries_.resize(slot + 1);
        entries_[slot] = {handle, std::move(object)};
        return handle;
    }

    Object* find(std::uint32_t handle) const {
        const std::size_t slot = slot_of(handle);
        return slot < entries_.size() && entries_[slot].handle == handle ? entries_[slot].object.get() : nullptr;
    }

    // The object leaves the table; the caller decides when it dies.
    std::unique_ptr<Object> remove(std::uint32_t handle) {
        if (!find(handle)) return nullptr;
        Entry& entry = entries_[slot_of(handle)];
        entry.handle = 0;
        release_handle(handle);
        return std::move(entry.object);
    }

private:
    struct Entry {
        std::uint32_t handle = 0;  // 0 while the slot holds nothing of this kind
        std::unique_ptr<Object> object;
    };

    static std::size_t slot_of(std::uint32_t handle) { return handle & 0xFFFF; }

    std::vector<Entry> entries_;
};

// Handles travel as opaque pointers whose value is the table's number.
template <typename Handle>
Handle to_handle(std::uint32_t value) {
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(value));
}

template <typename Handle>
std::uint32_t handle_value(Handle handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    return value > 0x7FFFFFFF ? 0 : static_cast<std::uint32_t>(value);
}

}  // namespace win32
