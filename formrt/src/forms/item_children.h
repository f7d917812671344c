#pragma once

#include <loomstore.h>

#include <vector>

// The children of a container item in position order; none for a null item.
inline std::vector<ItemHandle> children_of(ItemHandle container) {
    std::vector<ItemHandle> children;
    if (container == nullptr) return children;
    for (ItemPosition position = vlf_get_first_prop_position(container); position != 0;
         position = vlf_get_next_prop_position(container, position)) {
        children.push_back(vlf_item_by_position(container, position));
    }
    return children;
}
