#pragma once

#include "containers/simple_pool.h"

#include <vector>

// The visiting order over numbered slots (from 1) in insertion order, with the stock of free slots.
class CHAIN_ {
public:
    explicit CHAIN_(int capacity) : pool_(0) { extend(capacity); }

    // Empty again, with the given capacity.
    void reset(int capacity) { *this = CHAIN_(capacity); }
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
    // The chain as a ring whose wrap the sign marks: after the last slot comes the first one
    // negated, before the first slot the last one negated.
    int next(int slot) const { return forth(slot) ? forth(slot) : -first_; }
    int prev(int slot) const { return back(slot) ? back(slot) : -last_; }
    // The last slot, where the next one joins; 0 while empty.
    int entrance() const { return last_; }
    const SIMPLE_POOL_& pool() const { return pool_; }
    // Adds n free slots.
    void extend(int n);

private:
    SIMPLE_POOL_ pool_;
    std::vector<int> next_{0};
    std::vector<int> prev_{0};
    int first_ = 0;
    int last_ = 0;
};
