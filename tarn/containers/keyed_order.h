#pragma once

#include "containers/order.h"
#include "containers/slot_order.h"
#include "containers/simple_order.h"

// A tree guide whose slots are ordered by keys: Tree is SIMPLE_ORDER_ (unique keys) or ORDER_
// (chains of equal keys); Keys is WITH_KEYS_FOR_ORDERING_ (the guide keeps a key per slot) or
// ON_ITEMS_FOR_ORDERING_ (the container's items are the keys).
template <class Tree, class Keys>
class KeyedOrder final : public KeyedGuide<Tree, Keys> {
public:
    using Key = typename Keys::Key;

    explicit KeyedOrder(int capacity = 0) { this->subsequent_init(capacity); }

    int compare_slots(int a, int b) const override { return compare_keys(this->get_key(a), this->get_key(b)); }
    // The slot of an equal key; otherwise the last slot visited, negated; 0 for an empty tree.
    int search(const Key& key) const override {
        return this->descend([&](int slot) { return compare_keys(key, this->get_key(slot)); });
    }
};

template <class H>
using SIMPLE_ORDER_WITH_KEYS_ = KeyedOrder<SIMPLE_ORDER_, WITH_KEYS_FOR_ORDERING_<H>>;
template <class H>
using ORDER_WITH_KEYS_ = KeyedOrder<ORDER_, WITH_KEYS_FOR_ORDERING_<H>>;
template <class G>
using SIMPLE_ORDER_ON_ITEMS_ = KeyedOrder<SIMPLE_ORDER_, ON_ITEMS_FOR_ORDERING_<G>>;
template <class G>
using ORDER_ON_ITEMS_ = KeyedOrder<ORDER_, ON_ITEMS_FOR_ORDERING_<G>>;
