#pragma once

#include <vector>

// The stock of free slots (numbered from 1) of a container's store. Free slots go out last-in
// first-out; fresh slots go out from the highest number down, after every freed one.
class SLOT_POOL {
public:
    explicit SLOT_POOL(int capacity) { extend(capacity); }

    int capacity() const { return capacity_; }
    // 0 when the stock is empty.
    int get_free();
    void put_in_stock(int slot) { stock_.push_back(slot); }
    // Adds n free slots.
    void extend(int n);

private:
    std::vector<int> stock_;
    int capacity_ = 0;
};
