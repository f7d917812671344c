/*
 * Makes items by cloning prototypes. One table, built once and at the latest while the library
 * loads, owns a prototype for each registered kind under its kind number. A lookup goes through
 * that table; making an item clones the prototype found, into the pool or onto the heap, and then
 * sets the sign.
 */
#include "known_objects.h"

#include <string>

#include "MArray.h"
#include "assertion.h"
#include "failures.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"

namespace loomstore {

namespace {

class PrototypeTable {
public:
    PrototypeTable() {
        RegisterPrototype(new ordered_stobjects, KindOrdered);
        RegisterPrototype(new sorted_stobjects, KindSorted);
        RegisterPrototype(new integer_stobject, KindInteger);
        RegisterPrototype(new string_stobject, KindString);
        RegisterPrototype(new boolean_stobject, KindBoolean);
        RegisterPrototype(new character_stobject, KindCharacter);
        RegisterPrototype(new double_stobject, KindDouble);
    }
    ~PrototypeTable() { known_objects.DeleteAll(); }

    const stobject* Find(int32_t kind) const { return known_objects.ItemOrNull(kind); }

private:
    void RegisterPrototype(stobject* item, int32_t kind) {
        // The kind serves as the index, so its place must still be free.
        VL_ASSERT(!known_objects.ItemOrNull(kind), "!known_objects[tag]", "loomstore");
        known_objects.Insert(item, kind);
    }

    classlib::Array<stobject> known_objects{5, 3};
};

const PrototypeTable& prototypes() {
    // A function-local static is built once, even when the first call comes from another file's
    // static initialiser.
    static const PrototypeTable table;
    return table;
}

// The table is complete before any caller of the library runs.
[[maybe_unused]] const PrototypeTable& built_at_load = prototypes();

}  // namespace

bool IsKnownKind(int32_t kind) { return prototypes().Find(kind) != nullptr; }

const stobject& PrototypeOfKind(int32_t kind) {
    const stobject* prototype = prototypes().Find(kind);
    if (!prototype)
        throw mexception(mexception::BadObjectTag, kind, "there is no item kind " + std::to_string(kind));
    return *prototype;
}

stobject* MakeItem(int32_t kind, int32_t sign, ItemPool* pool) {
    // An unknown kind throws here, before anything is allocated.
    stobject* item = PrototypeOfKind(kind).CloneIn(pool);
    item->SetSign(sign);
    return item;
}

}  // namespace loomstore
