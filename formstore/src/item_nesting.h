#pragma once

#include <cstdint>

namespace loomstore {

class compound_stobject;
class stobject;

// How deep containers may stand, counted in levels below the form root: forms stand at 1, and
// the top of a tree that no base holds stands at 1 too, as a single-item record holds it.
// Value items may stand one level deeper than the deepest container. Every reader refuses a
// container beyond the limit, which keeps a hostile file from exhausting the stack of the
// readers and of every walk after them; every writer refuses to write one, and no export
// builds one, so whatever a save writes reads back.
constexpr int32_t max_item_nesting = 1000;

// Throws mexception Impossible, "items nest deeper than 1000 levels", for a container at a
// level beyond the limit.
void check_nesting(int32_t container_level);

// Counts the levels of containers a binary read or write has entered, the outermost at level 0
// (the form root, or the holder of a single-item record); entering one beyond the limit throws
// as check_nesting does.
class NestingGuard {
public:
    NestingGuard() {
        check_nesting(entered);
        ++entered;
    }
    ~NestingGuard() { --entered; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    static inline int32_t entered = 0;
};

// The item's level (see above).
int32_t level_of(const stobject& item);

// Whether the item is the container or holds it: adding it there would make a cycle.
bool holds(const stobject& item, const compound_stobject& container);
// Whether the item's containers stay within the limit below the container.
bool fits_nesting_below(const compound_stobject& container, const stobject& item);

// Whether a deep copy of the item, standing on its own, stays within the limit.
bool fits_nesting_alone(const stobject& item);

}  // namespace loomstore
