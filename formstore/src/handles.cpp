/*
 * Keeps one table per handle kind that maps objects to numbered slots and back, so a handle is
 * checked by its bits and not by reading memory through it. hand_out finds the object's slot or
 * takes one, and find accepts a handle only when kind, slot and generation all match. forget
 * empties the slot and raises its generation before the slot can be reused, so a handle to the
 * earlier object does not match the next one.
 */
#include "handles.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace loomstore::handles {

namespace {

static_assert(sizeof(void*) == 8, "a handle holds its kind, a generation and a slot in 64 bits");

// A handle's bits: the kind in the top four, the slot's generation in the next 28, the slot in
// the low 32. Slot 0 is never used, so no handle is null.
constexpr int kind_shift = 60;
constexpr int generation_shift = 32;
constexpr uint32_t generation_mask = 0x0FFFFFFF;

class Table {
public:
    const void* HandOut(HandleKind kind, const void* object) {
        // An object already in the map keeps its slot, so asking twice gives the same handle; the
        // 0 is a placeholder, replaced at once for a new object.
        const auto [entry, made] = slot_of.try_emplace(object, 0);
        if (made) {
            entry->second = TakeSlot();
            slots[entry->second].object = object;
        }
        return Encode(kind, entry->second);
    }

    void* Find(HandleKind kind, const void* handle) const {
        const auto bits = reinterpret_cast<uintptr_t>(handle);
        if (bits >> kind_shift != static_cast<uintptr_t>(kind)) return nullptr;
        const auto slot = static_cast<uint32_t>(bits);
        const auto generation = static_cast<uint32_t>(bits >> generation_shift) & generation_mask;
        // The slot number comes from the caller, so its range is tested before slots is indexed.
        if (slot == 0 || slot >= slots.size() || slots[slot].generation != generation) return nullptr;
        return const_cast<void*>(slots[slot].object);
    }

    void Forget(const void* object) {
        const auto entry = slot_of.find(object);
        if (entry == slot_of.end()) return;
        Slot& slot = slots[entry->second];
        slot.object = nullptr;
        // The mask keeps the generation within its 28 bits; a carry beyond them would change the
        // kind bits in Encode.
        slot.generation = (slot.generation + 1) & generation_mask;
        free_slots.push_back(entry->second);
        slot_of.erase(entry);
    }

private:
    struct Slot {
        const void* object = nullptr;
        uint32_t generation = 0;
    };

    uint32_t TakeSlot() {
        if (free_slots.empty()) {
            slots.emplace_back();
            return static_cast<uint32_t>(slots.size() - 1);
        }
        const uint32_t slot = free_slots.back();
        free_slots.pop_back();
        return slot;
    }

    const void* Encode(HandleKind kind, uint32_t slot) const {
        // Kind 2, generation 1 and slot 5 give 0x2000000100000005.
        const uintptr_t bits = static_cast<uintptr_t>(kind) << kind_shift |
                               static_cast<uintptr_t>(slots[slot].generation) << generation_shift | slot;
        return reinterpret_cast<const void*>(bits);
    }

    // Starts with one entry so that index 0 is taken and the first TakeSlot returns 1.
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free_slots;
    std::unordered_map<const void*, uint32_t> slot_of;
};

// Never destroyed: objects that live until the process ends forget their handles after every
// static object has gone.
Table& table_of(HandleKind kind) {
    // Kinds start at 1 and index the array directly, so entry 0 stays idle; NameServer must remain
    // the highest kind, or the array is too short.
    static auto* const tables = new Table[static_cast<std::size_t>(HandleKind::NameServer) + 1];
    return tables[static_cast<std::size_t>(kind)];
}

}  // namespace

const void* hand_out(HandleKind kind, const void* object) {
    return object ? table_of(kind).HandOut(kind, object) : nullptr;
}

void* find(HandleKind kind, const void* handle) { return table_of(kind).Find(kind, handle); }

void forget(HandleKind kind, const void* object) { table_of(kind).Forget(object); }

}  // namespace loomstore::handles
