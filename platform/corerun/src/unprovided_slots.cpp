#include "table_areas.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace corerun {
namespace {

#define CORERUN_SLOT(name) +1
constexpr std::size_t slot_count = 0
#include "jni_slot_names.inc"
    ;
#undef CORERUN_SLOT
constexpr std::size_t reserved_slots = 4;
static_assert((reserved_slots + slot_count) * sizeof(void*) == sizeof(JNINativeInterface_),
              "the slot names do not match the table layout of jni.h");

[[noreturn]] void stop_unprovided(const char* name) {
    std::fprintf(stderr, "corerun: host-table function %s is not provided\n", name);
    std::abort();
}

// Each trap has the type of its slot, so a caller calls it as it would call the real entry, and
// it stops the program before anything relies on a made-up answer.
template <typename Entry>
struct Trap;

template <typename Result, typename... Arguments>
struct Trap<Result(JNICALL*)(Arguments...)> {
    template <const char* Name>
    [[noreturn]] static Result JNICALL stop(Arguments...) {
        stop_unprovided(Name);
    }
};

template <typename Result, typename... Arguments>
struct Trap<Result(JNICALL*)(Arguments..., ...)> {
    template <const char* Name>
    [[noreturn]] static Result JNICALL stop(Arguments..., ...) {
        stop_unprovided(Name);
    }
};

#define CORERUN_SLOT(name) constexpr char name##_slot[] = #name;
#include "jni_slot_names.inc"
#undef CORERUN_SLOT

}  // namespace

void fill_with_traps(JNINativeInterface_& table) {
    table = {};
#define CORERUN_SLOT(name) table.name = &Trap<decltype(table.name)>::stop<name##_slot>;
#include "jni_slot_names.inc"
#undef CORERUN_SLOT
}

}  // namespace corerun
