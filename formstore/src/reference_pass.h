#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace loomstore {

class stobject;

// The reference items one expand or collapse pass handled, compared by identity, each with the
// number of items the pass put behind it or took from behind it (markers and nested copies
// included), so that a later walk over the reference's list can step over a whole expansion.
class ReferencePass {
public:
    int32_t Count() const { return static_cast<int32_t>(entries.size()); }
    // Null outside 1 to Count.
    stobject* Item(int32_t position) const;
    bool Holds(const stobject* reference) const { return ItemsBehind(reference).has_value(); }
    // Nullopt when the pass did not handle the reference.
    std::optional<int32_t> ItemsBehind(const stobject* reference) const;

    void Add(stobject* reference, int32_t items_behind) { entries.push_back({reference, items_behind}); }
    void Clear() { entries.clear(); }
    void Forget(const stobject* item);

private:
    struct Entry {
        stobject* reference;
        int32_t items_behind;
    };
    std::vector<Entry> entries;
};

}  // namespace loomstore
