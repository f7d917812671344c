#pragma once

#include "containers/simple_pool.h"

#include <string>

// The visiting order over the slots in the order they were linked, through `next` alone: a ring
// whose last slot's `next` holds the first slot negated, so the sign marks the wrap. The entrance
// is the last slot, where the next one joins.
class SIMPLE_CHAIN_CORE_ : public SIMPLE_POOL_ {
public:
    // The last slot; 0 while the chain is empty.
    int entrance() const { return entrance_; }
    // Appends the slot `get_free` just handed out, once; any other fails with code 3.
    virtual void put(int slot);
    // Unlinks a slot of the chain; a one-way chain walks the ring to the slot before it.
    virtual void remove(int slot);
    // 0 when empty.
    virtual int first() const { return entrance_ ? -next(entrance_) : 0; }
    // 0 past the last slot.
    virtual int forth(int slot) const { return next(slot) > 0 ? next(slot) : 0; }
    void subsequent_init(int capacity) override;

protected:
    void set_entrance(int slot) { entrance_ = slot; }

private:
    int entrance_ = 0;
};

// The guide of a list walked forwards only.
class SIMPLE_CHAIN_ final : public SIMPLE_CHAIN_CORE_ {
public:
    explicit SIMPLE_CHAIN_(int capacity = 0) { subsequent_init(capacity); }

    std::string type_name() const override { return "SIMPLE_CHAIN_"; }
};
