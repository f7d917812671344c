#pragma once

#include "containers/pool.h"

// The visiting order over the slots in the order they were linked, both ways: besides the ring
// of `next`, the first slot's `prev` holds the last slot negated.
class CHAIN_CORE_ : public virtual POOL_ {
public:
    void put(int slot) override;
    // Unlinks a slot of the chain through its neighbours.
    void remove(int slot) override;
    int last() const override { return entrance(); }
    int back(int slot) const override { return prev(slot) > 0 ? prev(slot) : 0; }
};

// The guide of a list walked both ways.
class CHAIN_ final : public CHAIN_CORE_ {
public:
    explicit CHAIN_(int capacity = 0) { subsequent_init(capacity); }

    std::string type_name() const override { return "CHAIN_"; }
};
