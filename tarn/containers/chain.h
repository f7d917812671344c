#pragma once

#include "containers/simple_pool.h"

#include <vector>

// The visiting order over numbered slots (from 1) in insertion order, with the stock of free slots.
class SLOT_CHAIN {
public:
    explicit SLOT_CHAIN(int capacity) : pool_(0) { extend(capacity); }

    // Empty again, with the given capacity.
    void reset(int capacity) { *this = SLOT_CHAIN(capacity); }
    int capacity() const { return pool_.capacity(); }
    // 0 when the stock is empty.
    int get_free() { return pool_.get_free(); }
    void put_in_stock(int slot) { pool_.put_in_stock(slot); }
    // Appends a slot just taken from the stock.
    void put(int slot);
    void remove(int slot);
    int first() const { return first_; }
    int last() const { return last_; }
    // 0 past the end.
    int forth(int slot) const { return next_[static_cast<std::size_t>(slot)]; }
    int back(int slot) const { return prev_[static_cast<std::size_t>(slot)]; }
    // Adds n free slots.
    void extend(int n);

private:
    SLOT_POOL pool_;
    std::vector<int> next_{0};
    std::vector<int> prev_{0};
    int first_ = 0;
    int last_ = 0;
};
