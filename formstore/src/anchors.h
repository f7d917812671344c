#pragma once

#include <cstdint>

namespace loomstore {

class stobject;
class vlbase;

// Anchored item lists shared through references. Everything works on the current base; a
// reference to a missing anchor stands for nothing, and walks stop where lists form a cycle.
namespace anchors {

stobject* AddAnchor(stobject* item);
stobject* AddReference(stobject* item);
int32_t Count();
stobject* AnchorAt(int32_t position);
stobject* FindByName(const char* name);
void DeleteReference(stobject* reference);
void DeleteAnchor(stobject* anchor);
int32_t CopyActionsWithoutAnchor(stobject* source, stobject* target);
void Expand();
int32_t RemoveActionsWithoutAnchor(stobject* source, stobject* target);
void Collapse();
bool CheckCycle(stobject* list, stobject* item);
bool InternalCheckCycle(const char* anchor_name, stobject* item);
bool RemoveAnchors(stobject* item);
void RemoveAnchorsReferences(vlbase* base);
bool InternalRemoveAnchorsReferences(stobject* item);

}  // namespace anchors

}  // namespace loomstore
