#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace win32 {

// Handle values fit in 31 bits: the low 16 bits name a slot, the high bits count its reuses.
// All kinds of handle share the one space, so a menu never has a window's number, and a freed
// slot waits behind many others before it is taken again: a stale handle keeps failing instead
// of reaching a new object.
std::uint32_t allocate_handle();
void release_handle(std::uint32_t handle);

// Owns the objects of one kind of handle.
template <typename Object>
class HandleTable {
public:
    std::uint32_t add(std::unique_ptr<Object> object) {
        const std::uint32_t handle = allocate_handle();
        objects_.emplace(handle, std::move(object));
        return handle;
    }

    Object* find(std::uint32_t handle) const {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : found->second.get();
    }

    // The object leaves the table; the caller decides when it dies.
    std::unique_ptr<Object> remove(std::uint32_t handle) {
        auto node = objects_.extract(handle);
        if (node.empty()) return nullptr;
        release_handle(handle);
        return std::move(node.mapped());
    }

private:
    std::unordered_map<std::uint32_t, std::unique_ptr<Object>> objects_;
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
