#pragma once

namespace loomstore {

class stobject;

// Anchors and references a reader adds are registered with the current base, if there is one.
void register_read_item(stobject* item);

// Keeps the bases' anchor, reference and pass lists free of items that left the tree.
void forget_registered_item(const stobject* item);
void forget_registered_subtree(const stobject* item);

}  // namespace loomstore
