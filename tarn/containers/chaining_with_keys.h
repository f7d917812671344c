#pragma once

#include "containers/chain.h"
#include "containers/slot_order.h"

#include <string>

// The guide of a table: a two-way chain in insertion order with the key of every slot; a key is
// found by walking the chain, so a wildcard key finds the first entry it matches.
template <class H>
class CHAINING_WITH_KEYS_ final : public KeyedGuide<CHAIN_CORE_, WITH_KEYS_FOR_ORDERING_<H>> {
public:
    explicit CHAINING_WITH_KEYS_(int capacity = 0) { this->subsequent_init(capacity); }

    std::string type_name() const override { return "CHAINING_WITH_KEYS_"; }
    int search(const H& key) const override { return this->search_from(this->first(), key); }
};
