#include "table_areas.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace corerun {
namespace {

constexpr const char* slot_names[] = {
#include "jni_slot_names.inc"
};
constexpr std::size_t slot_count = std::size(slot_names);
constexpr std::size_t reserved_slots = 4;
static_assert((reserved_slots + slot_count) * sizeof(void*) == sizeof(JNINativeInterface_),
              "the slot names do not match the table layout of jni.h");

// Callers pass the arguments of the real entry; the trap ignores them, which the C calling
// convention allows, and stops the program before anything relies on a made-up answer.
template <std::size_t Slot>
[[noreturn]] void trap() {
    std::fprintf(stderr, "corerun: host-table function %s is not provided\n", slot_names[Slot]);
    std::abort();
}

template <std::size_t... Slots>
void fill(JNINativeInterface_& table, std::index_sequence<Slots...>) {
    void* const slots[] = {nullptr, nullptr, nullptr, nullptr,
                           reinterpret_cast<void*>(&trap<Slots>)...};
    static_assert(sizeof slots == sizeof table);
    std::memcpy(&table, slots, sizeof table);
}

}  // namespace

void fill_with_traps(JNINativeInterface_& table) {
    fill(table, std::make_index_sequence<slot_count>{});
}

}  // namespace corerun
