/*
 * Maps handle numbers to shared kernel objects through a table of slots under one mutex. add()
 * puts an object in a slot and packs the slot's index and generation into the handle; open_slot()
 * unpacks and checks them for both find_object() and close(). Closing empties the slot and queues
 * it for reuse, and its next use gets another generation, so the old handle no longer matches.
 */
#include "kernel_handles.h"

#include <stdexcept>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "last_error.h"

namespace win32 {
namespace {

// value = generation << 18 | index << 2: 16 bits of slot index, 13 of generation.
constexpr std::uint32_t index_shift = 2;
constexpr std::uint32_t generation_shift = 18;
// This allows 65536 slots and generations below 8192. Generation 3 in slot 5 gives 3 << 18 | 5 <<
// 2 = 786452.
constexpr std::uint32_t slot_limit = 1u << (generation_shift - index_shift);
constexpr std::uint32_t generation_limit = 1u << (31 - generation_shift);

std::uint32_t handle_value(HANDLE handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    // A value of 2^31 or more, such as INVALID_HANDLE_VALUE, becomes 0, which names no open slot.
    return value < (1u << 31) ? static_cast<std::uint32_t>(value) : 0;
}

}  // namespace

KernelHandles& KernelHandles::instance() {
    static KernelHandles& handles = lasting_state<KernelHandles>();
    return handles;
}

// The object must not be null, because an empty pointer is what marks a slot as closed.
HANDLE KernelHandles::add(std::shared_ptr<KernelObject> object) {
    const std::lock_guard lock(mutex_);
    // A freed slot waits until many others are free before it comes back.
    std::uint32_t index;
    if (!free_slots_.empty() && (slots_.size() >= slot_limit || free_slots_.size() > 64)) {
        index = free_slots_.front();
        free_slots_.pop_front();
    } else if (slots_.size() < slot_limit) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        throw std::length_error("no kernel handle left");
    }
    // The generation runs from 1 to 8191 and then wraps: 8191 % 8191 + 1 is 1.
    Slot& slot = slots_[index];
    // Generation 0 never appears, so no handle is NULL.
    slot.generation = slot.generation % (generation_limit - 1) + 1;
    slot.object = std::move(object);
    return reinterpret_cast<HANDLE>(std::uintptr_t{slot.generation << generation_shift | index << index_shift});
}

const KernelHandles::Slot* KernelHandles::open_slot(HANDLE handle) const {
    const std::uint32_t value = handle_value(handle);
    if (value % (1u << index_shift) != 0) return nullptr;
    const std::uint32_t index = (value >> index_shift) % slot_limit;
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    // Both tests are needed: a closed slot keeps its generation until it is reused, and a reused
    // slot holds an object again.
    if (!slot.object || slot.generation != value >> generation_shift) return nullptr;
    return &slot;
}

std::shared_ptr<KernelObject> KernelHandles::find_object(HANDLE handle) const {
    const std::lock_guard lock(mutex_);
    const Slot* slot = open_slot(handle);
    // The pointer is copied under the lock, so the object stays alive for the caller even if
    // another thread closes the handle.
    return slot ? slot->object : nullptr;
}

bool KernelHandles::close(HANDLE handle) {
    std::shared_ptr<KernelObject> closed;
    {
        const std::lock_guard lock(mutex_);
        const Slot* slot = open_slot(handle);
        if (!slot) return false;
        const auto index = static_cast<std::uint32_t>(slot - slots_.data());
        // Moving the object out leaves the slot empty, so a second close of the same handle
        // returns false.
        closed = std::move(slots_[index].object);
        free_slots_.push_back(index);
    }
    // The object dies outside the lock, since its destructor may take time.
    return true;
}

}  // namespace win32

extern "C" BOOL CloseHandle(HANDLE object) {
    return win32::exported_call("CloseHandle", FALSE, [&] {
        if (win32::KernelHandles::instance().close(object)) return TRUE;
        win32::set_last_error(ERROR_INVALID_HANDLE);
        return FALSE;
    });
}
