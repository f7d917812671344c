#pragma once

#include <vector>

// The stock of free slots (numbered from 1) of a container's store. Free slots go out last-in
// first-out; fresh slots go out from the highest number down, after every freed one.
class SIMPLE_POOL_ {
public:
    explicit SIMPLE_POOL_(int capacity) { extend(capacity); }

    int capacity() const { return capacity_; }
    // 0 when the stock is empty; the slot is also `free` until the next call.
    int get_free();
    void put_in_stock(int slot) { stock_.push_back(slot); }
    // The slot `get_free` hands out next, 0 when the stock is empty.
    int first_free() const { return stock_.empty() ? 0 : stock_.back(); }
    // The slot the last `get_free` handed out.
    int free() const { return free_; }
    // Adds n free slots.
    void extend(int n);

private:
    std::vector<int> stock_;
    int capacity_ = 0;
    int free_ = 0;
};
