#pragma once

#include <cstdint>

namespace loomstore {

// What a handle of the exports stands for. Each kind has a table of its own, and a handle
// carries its kind, so one kind given where another is expected finds nothing.
enum class HandleKind : uint8_t { Base = 1, Item, ClassEntry, FormEntry, Stream, NameServer };

// The handles the exports hand out. A handle is no address: it names a slot of its kind's
// table and the generation of that slot, so a handle whose object is gone, or one made up,
// finds nothing and is never read as memory. An object gets its handle the first time one is
// asked for, keeps it while it lives, and its handle dies with it. One thread, as the store.
namespace handles {

// The object's handle; null for null.
const void* hand_out(HandleKind kind, const void* object);
// The object a live handle of that kind stands for; null for anything else.
void* find(HandleKind kind, const void* handle);
// The object goes: its handle, if it has one, finds nothing from now on.
void forget(HandleKind kind, const void* object);

}  // namespace handles

}  // namespace loomstore
