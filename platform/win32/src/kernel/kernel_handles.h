#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace win32 {

// What a kernel handle stands for: a process, a thread, an open registry key.
class KernelObject {
public:
    virtual ~KernelObject() = default;
};

// Kernel handles are multiples of 4 below 2^31, as the platform's are, so they fit the 32-bit
// fields callers keep them in. Each slot counts its uses in the handle, and freed slots are
// reused last, so a closed handle stays invalid for a long time instead of naming a newcomer.
class KernelHandles {
public:
    static KernelHandles& instance();

    HANDLE add(std::shared_ptr<KernelObject> object);

    // Null for a closed, unknown or differently typed handle.
    template <typename Object>
    std::shared_ptr<Object> find(HANDLE handle) const {
        return std::dynamic_pointer_cast<Object>(find_object(handle));
    }

    // False for a closed or unknown handle.
    bool close(HANDLE handle);

private:
    struct Slot {
        std::shared_ptr<KernelObject> object;
        std::uint32_t generation = 0;
    };

    std::shared_ptr<KernelObject> find_object(HANDLE handle) const;
    // The slot a handle names while it is open, else null; the mutex is held.
    const Slot* open_slot(HANDLE handle) const;

    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    std::deque<std::uint32_t> free_slots_;
};

}  // namespace win32
