#pragma once

#include <cstdint>

#include "stobject.h"

namespace loomstore {

// The prototype of a value kind; every item of a kind is made as a copy of it. An unknown
// kind throws mexception BadObjectTag with the kind as value.
const stobject& PrototypeOfKind(int32_t kind);

// A new item of a kind with its sign set, in the pool (none: the heap); the caller owns it.
stobject* MakeItem(int32_t kind, int32_t sign, ItemPool* pool = nullptr);

bool IsKnownKind(int32_t kind);

}  // namespace loomstore
