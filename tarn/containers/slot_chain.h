#pragma once

#include <vector>

// The visiting order over numbered slots (from 1) and the stock of free slots. Free slots go
// out last-in first-out; at first the highest number goes first.
class SLOT_CHAIN {
public:
    explicit SLOT_CHAIN(int capacity) { extend(capacity); }

    int capacity() const { return static_cast<int>(next_.size()) - 1; }
    // 0 when the stock is empty.
    int get_free();
    void put_in_stock(int slot);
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
    std::vector<int> next_{0};
    std::vector<int> prev_{0};
    std::vector<int> stock_;
    int first_ = 0;
    int last_ = 0;
};
