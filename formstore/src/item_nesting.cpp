/*
 * Measures how deep containers stand, so that a tree beyond max_item_nesting can be refused.
 * level_of counts upward through the owners and container_height counts downward through the
 * children; the fits functions add such counts to judge a placement before it is made. holds
 * climbs the same owner chain to find a cycle.
 */
#include "item_nesting.h"

#include <string>
#include <vector>

#include "failures.h"
#include "stobject.h"
#include "vlbase.h"

namespace loomstore {

namespace {

// The levels of containers the item holds below itself: 0 for a container that holds none,
// -1 for a value item. The walk keeps its own stack.
int32_t container_height(const stobject& item) {
    if (!item.IsContainer()) return -1;
    int32_t height = 0;
    std::vector<std::pair<const compound_stobject*, int32_t>> pending{
        {static_cast<const compound_stobject*>(&item), 0}};
    while (!pending.empty()) {
        const auto [container, depth] = pending.back();
        pending.pop_back();
        if (depth > height) height = depth;
        // Position 0 ends the walk over the children. Value items are not pushed, as they add no
        // level.
        for (int32_t p = container->FirstPosition(); p; p = container->NextPosition(p))
            if (const stobject* child = container->ItemAt(p); child->IsContainer())
                pending.emplace_back(static_cast<const compound_stobject*>(child), depth + 1);
    }
    return height;
}

}  // namespace

void check_nesting(int32_t container_level) {
    if (container_level > max_item_nesting)
        throw mexception(mexception::Impossible, -1,
                         "items nest deeper than " + std::to_string(max_item_nesting) + " levels");
}

int32_t level_of(const stobject& item) {
    int32_t level = 0;
    const stobject* top = &item;
    for (; top->Owner(); top = top->Owner()) ++level;
    // A form root is level 0, so the steps up to it are the level; under any other top, the top
    // itself stands at 1.
    return vlbase::IsFormRoot(top) ? level : level + 1;
}

bool holds(const stobject& item, const compound_stobject& container) {
    for (const stobject* up = &container; up; up = up->Owner())
        if (up == &item) return true;
    return false;
}

bool fits_nesting_below(const compound_stobject& container, const stobject& item) {
    // Below a container at level 998, an item of height 1 fits, as 998 + 1 + 1 is 1000, and one of
    // height 2 does not. A value item's -1 cancels the 1, so it fits even below level 1000.
    return level_of(container) + 1 + container_height(item) <= max_item_nesting;
}

bool fits_nesting_alone(const stobject& item) { return 1 + container_height(item) <= max_item_nesting; }

}  // namespace loomstore
