#include "item_nesting.h"

#include <string>

#include "failures.h"
#include "stobject.h"

namespace loomstore {

void check_nesting(int32_t container_level) {
    if (container_level > max_item_nesting)
        throw mexception(mexception::Impossible, -1,
                         "items nest deeper than " + std::to_string(max_item_nesting) + " levels");
}

bool holds(const stobject& item, const compound_stobject& container) {
    for (const stobject* up = &container; up; up = up->Owner())
        if (up == &item) return true;
    return false;
}

}  // namespace loomstore
